// One double-hour sector of the dial: a pie wedge with a white outline and, over it, the
// pictogram of its period.
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>

namespace tesmira {

class SectorItem : public QGraphicsObject {
    Q_OBJECT
public:
    SectorItem(int index, const QRectF& rect, QGraphicsItem* parent = nullptr);

    int index() const { return index_; }
    // The square of the disc the wedge is cut from.
    const QRectF& rect() const { return rect_; }
    double startAngle() const { return start_; }
    double endAngle() const { return end_; }
    // Angles in degrees, clockwise from 3 o'clock; colour of the fill. True if that changed it.
    bool setWedge(double startAngle, double endAngle, QColor fill);
    // The pictogram, drawn at its own size; a null pixmap draws none. True if that changed it.
    bool setPictogram(const QPixmap& frame);
    // A sector without parent that draws the same in the same place of the window.
    SectorItem* drawingCopy() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void clicked(int index);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int index_;
    QRectF rect_;
    QRectF bounds_;
    double start_ = 0, end_ = 0;
    QColor fill_;
    QPixmap pictogram_;
};

} // namespace tesmira
