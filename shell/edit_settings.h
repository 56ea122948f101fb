// The settings round trip of the clock: the settings window filled from the clock's settings and,
// on OK, the clock redrawn at once for the new place and modes, without a sound.
#pragma once

namespace tesmira {

class TWndMain;
class TfrmSettings;

void EditSettings(TWndMain& clock, TfrmSettings& dialog);

} // namespace tesmira
