// The commands of the popup menu and of the gear on the clock's panel, and the end of the
// clock's window. A command chosen in the menu runs as a queued call, once the menu has closed,
// so that the window it opens never starts inside the menu's handling. The settings, tasks and
// about windows are reached through the signals.
#pragma once

#include <QObject>

namespace tesmira {

class ClockWindow;
class UrlOpener;

class Commands : public QObject {
    Q_OBJECT
public:
    // Where "Настройки" was chosen: the gear opens the settings at once, the menu item after the
    // menu has closed.
    enum class SettingsSender { Gear, Menu };

    Commands(ClockWindow& clock, UrlOpener* opener, QObject* parent = nullptr);

    // Hides a shown clock, shows a hidden one (without bringing it to the front).
    void toggleClock();
    // Shows the clock in front, also when it was hidden: the icon's click, a second start.
    void showClock();
    void openSettings(SettingsSender sender);
    void openTasks();
    // Opens the help page of the program folder; a missing page opens nothing and says nothing.
    void openHelp();
    void openAbout();
    // "Выход": the window end, then the program quits.
    void quit();

    // The end of the clock's window, at quit and when the session ends: the position is stored
    // when the clock was dragged during this run, and the notification-area icon goes away.
    // Runs once.
    void windowEnd();

signals:
    void settingsRequested();
    void tasksRequested();
    void aboutRequested();
    // The window end has run: the icon is to be removed.
    void windowEnded();

private:
    // Runs `command` once the event loop is back.
    template <typename Command> void post(Command command);

    ClockWindow& clock_;
    UrlOpener* opener_;
    bool ended_ = false;
};

} // namespace tesmira
