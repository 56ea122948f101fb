/*
 * Draws a group box by hand: a pure function works out the frame and caption rectangles from the
 * widget's size and font, and the paint handler draws them. The caption's rectangle is cut out of
 * the clip while the frame is drawn, so the line breaks there and the background stays as it is
 * under the text.
 */
#include "windows/settings/group_frame.h"

#include <QPainter>
#include <QPainterPath>

namespace tesmira {
namespace {

constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 3;
constexpr qreal kCornerRadius = 3;

} // namespace

GroupFrameGeometry LayOutGroupFrame(QSize size, int fontHeight, int captionWidth) {
    GroupFrameGeometry g;
    // Integer division keeps this a whole number, so the 0.5 added below lands on a pixel centre:
    // a font height of 15 gives 7 and a frame top of 7.5.
    const qreal top = fontHeight / 2;
    g.frame = QRectF(0.5, top + 0.5, size.width() - 1.0, size.height() - top - 1.0);
    if (captionWidth > 0) {
        g.caption = QRect(kCaptionIndent, 0, captionWidth + 2 * kCaptionPadding, fontHeight);
    }
    return g;
}

GroupFrame::GroupFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void GroupFrame::paintEvent(QPaintEvent*) {
    const QFontMetrics metrics = fontMetrics();
    const GroupFrameGeometry g = LayOutGroupFrame(
        size(), metrics.height(), title().isEmpty() ? 0 : metrics.horizontalAdvance(title()));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!g.caption.isEmpty()) {
        QPainterPath outside;
        outside.addRect(rect());
        QPainterPath gap;
        gap.addRect(g.caption);
        painter.setClipPath(outside.subtracted(gap));
    }
    painter.setPen(QPen(palette().color(QPalette::Light), 1));
    painter.drawRoundedRect(g.frame, kCornerRadius, kCornerRadius);
    // The caption lies in the very gap that was cut out, so it shows only with the clip off.
    painter.setClipping(false);
    if (!g.caption.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::WindowText));
        painter.drawText(g.caption, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
}

} // namespace tesmira
