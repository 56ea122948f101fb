/*
 * Draws one pie wedge of a disc with a pictogram over it and reports clicks that end inside the
 * wedge. setWedge() works out the bounds once, from the outline shape() builds and the pictogram's
 * place, and boundingRect() only hands them back. paint() asks PictogramRect() with the same
 * arguments, so the pictogram lands in the area reserved for it. Both setters compare first and
 * return false, without a repaint, when nothing would change.
 */
#include "windows/face/sector_item.h"

#include "face/pictogram_place.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace tesmira {
namespace {

constexpr double kOutline = 2;

} // namespace

SectorItem::SectorItem(int index, const QRectF& rect, QGraphicsItem* parent)
    : QGraphicsObject(parent), index_(index), rect_(rect) {
    setCursor(Qt::PointingHandCursor);
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool SectorItem::setWedge(double startAngle, double endAngle, QColor fill) {
    if (startAngle == start_ && endAngle == end_ && fill == fill_) {
        return false;
    }
    // Has to come while bounds_ still holds the old area, so that the scene clears the old wedge
    // as well as drawing the new one.
    prepareGeometryChange();
    start_ = startAngle;
    end_ = endAngle;
    fill_ = fill;
    // The wedge with its outline, not the whole disc: the sectors lie on top of each other, and
    // a repaint under the minute hand then draws only the one or two it crosses.
    bounds_ = shape().boundingRect().adjusted(-kOutline, -kOutline, kOutline, kOutline);
    // PictogramRect() may give no place; the wedge's own bounds then stand alone.
    if (const auto place = PictogramRect(start_, end_, rect_.width(), rect_.height())) {
        bounds_ |=
            QRectF(rect_.left() + place->left, rect_.top() + place->top, place->size, place->size);
    }
    return true;
}

bool SectorItem::setPictogram(const QPixmap& frame) {
    // Copies of a pixmap share their cache key, so the same frame handed in again costs one
    // comparison of numbers.
    if (frame.cacheKey() == pictogram_.cacheKey()) {
        return false;
    }
    pictogram_ = frame;
    update();
    return true;
}

// The copy has no parent and no scene, so it belongs to the caller. Without a parent an item's
// position is its scene position, which is why scenePos() is what it gets.
SectorItem* SectorItem::drawingCopy() const {
    auto* copy = new SectorItem(index_, rect_);
    copy->setPos(scenePos());
    copy->setZValue(zValue());
    copy->setVisible(isVisible());
    copy->setWedge(start_, end_, fill_);
    copy->setPictogram(pictogram_);
    return copy;
}

QRectF SectorItem::boundingRect() const {
    return bounds_;
}

QPainterPath SectorItem::shape() const {
    QPainterPath path;
    // Half the pen's width inwards, so that the outline's outer edge touches the disc's edge
    // instead of crossing it.
    const QRectF r = rect_.adjusted(kOutline / 2, kOutline / 2, -kOutline / 2, -kOutline / 2);
    path.moveTo(r.center());
    // Qt counts arc angles counter-clockwise and these run clockwise, so both signs turn: a wedge
    // from 30 to 60 starts at -30 and sweeps -30.
    path.arcTo(r, -start_, -(end_ - start_));
    path.closeSubpath();
    return path;
}

void SectorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(QPen(Qt::white, kOutline));
    painter->setBrush(fill_);
    painter->drawPath(shape());
    if (pictogram_.isNull()) {
        return;
    }
    if (const auto place = PictogramRect(start_, end_, rect_.width(), rect_.height())) {
        painter->drawPixmap(
            QRectF(rect_.left() + place->left, rect_.top() + place->top, place->size, place->size),
            pictogram_, pictogram_.rect());
    }
}

void SectorItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // Accepting makes the sector the mouse grabber, without which mouseReleaseEvent() would not be
    // called.
    event->accept();
}

void SectorItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (shape().contains(event->pos())) {
        emit clicked(index_);
    }
}

} // namespace tesmira
