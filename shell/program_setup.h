// What the running program sets once its application object exists: its names, the desktop entry
// it belongs to, the end of the event loop and Qt's own texts in Russian.
#pragma once

namespace tesmira {

void SetUpProgram();

} // namespace tesmira
