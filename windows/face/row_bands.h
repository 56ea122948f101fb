// Qt 6.4's raster engine shares every fill of 96 rows or more out among the threads of the global
// thread pool. For the small repaints of a clock, waking those threads costs far more than the
// fill: painting in bands of fewer rows keeps each fill on the painting thread.
#pragma once

#include <QRect>
#include <vector>

namespace tesmira {

// The tallest band Qt fills on the painting thread.
inline constexpr int kRowsFilledInPlace = 95;

// `area` cut top to bottom into bands of at most `rows` rows; nothing for an empty area.
std::vector<QRect> RowBands(const QRect& area, int rows = kRowsFilledInPlace);

} // namespace tesmira
