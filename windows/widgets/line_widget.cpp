#include "windows/widgets/line_widget.h"

#include <QPainter>

namespace tesmira {

LineWidget::LineWidget(QColor colour, double thickness, Qt::PenCapStyle cap, QWidget* parent)
    : QWidget(parent), FColour(colour), FThickness(thickness), FCap(cap) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(FColour, FThickness);
    pen.setCapStyle(FCap);
    painter.setPen(pen);
    // Round caps reach half the thickness past the ends: keep them inside the box.
    const double y = FThickness / 2;
    const double inset = FCap == Qt::RoundCap ? y : 0;
    painter.drawLine(QPointF(inset, y), QPointF(width() - inset, y));
}

} // namespace tesmira
