/*
 * Shows one pixmap as a graphics item of a given logical size and swaps in a second one while the
 * pointer is over it. The picture setters store their value and schedule a repaint; paint() asks
 * pixmap() which of the two applies, fits it into the box and chooses between plain copying and
 * smooth filtering. The hit setting decides whether mouse buttons are accepted and which outline
 * shape() gives, and the release handler uses that outline to tell a click from a drag that ended
 * outside. Two free functions read a PNG and scale it to the wanted size and pixel ratio.
 */
#include "windows/face/picture_item.h"

#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cmath>

namespace tesmira {

PictureItem::PictureItem(const QSizeF& size, QGraphicsItem* parent)
    : QGraphicsObject(parent), size_(size) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void PictureItem::setPixmap(const QPixmap& pixmap) {
    pixmap_ = pixmap;
    update();
}

void PictureItem::setSize(const QSizeF& size) {
    if (size != size_) {
        // The scene keeps track of items by boundingRect(), so it has to hear of the change before
        // size_ takes the new value.
        prepareGeometryChange();
        size_ = size;
    }
}

void PictureItem::setHoverPixmap(const QPixmap& pixmap) {
    hoverPixmap_ = pixmap;
    // Without a hover picture the item asks for no hover events, so the pointer passing over it
    // causes no repaints.
    setAcceptHoverEvents(!pixmap.isNull());
    update();
}

void PictureItem::setHit(Hit hit) {
    hit_ = hit;
    setAcceptedMouseButtons(hit == Hit::None ? Qt::NoButton : Qt::AllButtons);
}

void PictureItem::setKeepAspect(bool keep) {
    keepAspect_ = keep;
    update();
}

QPainterPath PictureItem::shape() const {
    QPainterPath path;
    const QRectF box(QPointF(0, 0), size_);
    if (hit_ == Hit::Disc) {
        path.addEllipse(box);
    } else {
        path.addRect(box);
    }
    return path;
}

void PictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QPixmap& shown = pixmap();
    if (shown.isNull()) {
        return;
    }
    QRectF target(QPointF(0, 0), size_);
    if (keepAspect_) {
        // A 200 x 100 picture in a 100 x 100 box becomes 100 x 50 and is then moved down by 25.
        const QSizeF fitted = shown.deviceIndependentSize().scaled(size_, Qt::KeepAspectRatio);
        target = QRectF(
            QPointF((size_.width() - fitted.width()) / 2, (size_.height() - fitted.height()) / 2),
            fitted);
    }
    // Filtering a picture that lands pixel for pixel gives the same pixels as copying it, only
    // on Qt's slower path.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, !landsOnPixels(*painter, target));
    painter->drawPixmap(target, shown, QRectF(shown.rect()));
}

bool PictureItem::landsOnPixels(const QPainter& painter, const QRectF& target) const {
    const QTransform t = painter.combinedTransform();
    if (t.type() > QTransform::TxTranslate || target.size() != pixmap_.deviceIndependentSize()) {
        return false;
    }
    // The mapped corner is in logical units until the device's ratio turns it into pixels: at
    // ratio 1.5, x = 10 gives 15, a whole pixel, and x = 11 gives 16.5, which needs filtering.
    const QPointF at = t.map(target.topLeft()) * painter.device()->devicePixelRatio();
    return at.x() == std::round(at.x()) && at.y() == std::round(at.y());
}

void PictureItem::hoverEnterEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = true;
    update();
}

void PictureItem::hoverLeaveEvent(QGraphicsSceneHoverEvent*) {
    hovered_ = false;
    update();
}

void PictureItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepting the press makes this item the mouse grabber, so the moves and the release arrive
    // here even after the pointer has left the picture.
    event->accept();
    emit pressed(event->button(), event->pos());
}

void PictureItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
    emit moved(event->buttons(), event->pos());
}

void PictureItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    emit released(event->button(), event->pos());
    // For a disc the corners of the box do not count as a click; released has gone out in either
    // case.
    if (event->button() == Qt::LeftButton && shape().contains(event->pos())) {
        emit clicked();
    }
}

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap renderPicture(const QString& resource, const QSizeF& size, qreal dpr) {
    const QSize pixels = (size * dpr).toSize();
    QPixmap pixmap(pixels);
    // When the picture cannot be read, this transparent pixmap of the right size is the result.
    pixmap.fill(Qt::transparent);
    // Read as an image: a pixmap read from a file stays in Qt's pixmap cache as well.
    const QImage source = ReadPng(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!source.isNull()) {
        pixmap = QPixmap::fromImage(
            source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    // Set after the replacement above, so that whichever pixmap is returned carries the ratio.
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace tesmira
