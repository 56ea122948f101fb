#include "windows/face/ring_item.h"

#include "windows/face/sky_painter.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace tesmira {

RingItem::RingItem(const QRectF& rect, double strokeWidth, QGraphicsItem* parent)
    : QGraphicsItem(parent), rect_(rect), strokeWidth_(strokeWidth),
      skyTransform_(QTransform::fromTranslate(rect.left(), rect.top())) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void RingItem::setShadow(double distance, double opacity) {
    prepareGeometryChange();
    shadowDistance_ = distance;
    shadowOpacity_ = opacity;
    update();
}

// The band changes with the day only: the same band again changes nothing.
bool RingItem::setSky(const SkyBand& sky) {
    if (sky == sky_) {
        return false;
    }
    sky_ = sky;
    update();
    return true;
}

bool RingItem::setSkyRotation(double degrees) {
    if (degrees == skyRotation_) {
        return false;
    }
    skyRotation_ = degrees;
    const QPointF c = rect_.center();
    skyTransform_ = QTransform::fromTranslate(rect_.left(), rect_.top()) *
                    QTransform::fromTranslate(-c.x(), -c.y()) * QTransform().rotate(degrees) *
                    QTransform::fromTranslate(c.x(), c.y());
    update();
    return true;
}

RingItem* RingItem::drawingCopy() const {
    auto* copy = new RingItem(rect_, strokeWidth_);
    copy->setPos(scenePos());
    copy->setZValue(zValue());
    copy->setShadow(shadowDistance_, shadowOpacity_);
    copy->setSky(sky_);
    copy->setSkyRotation(skyRotation_);
    return copy;
}

// The stroke lies inside the ring's square, centred on the circle of radius
// (width - stroke) / 2.
QRectF RingItem::boundingRect() const {
    // The shadow reaches past the ring by its distance and its widest spread.
    const double g = shadowOpacity_ > 0 ? shadowDistance_ + 3 : 0;
    return rect_.adjusted(-g, -g, g, g);
}

void RingItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const double m = strokeWidth_ / 2;
    const int side = static_cast<int>(rect_.width());
    QImage sky(side, side, QImage::Format_ARGB32_Premultiplied);
    sky.fill(Qt::transparent);
    PaintSky(sky, sky_);
    QBrush brush(sky);
    brush.setTransform(skyTransform_);
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF circle = rect_.adjusted(m, m, -m, -m);
    if (shadowOpacity_ > 0) {
        // Towards the lower right; the ring itself never turns, only its band does.
        const double d = shadowDistance_ / std::sqrt(2.0);
        const QPointF offset(d, d);
        for (int spread : {2, 1, 0}) {
            QColor shade(0, 0, 0, qRound(255 * shadowOpacity_ / 3));
            painter->setPen(QPen(shade, strokeWidth_ + 2 * spread));
            painter->drawEllipse(circle.translated(offset));
        }
    }
    painter->setPen(QPen(brush, strokeWidth_));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circle);
}

} // namespace tesmira
