/*
 * Draws one text in a rectangle and, once setRoom has given it a height, shrinks the font to make
 * the text fit. font_ keeps the designed font and shown_ the one drawn. fit derives shown_ and
 * textRect_ from the text, rectangle, font and room, so a setter that changes one of these calls
 * it, after prepareGeometryChange.
 */
#include "label_item.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace tesmira {
namespace {

// A fitted text gets no smaller than this share of its designed size.
constexpr double kSmallestShare = 0.75;

QRectF textRectIn(const QRectF& rect, const QFont& font, int flags, const QString& text) {
    return QFontMetricsF(font).boundingRect(rect, flags, text);
}

} // namespace

LabelItem::LabelItem(const QRectF& rect, const QFont& font, const QColor& colour, int flags,
                     QGraphicsItem* parent)
    : QGraphicsItem(parent), rect_(rect), font_(font), shown_(font), textRect_(rect),
      colour_(colour), flags_(flags) {
    // Clicks pass through to whatever lies under the text.
    setAcceptedMouseButtons(Qt::NoButton);
}

void LabelItem::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    prepareGeometryChange();
    text_ = text;
    fit();
    update();
}

void LabelItem::setRect(const QRectF& rect) {
    if (rect == rect_) {
        return;
    }
    prepareGeometryChange();
    rect_ = rect;
    fit();
}

void LabelItem::setFont(const QFont& font) {
    prepareGeometryChange();
    font_ = font;
    fit();
    update();
}

void LabelItem::setRoom(double height) {
    if (height == room_) {
        return;
    }
    prepareGeometryChange();
    room_ = height;
    fit();
    update();
}

void LabelItem::fit() {
    // Starts again from the designed size, so that a shorter text can grow back.
    shown_ = font_;
    textRect_ = textRectIn(rect_, shown_, flags_, text_);
    if (room_ <= 0 || text_.isEmpty()) {
        return;
    }
    // A 20 pixel font shrinks to 15 at the least; a text still too tall then runs on past the
    // room. A font sized in points reports a pixelSize() of -1 and is not shrunk.
    const int smallest = std::max(1, qRound(font_.pixelSize() * kSmallestShare));
    while (shown_.pixelSize() > smallest && textRect_.bottom() > rect_.top() + room_) {
        shown_.setPixelSize(shown_.pixelSize() - 1);
        textRect_ = textRectIn(rect_, shown_, flags_, text_);
    }
}

// The box, and the text where it runs past the box.
QRectF LabelItem::boundingRect() const {
    return rect_.united(textRect_);
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setFont(shown_);
    painter->setPen(colour_);
    painter->drawText(rect_, flags_, text_);
}

} // namespace tesmira
