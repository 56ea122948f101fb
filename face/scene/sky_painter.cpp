/*
 * Fills the bitmap with one colour for a polar day or night, otherwise with a day part above the
 * chord and a night part below it, both orange where they meet.
 */
#include "sky_painter.h"

#include <QLinearGradient>
#include <QPainter>

namespace tesmira {
namespace {

constexpr QRgb kDayCream = 0xFFFFF0C8;
constexpr QRgb kHorizonOrange = 0xFFF46521;
constexpr QRgb kNightBlue = 0xFF464671;

// Two-point gradient from the rectangle's top to its bottom.
void fill(QPainter& p, const QRectF& r, QRgb first, double firstAt, QRgb second, double secondAt) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(firstAt, QColor::fromRgba(first));
    g.setColorAt(secondAt, QColor::fromRgba(second));
    p.fillRect(r, g);
}

} // namespace

void PaintSky(QImage& sky, int status, double chordHeight) {
    const double w = sky.width(), h = sky.height();
    QPainter p(&sky);
    // Replaces the bitmap's earlier pixels, alpha included, instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (status == -1) {
        fill(p, {0, 0, w, h}, kNightBlue, 0, kNightBlue, 1);
    } else if (status == -2) {
        fill(p, {0, 0, w, h}, kDayCream, 0, kDayCream, 1);
    } else {
        // With a height of 200 and a chord at 80 the night runs from 120 to 200 and is fully blue
        // from 152; the day is cream down to about 73 and orange at 121.
        fill(p, QRectF(QPointF(0, h - chordHeight), QPointF(w, h)), kHorizonOrange, 0, kNightBlue,
             0.4);
        // The day part overlaps the night part by one pixel.
        fill(p, QRectF(QPointF(0, 0), QPointF(w, h - chordHeight + 1)), kDayCream, 0.6,
             kHorizonOrange, 1);
    }
}

} // namespace tesmira
