// The ring around the dial: a circle whose stroke is painted with the sky bitmap, the bitmap
// turned inside the ring by the dial's offset. The ring itself never turns, so its outline, its
// shadow and its cached drawing stay as they are while the band turns.
#pragma once

#include <QGraphicsItem>
#include <QImage>

namespace tesmira {

class RingItem : public QGraphicsItem {
public:
    RingItem(const QRectF& rect, double strokeWidth, QGraphicsItem* parent = nullptr);

    // The stroke's texture, as wide and high as the ring.
    void setSky(const QImage& sky);
    // A soft black shadow cast `distance` px towards the lower right, drawn with the ring so
    // that turning the band never makes a shadow effect blur again.
    void setShadow(double distance, double opacity);
    // The texture's turn about the ring's centre, degrees clockwise.
    void setSkyRotation(double degrees);
    double skyRotation() const { return skyRotation_; }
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
    double skyRotation_ = 0;
    QTransform skyTransform_; // texture to item coordinates
};

} // namespace tesmira
