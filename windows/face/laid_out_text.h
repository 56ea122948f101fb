// A text laid out in a box once, measured and drawn from that one layout, with the places and
// pixels QPainter::drawText(rect, flags, text) gives it: that call lays the text out anew each
// time, and a label measured at each new second and then drawn would lay it out twice a second.
#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace tesmira {

class LaidOutText {
public:
    // flags: Qt::Alignment plus Qt::TextWordWrap where the text wraps.
    void layOut(const QRectF& rect, const QFont& font, int flags, const QString& text);

    // Where the text lies: QFontMetricsF(font).boundingRect(rect, flags, text).
    const QRectF& box() const { return box_; }

    // painter.drawText(rect, flags, text) in the font, with the painter's pen.
    void draw(QPainter& painter) const;

private:
    // Whether draw() can draw the kept layout: other alignments place their lines by means Qt
    // keeps to itself.
    bool drawsKeptLayout(const QPainter& painter) const;

    QRectF rect_;
    QFont font_;
    int flags_ = 0;
    QString text_;
    QTextLayout layout_;
    bool kept_ = false; // text, font and flags are ones the kept layout draws as drawText does
    double width_ = 0;  // of the widest line
    double height_ = 0; // of the lines, with the leading between them
    double aboveLastLine_ = 0; // the bottom of the line before the last
    QRectF box_;
};

} // namespace tesmira
