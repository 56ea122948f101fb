#include "shadow_effect.h"

#include <QPainter>

namespace tesmira {

void ShadowEffect::draw(QPainter* painter) {
    QPoint offset;
    // Qt keeps the item's picture until the item changes or its transform on screen does.
    const QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &offset, PadToEffectiveBoundingRect);
    if (source.isNull()) {
        return;
    }
    if (source.cacheKey() != sourceKey_ || offset != offset_) {
        QPixmap shadowed(source.size());
        shadowed.setDevicePixelRatio(source.devicePixelRatio());
        shadowed.fill(Qt::transparent);
        {
            // The shadow draws itself at `offset` in device coordinates: map that to the origin.
            QPainter p(&shadowed);
            p.setWindow(QRect(offset, source.deviceIndependentSize().toSize()));
            p.setViewport(QRect(QPoint(0, 0), source.deviceIndependentSize().toSize()));
            QGraphicsDropShadowEffect::draw(&p);
        }
        shadowed_ = shadowed;
        sourceKey_ = source.cacheKey();
        offset_ = offset;
    }
    const QTransform restore = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(offset_, shadowed_);
    painter->setWorldTransform(restore);
}

} // namespace tesmira
