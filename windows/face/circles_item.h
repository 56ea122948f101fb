// Circle outlines of one pen that never meet, drawn as one item: as separate items each would keep
// a drawing of its own as large as its whole square, though only its thin ring shows.
#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPen>

namespace tesmira {

class CirclesItem : public QGraphicsItem {
public:
    // Each circle's stroke lies inside its square.
    CirclesItem(const QList<QRectF>& squares, const QPen& pen, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QList<QRectF> circles_;
    QPen pen_;
    QRectF bounds_;
};

} // namespace tesmira
