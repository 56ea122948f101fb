#include "windows/face/shadow_effect.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>

namespace tesmira {

// Qt's own drop shadow, cast in a scene of its own so far to the right that the picture and its
// shadow do not meet: the right part is the shadow alone. The shift is even: Qt blurs large radii
// at half size, and an odd shift would pair other pixels.
QImage DropShadow(const QImage& picture, QPointF offset, double radius, const QColor& colour) {
    QImage pixels = picture;
    pixels.setDevicePixelRatio(1);
    const int width = pixels.width();
    const int shift = width + width % 2;
    QGraphicsScene scene;
    QGraphicsPixmapItem* item = scene.addPixmap(QPixmap::fromImage(pixels));
    auto* shadow = new QGraphicsDropShadowEffect;
    shadow->setOffset(offset + QPointF(shift, 0));
    shadow->setBlurRadius(radius);
    shadow->setColor(colour);
    item->setGraphicsEffect(shadow);
    QImage both(shift + width, pixels.height(), QImage::Format_ARGB32_Premultiplied);
    both.fill(Qt::transparent);
    {
        QPainter p(&both);
        scene.render(&p, QRectF(both.rect()), QRectF(both.rect()));
    }
    return both.copy(shift, 0, width, pixels.height());
}

void ShadowEffect::draw(QPainter* painter) {
    QPoint at;
    // Qt keeps the item's picture until the item changes or its transform on screen does.
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
    if (source.isNull()) {
        return;
    }
    if (source.cacheKey() != sourceKey_) {
        // In the picture's own pixels; the offset in the picture's points, the blur in its pixels.
        QImage pixels = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pixels.setDevicePixelRatio(1);
        QImage shadowed =
            DropShadow(pixels, offset() * source.devicePixelRatio(), blurRadius(), color());
        {
            QPainter p(&shadowed);
            p.drawImage(0, 0, pixels);
        }
        shadowed_ = QPixmap::fromImage(std::move(shadowed));
        shadowed_.setDevicePixelRatio(source.devicePixelRatio());
        sourceKey_ = source.cacheKey();
    }
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(at, shadowed_);
    painter->setWorldTransform(restore);
}

} // namespace tesmira
