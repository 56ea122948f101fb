// The popup menu of the notification-area icon, and of the clock's panel when the desktop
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
    // text of the first item: "Свернуть" to hide a shown clock, "Отобразить" to show a hidden one.
    void openAt(QPoint cursor, bool clockVisible);
    // The corner openAt places a menu of this size at, on the screen of `cursor`.
    QPoint placeFor(QPoint cursor) const;

    // One second of the idle timer: closes the menu when five idle seconds have passed.
    void idleSecond();
    const MenuIdle& idle() const { return idle_; }
    bool idleTimerActive() const { return idleTimer_.isActive(); }

    QAction* showItem;
    QAction* settingsItem;
    QAction* tasksItem;
    QAction* helpItem;
    QAction* aboutItem;
    QAction* separator;
    QAction* exitItem;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool pointerOnItem() const;

    MenuIdle idle_;
    QTimer idleTimer_;
};

} // namespace tesmira
