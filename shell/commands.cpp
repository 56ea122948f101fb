/*
 * Carries out the menu's and gear's choices, acting on the clock directly or emitting signals for
 * others to answer. The menu's window-opening commands go through post, while showing, hiding and
 * quitting act at once.
 */
#include "shell/commands.h"

#include "core/services.h"
#include "shell/clock_window.h"

#include <QCoreApplication>

namespace tesmira {

Commands::Commands(ClockWindow& clock, UrlOpener* opener, QObject* parent)
    : QObject(parent), clock_(clock), opener_(opener) {
    connect(&clock, &ClockWindow::settingsClicked, this,
            [this] { openSettings(SettingsSender::Gear); });
}

template <typename Command> void Commands::post(Command command) {
    // The call is bound to this object, so one still queued when the object is destroyed is
    // dropped.
    QMetaObject::invokeMethod(this, command, Qt::QueuedConnection);
}

void Commands::toggleClock() {
    clock_.setVisible(!clock_.isVisible());
}

void Commands::showClock() {
    clock_.show();
    clock_.raise();
    clock_.activateWindow();
}

void Commands::openSettings(SettingsSender sender) {
    if (sender == SettingsSender::Gear) {
        emit settingsRequested();
    } else {
        post([this] { emit settingsRequested(); });
    }
}

void Commands::openTasks() {
    post([this] { emit tasksRequested(); });
}

void Commands::openHelp() {
    post([this] {
        if (opener_) {
            opener_->open("Help.htm");
        }
    });
}

void Commands::openAbout() {
    post([this] { emit aboutRequested(); });
}

void Commands::quit() {
    clock_.hide();
    windowEnd();
    QCoreApplication::quit();
}

void Commands::windowEnd() {
    if (ended_) {
        return;
    }
    // Set before the signal goes out, so a slot that calls windowEnd again returns at once.
    ended_ = true;
    clock_.savePositionIfMoved();
    emit windowEnded();
}

} // namespace tesmira
