// The popup menu `pm` of the notification-area icon, and of the clock's panel when the desktop
// has no notification area. It opens at a place computed from the click and closes by itself
// after five idle seconds.
#pragma once

#include "desktop/menu_idle.h"

#include <QMenu>
#include <QTimer>

namespace tesmira {

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // Opens the menu for a click at `cursor` (screen coordinates). `clockVisible` chooses the
    // text of mShow: "Свернуть" to hide a shown clock, "Отобразить" to show a hidden one.
    void OpenAt(QPoint cursor, bool clockVisible);
    // The corner OpenAt places a menu of this size at, on the screen of `cursor`.
    QPoint PlaceFor(QPoint cursor) const;

    // One second of the idle timer: closes the menu when five idle seconds have passed.
    void IdleSecond();
    const MenuIdle& idle() const { return FIdle; }
    bool idleTimerActive() const { return FIdleTimer.isActive(); }

    QAction* mShow;
    QAction* mSettings;
    QAction* mEvents;
    QAction* mHelp;
    QAction* mAbout;
    QAction* MenuItem4;
    QAction* mExit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void mAboutPaint();
    void mAboutMouseMove();
    bool PointerOnItem() const;

    MenuIdle FIdle;
    QTimer FIdleTimer;
};

} // namespace tesmira
