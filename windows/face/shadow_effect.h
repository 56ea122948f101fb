// A drop shadow (or, without offset, a glow) that blurs only when the item's picture changes.
// Qt's own effect blurs again on every repaint of the area, which made each second's repaint of
// the clock cost milliseconds; this one keeps the item's picture with its shadow, one picture, and
// makes it anew only when Qt draws the item's picture anew (the items that cast one seldom change).
#pragma once

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPixmap>

namespace tesmira {

// Qt's drop shadow of a picture, without the picture: its shape moved by `offset`, blurred by
// `radius` and filled with `colour`, all in the picture's pixels. As large as the picture, whose
// margins must leave the shadow its room.
QImage DropShadow(const QImage& picture, QPointF offset, double radius, const QColor& colour);

class ShadowEffect : public QGraphicsDropShadowEffect {
public:
    using QGraphicsDropShadowEffect::QGraphicsDropShadowEffect;

protected:
    void draw(QPainter* painter) override;

private:
    qint64 sourceKey_ = 0; // the item's picture the composition was made from
    QPixmap shadowed_;     // the shadow with the item over it
};

} // namespace tesmira
