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

    const QString& programFolder() const { return programFolder_; }
    // Pointers into this object.
    Services all();

private:
    QString programFolder_;
    SystemClock clock_;
    QtSettingsStore settings_;
    QtAutostart autostart_;
    QtSoundPlayer sound_;
    QtMessageBoxes messages_;
    QtUrlOpener opener_;
    QtPowerControl power_;
};

} // namespace tesmira
