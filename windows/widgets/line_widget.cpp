#include "windows/widgets/line_widget.h"

#include <QPainter>

namespace tesmira {

LineWidget::LineWidget(QColor colour, double thickness, Qt::PenCapStyle cap, QWidget* parent)
    : QWidget(parent), colour_(colour), thickness_(thickness), cap_(cap) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour_, thickness_);
    pen.setCapStyle(cap_);
    painter.setPen(pen);
    // Round caps reach half the thickness past the ends: keep them inside the box.
    const double y = thickness_ / 2;
    const double inset = cap_ == Qt::RoundCap ? y : 0;
    painter.drawLine(QPointF(inset, y), QPointF(width() - inset, y));
}

} // namespace tesmira
