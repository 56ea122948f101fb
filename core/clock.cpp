/*
 * Keeps the instant in UTC and adds the offset only when local time is read.
 */
#include "core/clock.h"

namespace tesmira {

void SettableClock::set(const DateTime& local, int utcOffsetSeconds) {
    offset_ = utcOffsetSeconds;
    utcMs_ = MillisecondsSince1970(local) - utcOffsetSeconds * 1000LL;
}

DateTime SettableClock::local() const {
    return DateTimeOfMilliseconds(utcMs_ + offset_ * 1000LL);
}

// Rounded down also before 1970.
std::int64_t SettableClock::secondsSince1970() const {
    // Division truncates toward zero, so -1 ms gives 0 and needs the extra -1.
    return utcMs_ / 1000 - (utcMs_ % 1000 < 0 ? 1 : 0);
}

int Today(const Clock& clock) {
    return DayNumber(clock.local().date());
}

} // namespace tesmira
