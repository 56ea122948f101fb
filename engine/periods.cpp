/*
 * Derives the indexes by which texts are looked up from a day number, a period and a mode, and
 * turns the view selector's value into a mode. The mode's row decides which of the computed
 * indexes the day rows and notes read.
 */
#include "periods.h"

#include "base/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tesmira {

namespace {

// The % operator keeps the dividend's sign: for period 2 and day animal 5, -3 % 12 is -3, which
// becomes officer 9.
int floorMod(std::int64_t a, int m) {
    const auto r = static_cast<int>(a % m);
    return r < 0 ? r + m : r;
}

} // namespace

int DayAnimal(int dayNumber) {
    return floorMod(static_cast<std::int64_t>(dayNumber) + 8, 12);
}

int OfficerIndex(int h, int d) {
    return floorMod(static_cast<std::int64_t>(h) - d, 12);
}

CurrentPeriods CurrentPeriodsOf(int mode, int period, int dayNumber) {
    const int animal = DayAnimal(dayNumber);
    return {mode, period, WeekdayIndex(dayNumber), animal, OfficerIndex(period, animal)};
}

int DayIndex(const CurrentPeriods& p) {
    switch (ModeOf(p.mode).day) {
    case DayLore::Weekday:
        return p.weekday;
    case DayLore::DayAnimal:
        return p.dayAnimal;
    case DayLore::None:
        break;
    }
    return -1;
}

int NoteIndex(const CurrentPeriods& p) {
    return ModeOf(p.mode).officerNotes ? p.officer : p.period;
}

int ModeFromSelector(double value) {
    // Written as a negated comparison so that NaN also gives mode 0 and never reaches the integer
    // conversion.
    if (!(value >= 0)) {
        return 0;
    }
    return std::min(static_cast<int>(std::trunc(value + 0.5)), kModeCount - 1);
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
