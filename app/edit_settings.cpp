#include "app/edit_settings.h"

#include "app/main_window.h"
#include "face/scene/face_scene.h"
#include "face/scene/label_item.h"
#include "settings/dialog/form_settings.h"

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
