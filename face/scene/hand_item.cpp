/*
 * Gives a hand's picture a shadow that is blurred once in castShadow and afterwards only drawn.
 * The blurred picture turns with the hand, while its offset is applied after the turn in paint, so
 * the bounding box has to allow for every angle.
 */
#include "hand_item.h"

#include "shadow_effect.h"

#include <QPainter>
#include <cmath>

namespace tesmira {

void HandItem::castShadow(QPointF offset, double blurRadius, double opacity) {
    // boundingRect reads margin_ and offset_, so the scene must be told before they change.
    prepareGeometryChange();
    const qreal dpr = pixmap().devicePixelRatio();
    const int margin = static_cast<int>(std::ceil(3 * blurRadius));
    QImage framed(pixmap().size() + QSize(2 * margin, 2 * margin),
                  QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    {
        QPainter p(&framed);
        QImage picture = pixmap().toImage();
        // At ratio 1 the picture is copied pixel for pixel; a ratio of 2 would draw it at half
        // size in the frame.
        picture.setDevicePixelRatio(1);
        p.drawImage(margin, margin, picture);
    }
    shadow_ = QPixmap::fromImage(
        DropShadow(framed, QPointF(0, 0), blurRadius, QColor(0, 0, 0, qRound(opacity * 255))));
    shadow_.setDevicePixelRatio(dpr);
    offset_ = offset;
    // Back to item units: a blur radius of 4 gives a margin of 12 pixels, which is 6 at ratio 2.
    margin_ = margin / dpr;
    update();
}

// The shadow's offset turns against the hand in the hand's own coordinates: any direction.
QRectF HandItem::boundingRect() const {
    const double reach = margin_ + std::hypot(offset_.x(), offset_.y());
    return PictureItem::boundingRect().adjusted(-reach, -reach, reach, reach);
}

void HandItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    if (!shadow_.isNull()) {
        const QTransform hand = painter->worldTransform();
        // Shifted after the turn, so on screen.
        painter->setWorldTransform(hand * QTransform::fromTranslate(offset_.x(), offset_.y()));
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(QPointF(-margin_, -margin_), shadow_);
        // Without this the hand itself would be shifted along with its shadow.
        painter->setWorldTransform(hand);
    }
    PictureItem::paint(painter, option, widget);
}

} // namespace tesmira
