#include "tasks/task_date.h"

#include "base/date_time.h"

#include <cmath>
#include <cstdint>

namespace tesmira {

namespace {

constexpr double kFirstSerial = -693593.0; // 0001-01-01 00:00
constexpr double kEndSerial = 2958466.0;   // 10000-01-01 00:00

} // namespace

std::optional<DateTime> TaskDateTime(double serial) {
    if (!(serial >= kFirstSerial && serial < kEndSerial)) {
        return std::nullopt;
    }
    // Half-to-even rounding to milliseconds; the whole days are cut towards zero and the
    // time is the distance from that day's start, whichever side of 1899-12-30 it lies.
    const auto ms = static_cast<std::int64_t>(std::nearbyint(serial * kMsPerDay));
    const std::int64_t days = ms / kMsPerDay;
    const std::int64_t time = (ms < 0 ? -ms : ms) % kMsPerDay;
    if (days >= static_cast<std::int64_t>(kEndSerial)) {
        return std::nullopt;
    }
    return DateTimeOfDay(static_cast<int>(days), time);
}

int TaskWeekday(const DateTime& t) {
    return MondayFirstWeekday(DayNumber(t.date()));
}

double TaskSerial(int year, int month, int day, int hour, int minute) {
    const auto days = static_cast<double>(DayNumber({year, month, day}));
    const double time = (hour * 60 + minute) / 1440.0;
    return days < 0 ? days - time : days + time;
}

} // namespace tesmira
