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
    double strokeWidth() const { return strokeWidth_; }
    const QRectF& rect() const { return rect_; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF rect_;
    double strokeWidth_;
    QImage sky_;
};

} // namespace tesmira
