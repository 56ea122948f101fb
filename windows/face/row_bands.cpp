/*
 * Cuts a rectangle into full-width bands from the top down, the last one holding whatever rows are
 * left.
 */
#include "windows/face/row_bands.h"

#include <algorithm>

namespace tesmira {

std::vector<QRect> RowBands(const QRect& area, int rows) {
    std::vector<QRect> bands;
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        // With 200 rows and bands of 95 the heights are 95, 95 and 10; bottom() is the last row
        // itself, hence the + 1.
        bands.emplace_back(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
    }
    return bands;
}

} // namespace tesmira
