/*
 * Paints a circle whose pen is a texture brush made from the sky bitmap. Turning the sky changes
 * only the brush's transform; the item and its bounding rectangle stay put.
 */
#include "ring_item.h"

#include <QPainter>

namespace tesmira {

RingItem::RingItem(const QRectF& rect, double strokeWidth, QGraphicsItem* parent)
    : QGraphicsItem(parent), rect_(rect), strokeWidth_(strokeWidth),
      skyTransform_(QTransform::fromTranslate(rect.left(), rect.top())) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void RingItem::setSky(const QImage& sky) {
    sky_ = sky;
    update();
}

void RingItem::setSkyRotation(double degrees) {
    if (degrees == skyRotation_) {
        return;
    }
    skyRotation_ = degrees;
    const QPointF c = rect_.center();
    // Applied left to right: bitmap to the ring's corner, centre to the origin, turn, and back.
    // For a ring 200 wide at 0,0 a turn of 90 degrees takes the bitmap's top left corner to the
    // top right.
    skyTransform_ = QTransform::fromTranslate(rect_.left(), rect_.top()) *
                    QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotate(degrees) *
                    QTransform::fromTranslate(c.x(), c.y());
    update();
}

// The stroke lies inside the ring's square, centred on the circle of radius
// (width - stroke) / 2.
QRectF RingItem::boundingRect() const {
    return rect_;
}

void RingItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // A pen straddles its path, so the ellipse is inset by half the stroke: a width of 200 and a
    // stroke of 20 give a radius of 90.
    const double m = strokeWidth_ / 2;
    QBrush brush(sky_);
    brush.setTransform(skyTransform_);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setPen(QPen(brush, strokeWidth_));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(rect_.adjusted(m, m, -m, -m));
}

} // namespace tesmira
