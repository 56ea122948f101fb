/*
 * Keeps an instant as UTC milliseconds plus a UTC offset and turns it into local calendar fields
 * on request. Set reads local fields, converts them through DaysFromCivil and subtracts the
 * offset; Local adds the offset back and splits the sum with CivilFromMilliseconds. The two
 * conversions are inverses, and both divide with FloorDiv so that times before 1970 work too.
 */
#include "app/clock.h"

namespace tesmira {

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;

// Plain division rounds towards zero. Rounding down puts -1 ms in day -1 with 86,399,999 ms left,
// not in day 0 with a negative rest.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

// Howard Hinnant's days_from_civil.
std::int64_t DaysFromCivil(int year, int month, int day) {
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = FloorDiv(y, 400);
    std::int64_t yoe = y - era * 400;
    // March counts as 0 and February as 11, so a leap day comes last and shifts no other month.
    std::int64_t mp = (month + 9) % 12;
    std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

LocalDateTime CivilFromMilliseconds(std::int64_t ms) {
    std::int64_t days = FloorDiv(ms, MsPerDay);
    std::int64_t rest = ms - days * MsPerDay;
    std::int64_t z = days + 719468;
    std::int64_t era = FloorDiv(z, 146097);
    std::int64_t doe = z - era * 146097;
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(rest / 3'600'000);
    t.minute = static_cast<int>(rest / 60'000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    // days % 7 lies in -6..6, so adding 11 keeps it positive; day 0 gives 4, with Sunday as 0.
    t.weekday = static_cast<int>(((days % 7) + 11) % 7); // 1970-01-01 was a Thursday
    return t;
}

void SettableClock::Set(const LocalDateTime& local, int utcOffsetSeconds) {
    std::int64_t localMs = DaysFromCivil(local.year, local.month, local.day) * MsPerDay +
                           ((local.hour * 60LL + local.minute) * 60 + local.second) * 1000 +
                           local.millisecond;
    FOffset = utcOffsetSeconds;
    FUtcMs = localMs - utcOffsetSeconds * 1000LL;
}

LocalDateTime SettableClock::Local() const {
    return CivilFromMilliseconds(FUtcMs + FOffset * 1000LL);
}

std::int64_t SettableClock::SecondsSince1970() const {
    return FloorDiv(FUtcMs, 1000);
}

} // namespace tesmira
