#include "windows/face/laid_out_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>
#include <algorithm>
#include <cmath>

namespace tesmira {
namespace {

// The flags whose layout drawText makes with public means alone.
constexpr int kKeptFlags = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter |
                           Qt::AlignBottom | Qt::TextWordWrap;

// As drawText reads a text: a carriage return or a tab is a space, a new line begins a line.
QString asLaidOut(const QString& text) {
    QString s = text;
    for (QChar& c : s) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\t')) {
            c = QLatin1Char(' ');
        } else if (c == QLatin1Char('\n')) {
            c = QChar::LineSeparator;
        }
    }
    return s;
}

// A text with no character written from right to left reads left to right whichever direction
// the painter takes from the application (drawText lays it out in the painter's, measures it in
// left to right).
bool leftToRightOnly(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirFSI:
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace

void LaidOutText::layOut(const QRectF& rect, const QFont& font, int flags, const QString& text) {
    rect_ = rect;
    font_ = font;
    flags_ = flags;
    text_ = text;
    kept_ = (flags & ~kKeptFlags) == 0 && !font.underline() && !font.overline() &&
            !font.strikeOut() && !text.contains(QChar(0x9c)) && leftToRightOnly(text);
    layout_.clearLayout();
    if (!kept_) {
        box_ = QFontMetricsF(font).boundingRect(rect, flags, text);
        return;
    }
    const QFontMetricsF metrics(font);
    width_ = 0;
    height_ = metrics.height();
    if (!text.isEmpty()) {
        QTextOption option;
        option.setAlignment(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        layout_.setFont(font);
        layout_.setText(asLaidOut(text));
        layout_.setTextOption(option);
        layout_.setCacheEnabled(true);
        const double lineWidth =
            (flags & Qt::TextWordWrap) ? std::max(0.0, rect.width()) : double(0x01000000);
        const double leading = metrics.leading();
        height_ = -leading;
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            aboveLastLine_ = height_;
            line.setLineWidth(lineWidth);
            // Each line begins on a whole pixel; its own height is not rounded.
            height_ = std::ceil(height_ + leading);
            line.setPosition(QPointF(0, height_));
            height_ += line.ascent() + line.descent();
            width_ = std::max(width_, line.naturalTextWidth());
        }
        layout_.endLayout();
    }
    const double left = (flags & Qt::AlignHCenter) ? (rect.width() - width_) / 2 : 0;
    const double top = (flags & Qt::AlignBottom)    ? rect.height() - height_
                       : (flags & Qt::AlignVCenter) ? (rect.height() - height_) / 2
                                                    : 0;
    box_ = QRectF(rect.x() + left, rect.y() + top, width_, height_);
}

// drawText lays out no more lines once they fill the box; the lines it leaves out would change
// where the ones it draws stand.
bool LaidOutText::drawsKeptLayout(const QPainter& painter) const {
    return kept_ && painter.layoutDirection() != Qt::RightToLeft &&
           (layout_.lineCount() < 2 || aboveLastLine_ < rect_.height());
}

void LaidOutText::draw(QPainter& painter) const {
    if (!drawsKeptLayout(painter)) {
        painter.setFont(font_);
        painter.drawText(rect_, flags_, text_);
        return;
    }
    if (text_.isEmpty() || painter.pen().style() == Qt::NoPen) {
        return;
    }
    const bool overflows = !rect_.contains(box_);
    if (overflows) {
        painter.save();
        painter.setClipRect(rect_, Qt::IntersectClip);
    }
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        const double left =
            (flags_ & Qt::AlignHCenter) ? (rect_.width() - line.horizontalAdvance()) / 2 : 0;
        line.draw(&painter, QPointF(rect_.left() + left, box_.top()));
    }
    if (overflows) {
        painter.restore();
    }
}

} // namespace tesmira
