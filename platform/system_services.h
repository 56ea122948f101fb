// The real services of one running program. Create it after the QApplication, once.
#pragma once

#include <QString>

#include "core/services.h"
#include "platform/qt_autostart.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_power_control.h"
#include "platform/qt_settings_store.h"
#include "platform/qt_sound_player.h"
#include "platform/qt_url_opener.h"
#include "platform/system_clock.h"

namespace tesmira {

class SystemServices {
public:
    SystemServices();
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    const QString& ProgramFolder() const { return FProgramFolder; }
    // Pointers into this object.
    Services All();

private:
    QString FProgramFolder;
    SystemClock FClock;
    QtSettingsStore FSettings;
    QtAutostart FAutostart;
    QtSoundPlayer FSound;
    QtMessageBoxes FMessages;
    QtUrlOpener FOpener;
    QtPowerControl FPower;
};

} // namespace tesmira
