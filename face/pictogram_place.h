// Where a sector's pictogram goes and how large it is drawn. Pure functions, degrees in the
// dial's convention: clockwise from 3 o'clock, y down.
#pragma once

#include <optional>

namespace tesmira {

// The largest and the smallest side of a pictogram, pixels; a wedge too narrow for the smallest
// shows none.
constexpr double kPictogramSize = 36;
constexpr double kSmallestPictogram = 20;

struct PictogramPlace {
    double left, top, size; // in the sector's own square, pixels
};

// The pictogram of a wedge from startAngle to endAngle drawn in a width x height square: centred
// at three quarters of the radius on the bisector, as large as fits wholly inside the wedge (so
// that the pictures of neighbouring wedges never overlap), at most kPictogramSize, whole pixels.
// None when less than kSmallestPictogram fits.
std::optional<PictogramPlace> PictogramRect(double startAngle, double endAngle, double width,
                                            double height);

// Frame of the mode's strip that sector i shows: its period's, on the period's first sector only.
std::optional<int> PictogramFrame(int sector, int mode);

} // namespace tesmira
