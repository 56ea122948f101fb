#include "periods.h"

#include "day_serial.h"

#include <algorithm>
#include <cmath>

namespace tesmira {

CurrentPeriods CurrentPeriodsOf(int v, int k, int dayNumber) {
    const int d = DayAnimal(dayNumber);
    return {v, k, WeekdayIndex(dayNumber), d, OfficerIndex(k, d)};
}

int ModeFromSelector(double value) {
    if (!(value >= 0)) {
        return 0;
    }
    return std::min(static_cast<int>(std::trunc(value + 0.5)), 2);
}

double SnapViewValue(double value) {
    if (value <= 0.75) {
        return 0;
    }
    if (value < 1.25) {
        return 1;
    }
    return 2;
}

} // namespace tesmira
