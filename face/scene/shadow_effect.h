// A drop shadow (or, without offset, a glow) that blurs once and then reuses its picture until
// the item changes or moves on screen. Qt's own effect blurs again on every repaint of the area,
// which made each second's repaint of the clock cost milliseconds.
#pragma once

#include <QGraphicsDropShadowEffect>
#include <QPixmap>

namespace tesmira {

class ShadowEffect : public QGraphicsDropShadowEffect {
public:
    using QGraphicsDropShadowEffect::QGraphicsDropShadowEffect;

protected:
    void draw(QPainter* painter) override;

private:
    qint64 sourceKey_ = 0; // the item's picture the shadow was made from
    QPoint offset_;        // where it went, in device coordinates
    QPixmap shadowed_;     // the shadow with the item over it
};

} // namespace tesmira
