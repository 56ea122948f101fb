/*
 * Draws the clock face separately at each icon size, so its lines are rendered for that size
 * rather than scaled from one bitmap.
 */
#include "windows/settings/zone_icon.h"

#include <QPainter>
#include <QPixmap>

namespace tesmira {
namespace {

// A clock face at 10:10 in a square of `size` pixels.
QPixmap clockFace(int size, const QColor& colour) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing uses a 16-unit grid: at 28 pixels a unit is 1.75, making the 1.4 pen 2.45 pixels
    // wide.
    const qreal unit = size / 16.0;
    painter.scale(unit, unit);
    painter.setPen(QPen(colour, 1.4));
    // Radius 6.3 plus half the pen reaches 7, leaving one unit clear at the edges.
    painter.drawEllipse(QPointF(8, 8), 6.3, 6.3);
    painter.setPen(QPen(colour, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 8), QPointF(5.0, 6.3));
    painter.drawLine(QPointF(8, 8), QPointF(11.9, 5.8));
    return pixmap;
}

} // namespace

QIcon ZoneButtonIcon(const QColor& colour) {
    QIcon icon;
    for (int size : {14, 16, 28, 32}) {
        icon.addPixmap(clockFace(size, colour));
    }
    return icon;
}

} // namespace tesmira
