// Where a sector's pictogram goes. Pure functions, degrees in the dial's convention:
// clockwise from 3 o'clock, y down.
#pragma once

#include <optional>

namespace tesmira {

// The side of a sector's pictogram, pixels.
constexpr double kPictogramSize = 36;

struct PictogramPlace {
    double left, top, size; // in the sector's own square, pixels
};

// The 36 px pictogram of a wedge from startAngle to endAngle drawn in a width x height square:
// centred at three quarters of the radius on the bisector. None for a wedge under 10 degrees.
std::optional<PictogramPlace> PictogramRect(double startAngle, double endAngle, double width,
                                            double height);

// Frame of the mode's strip that sector i shows: its period's, on the period's first sector only.
std::optional<int> PictogramFrame(int sector, int mode);

} // namespace tesmira
