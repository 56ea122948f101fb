#include "windows/face/opaque_region.h"

#include <QImage>
#include <cmath>

namespace tesmira {
namespace {

// True when the pixels [x0, x1) x [y0, y1) are all opaque.
bool opaque(const QImage& image, int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = x0; x < x1; ++x) {
            if (qAlpha(row[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// A point covers the pixels from floor(p * ratio) to ceil((p + 1) * ratio): at a fractional
// ratio a pixel can lie under two points, and both need it opaque.
QRegion OpaqueRegion(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = picture.devicePixelRatio();
    const int width = static_cast<int>(image.width() / ratio);
    const int height = static_cast<int>(image.height() / ratio);
    const auto first = [ratio](int p) { return static_cast<int>(std::floor(p * ratio)); };
    const auto end = [ratio, &image](int p, int limit) {
        return std::min(limit, static_cast<int>(std::ceil((p + 1) * ratio)));
    };
    QRegion region;
    for (int y = 0; y < height; ++y) {
        const int y0 = first(y);
        const int y1 = end(y, image.height());
        int run = -1;
        for (int x = 0; x <= width; ++x) {
            const bool covered =
                x < width && opaque(image, first(x), end(x, image.width()), y0, y1);
            if (covered && run < 0) {
                run = x;
            } else if (!covered && run >= 0) {
                region += QRect(run, y, x - run, 1);
                run = -1;
            }
        }
    }
    return region;
}

} // namespace tesmira
