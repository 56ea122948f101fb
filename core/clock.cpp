#include "core/clock.h"

#include "engine/day_serial.h"

namespace tesmira {

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

} // namespace

// 1970-01-01 as a day number (days since 1899-12-30).
constexpr std::int64_t UnixEpochDay = 25569;

std::int64_t DaysFromCivil(int year, int month, int day) {
    return DayNumber({year, month, day}) - UnixEpochDay;
}

LocalDateTime CivilFromMilliseconds(std::int64_t ms) {
    const std::int64_t days = FloorDiv(ms, MsPerDay);
    const std::int64_t rest = ms - days * MsPerDay;
    const CivilDate date = DateOfDayNumber(static_cast<int>(days + UnixEpochDay));
    LocalDateTime t;
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    t.hour = static_cast<int>(rest / 3'600'000);
    t.minute = static_cast<int>(rest / 60'000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    t.weekday = WeekdayIndex(static_cast<int>(days + UnixEpochDay));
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
