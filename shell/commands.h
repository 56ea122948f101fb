// The commands of the popup menu and of the gear on the clock's panel, and the end of the
// clock's window. A command chosen in the menu runs as a queued call, once the menu has closed,
// so that the window it opens never starts inside the menu's handling. The settings, tasks and
// about windows are reached through the signals.
#pragma once

#include <QObject>

namespace tesmira {

class TWndMain;
class UrlOpener;

class Commands : public QObject {
    Q_OBJECT
public:
    // Where "Настройки" was chosen: the gear opens the settings at once, the menu item after the
    // menu has closed.
    enum class SettingsSender { Gear, Menu };

    Commands(TWndMain& clock, UrlOpener* opener, QObject* parent = nullptr);

    // Hides a shown clock, shows a hidden one (without bringing it to the front).
    void mShowClick();
    void iSettingsClick(SettingsSender sender);
    void mEventsClick();
    void mHelpClick();
    void mAboutClick();
    // "Выход": the window end, then the program quits.
    void CloseClick();

    // The end of the clock's window, at quit and when the session ends: the position is stored
    // when the clock was dragged during this run, and the notification-area icon goes away.
    // Runs once.
    void WindowEnd();

signals:
    void showSettingsRequested();
    void showTasksRequested();
    void showAboutRequested();
    // The window end has run: the icon is to be removed.
    void windowEnded();

private slots:
    void WM_SHOWSETTINGS();
    void WM_SHOWTASKS();
    void WM_SHOWABOUT();
    void WM_SHOWHELP();

private:
    void post(void (Commands::*command)());

    TWndMain& FClock;
    UrlOpener* FOpener;
    bool FEnded = false;
};

} // namespace tesmira
