#include "face/pictogram_place.h"

#include "engine/modes.h"

#include <algorithm>
#include <cmath>

namespace tesmira {
namespace {

constexpr double kPi = 3.14159265358979323846;

double radians(double degrees) {
    return degrees * kPi / 180;
}

// The side of the largest upright square centred `distance` from the apex on the bisector of a
// wedge `halfAngle` wide on each side, which stays on the inner side of the edge at `edgeAngle`:
// the square's reach across the edge, side / 2 x (|sin| + |cos|) of the edge's angle, must not
// pass the centre's distance from the edge.
double sideWithin(double distance, double halfAngle, double edgeAngle) {
    const double reach = std::fabs(std::sin(edgeAngle)) + std::fabs(std::cos(edgeAngle));
    return 2 * distance * std::sin(halfAngle) / reach;
}

} // namespace

std::optional<PictogramPlace> PictogramRect(double startAngle, double endAngle, double width,
                                            double height) {
    const double middle = radians((startAngle + endAngle) / 2);
    const double halfAngle = radians(std::fabs(endAngle - startAngle) / 2);
    const double distance = width / 2 * 0.75;
    double size = kPictogramSize;
    // A wedge of half a turn or more holds the largest picture.
    if (halfAngle < kPi / 2) {
        size = std::min({size, sideWithin(distance, halfAngle, radians(startAngle)),
                         sideWithin(distance, halfAngle, radians(endAngle))});
    }
    size = std::floor(size);
    if (size < kSmallestPictogram) {
        return std::nullopt;
    }
    const double x = width / 2 + std::cos(middle) * distance;
    const double y = height / 2 + std::sin(middle) * distance;
    return PictogramPlace{x - size / 2, y - size / 2, size};
}

std::optional<int> PictogramFrame(int sector, int mode) {
    if (!OpensPeriod(mode, sector)) {
        return std::nullopt;
    }
    return PeriodOfSector(mode, sector);
}

} // namespace tesmira
