// The ring around the dial: a circle whose stroke is painted with the sky bitmap.
#pragma once

#include <QGraphicsItem>
#include <QImage>

namespace tesmira {

class RingItem : public QGraphicsItem {
public:
    RingItem(const QRectF& rect, double strokeWidth, QGraphicsItem* parent = nullptr);

    // The stroke's texture, as wide and high as the ring.
    void setSky(const QImage& sky);
    // A soft black shadow cast `distance` px towards the lower right of the screen, whatever
    // the ring's rotation. Drawn by the ring itself: a cached effect misplaces a turned ring.
    void setShadow(double distance, double opacity);
    double strokeWidth() const { return strokeWidth_; }
    const QRectF& rect() const { return rect_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF rect_;
    double strokeWidth_;
    QImage sky_;
    double shadowDistance_ = 0;
    double shadowOpacity_ = 0;
};

} // namespace tesmira
