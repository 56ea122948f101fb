// A picture of the face, rendered once at its designed size (and the screen's pixel ratio).
// Pictures that take the mouse report presses, moves and releases in their own coordinates.
#pragma once

#include <QGraphicsObject>
#include <QPixmap>

namespace tesmira {

class PictureItem : public QGraphicsObject {
    Q_OBJECT
public:
    enum class Hit { None, Box, Disc };

    PictureItem(const QSizeF& size, QGraphicsItem* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    // What the picture shows while the pointer is over it; a null pixmap shows the same as ever.
    void setHoverPixmap(const QPixmap& pixmap);
    // The pixmap drawn now.
    const QPixmap& pixmap() const {
        return hovered_ && !hoverPixmap_.isNull() ? hoverPixmap_ : pixmap_;
    }
    // Which part of the picture takes the mouse: nothing (clicks pass through), its box, or
    // the disc inscribed in it.
    void setHit(Hit hit);
    // Draw the pixmap as large as fits, centred, keeping its proportions.
    void setKeepAspect(bool keep);
    const QSizeF& size() const { return size_; }
    void setSize(const QSizeF& size);

    QRectF boundingRect() const override { return {QPointF(0, 0), size_}; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void pressed(Qt::MouseButton button, QPointF pos);
    void moved(Qt::MouseButtons buttons, QPointF pos);
    void released(Qt::MouseButton button, QPointF pos);
    void clicked();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    // Whether the picture drawn into `target` lands pixel for pixel on the device.
    bool landsOnPixels(const QPainter& painter, const QRectF& target) const;

    QSizeF size_;
    QPixmap pixmap_;
    QPixmap hoverPixmap_;
    bool hovered_ = false;
    Hit hit_ = Hit::None;
    bool keepAspect_ = false;
};

// A PNG file read by Qt's PNG reader alone, a null image when it cannot be read. Left to find the
// format itself, a reader loads every image plugin of Qt first (SVG with its module, JPEG, GIF,
// ICO), and they stay in memory.
QImage ReadPng(const QString& path);

// A PNG resource scaled to a size x dpr pixmap; the picture is stretched to fill.
QPixmap renderPicture(const QString& resource, const QSizeF& size, qreal dpr);

} // namespace tesmira
