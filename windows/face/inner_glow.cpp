/*
 * Cuts the picture's shape out of a sheet of the glow colour, blurs the sheet so that it spills
 * into the shape, then trims the spill to the shape and lays it over the picture.
 */
#include "windows/face/inner_glow.h"

#include "windows/face/shadow_effect.h"

#include <QPainter>
#include <cmath>

namespace tesmira {

QImage InnerGlow(const QImage& picture, const QColor& colour, double radius, double opacity) {
    QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal dpr = pixels.devicePixelRatio();
    // With a ratio of 1, the drawing positions below count pixels; the picture's own ratio is put
    // back at the end.
    pixels.setDevicePixelRatio(1);
    // The outside of the shape, with a margin all round so the edges of the picture count as
    // outside too.
    const int margin = static_cast<int>(std::ceil(radius)) * 2;
    QImage outside(pixels.width() + 2 * margin, pixels.height() + 2 * margin,
                   QImage::Format_ARGB32_Premultiplied);
    outside.fill(colour);
    {
        QPainter p(&outside);
        // Opaque picture pixels clear the sheet; half-transparent ones leave half its colour.
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(margin, margin, pixels);
    }
    QImage glow = DropShadow(outside, QPointF(0, 0), radius, colour)
                      .copy(margin, margin, pixels.width(), pixels.height());
    {
        QPainter p(&glow);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, pixels);
    }
    {
        // Done last, since both masks above use the picture without its glow.
        QPainter p(&pixels);
        p.setOpacity(opacity);
        p.drawImage(0, 0, glow);
    }
    pixels.setDevicePixelRatio(dpr);
    return pixels;
}

} // namespace tesmira
