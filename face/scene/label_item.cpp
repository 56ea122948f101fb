#include "label_item.h"

#include <QPainter>

namespace tesmira {

LabelItem::LabelItem(const QRectF& rect, const QFont& font, const QColor& colour, int flags,
                     QGraphicsItem* parent)
    : QGraphicsItem(parent), rect_(rect), font_(font), colour_(colour), flags_(flags) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void LabelItem::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    update();
}

void LabelItem::setRect(const QRectF& rect) {
    if (rect == rect_) {
        return;
    }
    prepareGeometryChange();
    rect_ = rect;
}

void LabelItem::setFont(const QFont& font) {
    font_ = font;
    update();
}

void LabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setFont(font_);
    painter->setPen(colour_);
    painter->drawText(rect_, flags_, text_);
}

} // namespace tesmira
