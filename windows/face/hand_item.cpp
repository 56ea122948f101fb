#include "windows/face/hand_item.h"

#include "windows/face/row_bands.h"
#include "windows/face/shadow_effect.h"

#include <QPainter>
#include <cmath>

namespace tesmira {

void HandItem::castShadow(QPointF offset, double blurRadius, double opacity) {
    prepareGeometryChange();
    const qreal dpr = pixmap().devicePixelRatio();
    const int margin = static_cast<int>(std::ceil(3 * blurRadius));
    QImage framed(pixmap().size() + QSize(2 * margin, 2 * margin),
                  QImage::Format_ARGB32_Premultiplied);
    framed.fill(Qt::transparent);
    {
        QPainter p(&framed);
        QImage picture = pixmap().toImage();
        picture.setDevicePixelRatio(1);
        p.drawImage(margin, margin, picture);
    }
    shadow_ = QPixmap::fromImage(
        DropShadow(framed, QPointF(0, 0), blurRadius, QColor(0, 0, 0, qRound(opacity * 255))));
    shadow_.setDevicePixelRatio(dpr);
    offset_ = offset;
    margin_ = margin / dpr;
    drawing_ = QPixmap();
    update();
}

// The shadow's offset turns against the hand in the hand's own coordinates: any direction.
QRectF HandItem::boundingRect() const {
    const double reach = margin_ + std::hypot(offset_.x(), offset_.y());
    return PictureItem::boundingRect().adjusted(-reach, -reach, reach, reach);
}

// The hand and its shadow are drawn turned once for each new turn, then copied: the hour hand
// turns once a minute but lies under many a repaint of the minute hand.
void HandItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    const QTransform turn = painter->worldTransform();
    const qreal dpr = painter->device()->devicePixelRatio();
    if (drawing_.isNull() || turn != drawnTurn_ || dpr != drawing_.devicePixelRatio() ||
        pixmap().cacheKey() != drawnPicture_) {
        const QRect box = turn.mapRect(boundingRect()).toAlignedRect();
        QPixmap drawing(box.size() * dpr);
        drawing.setDevicePixelRatio(dpr);
        drawing.fill(Qt::transparent);
        QPainter p(&drawing);
        for (const QRect& band : RowBands(QRect(QPoint(0, 0), drawing.size()))) {
            p.setWorldTransform(QTransform());
            p.setClipRect(QRectF(QPointF(band.topLeft()) / dpr, QSizeF(band.size()) / dpr));
            const QTransform hand = turn * QTransform::fromTranslate(-box.left(), -box.top());
            if (!shadow_.isNull()) {
                // Shifted after the turn, so on screen.
                p.setWorldTransform(hand * QTransform::fromTranslate(offset_.x(), offset_.y()));
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawPixmap(QPointF(-margin_, -margin_), shadow_);
            }
            p.setWorldTransform(hand);
            PictureItem::paint(&p, option, widget);
        }
        // Ended first: a pixmap still being painted on is copied whole when assigned.
        p.end();
        drawing_ = drawing;
        drawnTurn_ = turn;
        drawnAt_ = box.topLeft();
        drawnPicture_ = pixmap().cacheKey();
    }
    painter->setWorldTransform(QTransform());
    painter->drawPixmap(drawnAt_, drawing_);
    painter->setWorldTransform(turn);
}

} // namespace tesmira
