// The ring around the dial: a circle whose stroke is painted with the sky band, the band turned
// inside the ring by the dial's offset. The ring itself never turns, so its outline and its
// shadow stay as they are while the band turns. The band's bitmap is made only while the ring is
// drawn: what it drew is all that is kept of it.
#pragma once

#include "engine/dial_geometry.h"

#include <QGraphicsItem>

namespace tesmira {

class RingItem : public QGraphicsItem {
public:
    RingItem(const QRectF& rect, double strokeWidth, QGraphicsItem* parent = nullptr);

    // The band's fills, for a bitmap as wide and high as the ring. True if that changed it.
    bool setSky(const SkyBand& sky);
    // A soft black shadow cast `distance` px towards the lower right, drawn with the ring so
    // that turning the band never makes a shadow effect blur again.
    void setShadow(double distance, double opacity);
    // The texture's turn about the ring's centre, degrees clockwise. True if that changed it.
    bool setSkyRotation(double degrees);
    double skyRotation() const { return skyRotation_; }
    double strokeWidth() const { return strokeWidth_; }
    const QRectF& rect() const { return rect_; }
    // A ring without parent that draws the same in the same place of the window.
    RingItem* drawingCopy() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF rect_;
    double strokeWidth_;
    SkyBand sky_;
    double shadowDistance_ = 0;
    double shadowOpacity_ = 0;
    double skyRotation_ = 0;
    QTransform skyTransform_; // texture to item coordinates
};

} // namespace tesmira
