/*
 * Reads free screen areas from Qt; centring converts one to a plain Rect for CentredIn.
 */
#include "windows/widgets/screen_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tesmira {

Rect ToRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QRect AvailableAreaAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    // A point can lie on no screen, for example in a gap between monitors.
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    // Includes title bar and borders, because move() places the frame's corner.
    const QRect outer = window.frameGeometry();
    const Point p = CentredIn(ToRect(screen->availableGeometry()), outer.width(), outer.height());
    window.move(p.x, p.y);
}

} // namespace tesmira
