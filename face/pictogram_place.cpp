#include "windows/face/sector_geometry.h"

#include "engine/modes.h"

#include <cmath>

namespace tesmira {

std::optional<PictogramPlace> PictogramRect(double startAngle, double endAngle, double width,
                                            double height) {
    if (std::fabs(endAngle - startAngle) < 10) {
        return std::nullopt;
    }
    constexpr double kPi = 3.14159265358979323846;
    const double a = (360 - (startAngle + endAngle) / 2) * kPi / 180;
    const double r = width / 2 * 0.75;
    const double x = width / 2 + std::cos(a) * r;
    const double y = height / 2 - std::sin(a) * r;
    return PictogramPlace{x - kPictogramSize / 2, y - kPictogramSize / 2, kPictogramSize};
}

std::optional<int> PictogramFrame(int sector, int mode) {
    if (!OpensPeriod(mode, sector)) {
        return std::nullopt;
    }
    return PeriodOfSector(mode, sector);
}

} // namespace tesmira
