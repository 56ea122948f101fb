/*
 * Fills a band's rectangles into a bitmap one after another, each with a vertical gradient between
 * two colours.
 */
#include "windows/face/sky_painter.h"

#include <QLinearGradient>
#include <QPainter>

namespace tesmira {

void PaintSky(QImage& sky, const SkyBand& band) {
    QPainter p(&sky);
    // Source mode replaces pixels, alpha included, so a later fill overwrites an earlier one
    // instead of blending with it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < band.count; ++i) {
        const GradientFill& f = band.fills[i];
        const QRectF r(QPointF(f.rect.left, f.rect.top), QPointF(f.rect.right, f.rect.bottom));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(f.offset0, QColor::fromRgba(f.colour0));
        g.setColorAt(f.offset1, QColor::fromRgba(f.colour1));
        p.fillRect(r, g);
    }
}

} // namespace tesmira
