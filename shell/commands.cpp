#include "shell/commands.h"

#include "core/services.h"
#include "shell/clock_window.h"

#include <QCoreApplication>

namespace tesmira {

Commands::Commands(TWndMain& clock, UrlOpener* opener, QObject* parent)
    : QObject(parent), FClock(clock), FOpener(opener) {
    connect(&clock, &TWndMain::settingsClicked, this,
            [this] { iSettingsClick(SettingsSender::Gear); });
}

void Commands::post(void (Commands::*command)()) {
    QMetaObject::invokeMethod(this, command, Qt::QueuedConnection);
}

void Commands::mShowClick() {
    FClock.setVisible(!FClock.isVisible());
}

void Commands::iSettingsClick(SettingsSender sender) {
    if (sender == SettingsSender::Gear) {
        emit showSettingsRequested();
    } else {
        post(&Commands::WM_SHOWSETTINGS);
    }
}

void Commands::mEventsClick() {
    post(&Commands::WM_SHOWTASKS);
}

void Commands::mHelpClick() {
    post(&Commands::WM_SHOWHELP);
}

void Commands::mAboutClick() {
    post(&Commands::WM_SHOWABOUT);
}

void Commands::CloseClick() {
    FClock.hide();
    WindowEnd();
    QCoreApplication::quit();
}

void Commands::WindowEnd() {
    if (FEnded) {
        return;
    }
    FEnded = true;
    FClock.SavePositionIfMoved();
    emit windowEnded();
}

void Commands::WM_SHOWSETTINGS() {
    emit showSettingsRequested();
}

void Commands::WM_SHOWTASKS() {
    emit showTasksRequested();
}

void Commands::WM_SHOWABOUT() {
    emit showAboutRequested();
}

// Fire and forget: a missing page opens nothing and nothing is reported.
void Commands::WM_SHOWHELP() {
    if (FOpener) {
        FOpener->Open("Help.htm");
    }
}

} // namespace tesmira
