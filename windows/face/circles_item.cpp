/*
 * Draws several circle outlines with one pen, each inset so that its stroke stays within the given
 * square.
 */
#include "windows/face/circles_item.h"

#include <QPainter>

namespace tesmira {

CirclesItem::CirclesItem(const QList<QRectF>& squares, const QPen& pen, QGraphicsItem* parent)
    : QGraphicsItem(parent), pen_(pen) {
    // Qt centres a stroke on its path: with a pen of 2, a square of 344 holds an ellipse of 342.
    const double m = pen.widthF() / 2;
    for (const QRectF& square : squares) {
        circles_.append(square.adjusted(m, m, -m, -m));
        bounds_ |= square;
    }
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF CirclesItem::boundingRect() const {
    return bounds_;
}

void CirclesItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setPen(pen_);
    painter->setBrush(Qt::NoBrush);
    for (const QRectF& circle : circles_) {
        painter->drawEllipse(circle);
    }
}

} // namespace tesmira
