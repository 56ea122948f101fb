/*
 * Converts between calendar fields, day serials and milliseconds since 1970 by way of a whole day
 * number and a time of day in whole milliseconds. DayNumber and DateOfDayNumber do the calendar
 * work, and DateTimeOfDay joins a day and its milliseconds for both DateTimeOf and
 * DateTimeOfMilliseconds. Values are rounded to milliseconds before they are split into fields, so
 * a tiny error in a double can't show 11:59 for noon.
 */
#include "base/date_time.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace tesmira {
namespace {

using namespace std::chrono;

constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};

int floorMod(std::int64_t a, int m) {
    const auto r = static_cast<int>(a % m);
    return r < 0 ? r + m : r;
}

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Whole milliseconds of a time of day, in [0, 86 400 000).
std::int64_t dayMilliseconds(double fraction) {
    // Rounding comes before the modulo: 0.999999999 rounds to a full 86,400,000 ms and so becomes
    // 00:00, not hour 24.
    const auto ms = static_cast<std::int64_t>(std::llround(fraction * kMsPerDay));
    const std::int64_t r = ms % kMsPerDay;
    return r < 0 ? r + kMsPerDay : r;
}

} // namespace

// The month must be 1..12. A day past the end of its month counts on into the next: 30 February
// 2023 gives the number of 2 March.
int DayNumber(const CivilDate& date) {
    const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    return static_cast<int>((sys_days{ymd} - kEpoch).count());
}

CivilDate DateOfDayNumber(int dayNumber) {
    const year_month_day ymd{kEpoch + days{dayNumber}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Nothing is wrapped here; callers must bring ms into one day first, or the hour passes 23.
DateTime DateTimeOfDay(int dayNumber, std::int64_t ms) {
    const CivilDate date = DateOfDayNumber(dayNumber);
    DateTime t;
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    t.hour = static_cast<int>(ms / 3'600'000);
    t.minute = static_cast<int>(ms / 60'000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

std::int64_t MillisecondsSince1970(const DateTime& t) {
    const std::int64_t days = DayNumber(t.date()) - kUnixEpochDay;
    return days * kMsPerDay + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

DateTime DateTimeOfMilliseconds(std::int64_t ms) {
    // Rounding down keeps the time of day positive: -1 ms gives 1969-12-31 23:59:59.999.
    const std::int64_t days = floorDiv(ms, kMsPerDay);
    return DateTimeOfDay(static_cast<int>(days + kUnixEpochDay), ms - days * kMsPerDay);
}

double DaySerial(const DateTime& t) {
    const double ms = ((t.hour * 60.0 + t.minute) * 60.0 + t.second) * 1000.0 + t.millisecond;
    return DayNumber(t.date()) + ms / kMsPerDay;
}

DateTime DateTimeOf(double serial) {
    const double whole = std::floor(serial);
    auto ms = static_cast<std::int64_t>(std::llround((serial - whole) * kMsPerDay));
    auto dayNumber = static_cast<int>(whole);
    // The fraction can round up to a whole day: 36525.9999999999 becomes day 36526 at 00:00.
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        ++dayNumber;
    }
    return DateTimeOfDay(dayNumber, ms);
}

HourMinute HourMinuteOf(double fraction) {
    const std::int64_t ms = dayMilliseconds(fraction);
    return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60)};
}

int WeekdayIndex(int dayNumber) {
    // Day 0, 30 December 1899, was a Saturday.
    return floorMod(static_cast<std::int64_t>(dayNumber) + 6, 7);
}

// Day 0 was a Saturday, which is 5 when Monday is 0.
int MondayFirstWeekday(int dayNumber) {
    return floorMod(static_cast<std::int64_t>(dayNumber) + 5, 7);
}

std::string FormatHourMinute(double fraction) {
    const HourMinute hm = HourMinuteOf(fraction);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", hm.hour, hm.minute);
    return buf;
}

std::string FormatDate(const CivilDate& date) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", date.day, date.month, date.year);
    return buf;
}

std::string FormatClockTime(const DateTime& t) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

double UtcOffsetHours(const DateTime& local, const DateTime& utc) {
    DateTime l = local;
    DateTime u = utc;
    // The milliseconds are dropped so that two clock readings taken moments apart within one
    // second still give a whole offset.
    l.millisecond = 0;
    u.millisecond = 0;
    const double hours = (DaySerial(l) - DaySerial(u)) * 24.0;
    // Subtracting serials near 36526 leaves tiny binary errors; rounding restores an exact 5.5 for
    // a half-hour zone.
    return std::nearbyint(hours * 1e6) / 1e6;
}

} // namespace tesmira
