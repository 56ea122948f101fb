/*
 * Builds the menu, places it on the pointer's screen and closes it when it is left idle. openAt
 * resets the idle state, painting starts a one-second timer, and each timeout asks that state
 * whether to close. Pointer moves over an item also reach the state, and hiding the menu stops the
 * timer however it was closed.
 */
#include "shell/popup_menu.h"

#include "desktop/menu_place.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tesmira {

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("popupMenu"));
    auto item = [this](const char* name, const QString& text) {
        QAction* a = addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    showItem = item("showItem", QStringLiteral("Свернуть"));
    settingsItem = item("settingsItem", QStringLiteral("Настройки…"));
    tasksItem = item("tasksItem", QStringLiteral("Задания…"));
    helpItem = item("helpItem", QStringLiteral("Справка…"));
    aboutItem = item("aboutItem", QStringLiteral("О программе…"));
    separator = addSeparator();
    separator->setObjectName(QStringLiteral("separator"));
    exitItem = item("exitItem", QStringLiteral("Выход"));

    idleTimer_.setInterval(1000);
    connect(&idleTimer_, &QTimer::timeout, this, &PopupMenu::idleSecond);
}

QPoint PopupMenu::placeFor(QPoint cursor) const {
    const QScreen* screen = QGuiApplication::screenAt(cursor);
    // No screen contains a point in a gap between monitors, so the primary one stands in; with no
    // screen at all, the corner is computed from the cursor alone.
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (!screen) {
        const Point corner = PopupMenuCorner({cursor.x(), cursor.y()});
        return {corner.x, corner.y};
    }
    const QRect area = screen->availableGeometry();
    // Placed wholly on the screen here, the menu is not moved again by the toolkit, which would
    // flip it to the other side of the pointer instead.
    const QSize size = sizeHint();
    const Point p = PopupMenuPlace({cursor.x(), cursor.y()}, size.width(), size.height(),
                                   {area.left(), area.top(), area.width(), area.height()});
    return {p.x, p.y};
}

void PopupMenu::openAt(QPoint cursor, bool clockVisible) {
    // Set before placeFor runs, because the item's text can change the size hint used for placing.
    showItem->setText(clockVisible ? QStringLiteral("Свернуть") : QStringLiteral("Отобразить"));
    idle_.opening();
    popup(placeFor(cursor));
}

void PopupMenu::paintEvent(QPaintEvent* event) {
    QMenu::paintEvent(event);
    if (idle_.painted()) {
        idleTimer_.start();
    }
}

void PopupMenu::mouseMoveEvent(QMouseEvent* event) {
    QMenu::mouseMoveEvent(event);
    if (actionAt(event->position().toPoint())) {
        idle_.hovered();
    }
}

// Asks for the pointer's current place, since a pointer resting on an item sends no move events.
bool PopupMenu::pointerOnItem() const {
    return isVisible() && actionAt(mapFromGlobal(QCursor::pos())) != nullptr;
}

void PopupMenu::idleSecond() {
    if (idle_.second(pointerOnItem())) {
        idleTimer_.stop();
        close();
    }
}

// A menu closed by a choice or a click elsewhere needs no count-down.
void PopupMenu::hideEvent(QHideEvent* event) {
    idleTimer_.stop();
    QMenu::hideEvent(event);
}

} // namespace tesmira
