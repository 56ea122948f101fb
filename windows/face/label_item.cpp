#include "windows/face/label_item.h"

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
    setAcceptedMouseButtons(Qt::NoButton);
}

void LabelItem::setText(const QString& text) {
    if (text != text_) {
        apply(rect_, font_, room_, text);
    }
}

void LabelItem::setRect(const QRectF& rect) {
    if (rect != rect_) {
        apply(rect, font_, room_, text_);
    }
}

void LabelItem::setFont(const QFont& font) {
    apply(rect_, font, room_, text_);
}

void LabelItem::setRoom(double height) {
    if (height != room_) {
        apply(rect_, font_, height, text_);
    }
}

// Fits the text and tells the scene of a new extent only when there is one: a second's new time
// must not make the scene re-index the label.
void LabelItem::apply(const QRectF& rect, const QFont& font, double room, const QString& text) {
    QFont shown = font;
    QRectF textRect = textRectIn(rect, shown, flags_, text);
    if (room > 0 && !text.isEmpty()) {
        const int smallest = std::max(1, qRound(font.pixelSize() * kSmallestShare));
        while (shown.pixelSize() > smallest && textRect.bottom() > rect.top() + room) {
            shown.setPixelSize(shown.pixelSize() - 1);
            textRect = textRectIn(rect, shown, flags_, text);
        }
    }
    if (rect.united(textRect) != boundingRect()) {
        prepareGeometryChange();
    }
    rect_ = rect;
    font_ = font;
    room_ = room;
    text_ = text;
    shown_ = shown;
    textRect_ = textRect;
    update();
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
