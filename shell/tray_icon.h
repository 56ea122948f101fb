// The notification-area icon: the program icon with the clock's tip. A left click shows the clock
// and brings it to the front, a right click opens the popup menu. When the desktop offers no
// notification area the same menu opens on a right click on the clock's panel; the icon appears
// by itself should a notification area start later, and again after one restarts.
#pragma once

#include "shell/popup_menu.h"

#include <QObject>
#include <QSystemTrayIcon>

namespace tesmira {

class Commands;
class ClockWindow;

class TrayIcon : public QObject {
    Q_OBJECT
public:
    TrayIcon(ClockWindow& clock, Commands& commands, QObject* parent = nullptr);

    QSystemTrayIcon& icon() { return icon_; }
    PopupMenu& menu() { return menu_; }

    // The icon's callback: left click shows the clock in front, right click opens the menu at
    // `cursor`.
    void activate(QSystemTrayIcon::ActivationReason reason, QPoint cursor);
    // Opens the menu for a click at `cursor`, its first item matching the clock's visibility.
    void openMenu(QPoint cursor);

private:
    void panelPressed(Qt::MouseButton button);
    void setTip(const QString& tip);
    void removeIcon();

    ClockWindow& clock_;
    Commands& commands_;
    PopupMenu menu_;
    QSystemTrayIcon icon_;
};

// The tip as the icon shows it: plain text with "\n" line breaks.
QString TrayToolTip(const QString& tip);

} // namespace tesmira
