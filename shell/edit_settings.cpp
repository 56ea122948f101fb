#include "shell/edit_settings.h"

#include "shell/clock_window.h"
#include "windows/face/face_scene.h"
#include "windows/face/label_item.h"
#include "windows/settings/settings_dialog.h"

namespace tesmira {

void EditSettings(TWndMain& clock, TfrmSettings& dialog) {
    if (!dialog.EditSettings(clock.settings())) {
        return;
    }
    const ClockSettings& s = clock.settings();
    // The view selector goes back to the stored mode, even when the user had moved it.
    clock.face().setViewValue(s.IntNo);
    clock.face().lbTime0->setVisible(s.TimeView == 0);
    clock.face().lbTime1->setVisible(s.TimeView == 1);
    clock.tick().TickPaused = false;
    clock.ForceRefresh();
}

} // namespace tesmira
