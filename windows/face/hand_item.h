// A hand of the dial: a picture turned about its transform origin, with a shadow that falls the
// same way on screen however the hand turns. The shadow is blurred once from the picture and
// turned with it: turning the hand costs two pixmap draws, not a new blur of its picture, and a
// repaint over a hand that has not turned copies its last drawing.
#pragma once

#include "windows/face/picture_item.h"

namespace tesmira {

class HandItem : public PictureItem {
    Q_OBJECT
public:
    using PictureItem::PictureItem;

    // A black shadow of the current picture: `offset` on screen, blurred by `blurRadius` pixels,
    // of the given opacity.
    void castShadow(QPointF offset, double blurRadius, double opacity);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap shadow_;
    QPointF offset_;
    double margin_ = 0; // the blur's reach around the picture
    QPixmap drawing_;   // the turned hand with its shadow, on screen at drawnAt_
    QTransform drawnTurn_;
    QPoint drawnAt_;
    qint64 drawnPicture_ = 0;
};

} // namespace tesmira
