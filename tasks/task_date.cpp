#include "tasks/task_date.h"

#include "engine/day_serial.h"

#include <cmath>
#include <cstdint>

namespace tesmira {

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;
constexpr double FirstSerial = -693593.0; // 0001-01-01 00:00
constexpr double EndSerial = 2958466.0;   // 10000-01-01 00:00

} // namespace

std::optional<TaskStamp> StampOfSerial(double serial) {
    if (!(serial >= FirstSerial && serial < EndSerial)) {
        return std::nullopt;
    }
    // Half-to-even rounding to milliseconds; the whole days are cut towards zero and the
    // time is the distance from that day's start, whichever side of 1899-12-30 it lies.
    const auto ms = static_cast<std::int64_t>(std::nearbyint(serial * MsPerDay));
    const std::int64_t days = ms / MsPerDay;
    const std::int64_t time = (ms < 0 ? -ms : ms) % MsPerDay;
    if (days >= static_cast<std::int64_t>(EndSerial)) {
        return std::nullopt;
    }
    const CivilDate date = DateOfDayNumber(static_cast<int>(days));
    TaskStamp stamp;
    stamp.year = date.year;
    stamp.month = date.month;
    stamp.day = date.day;
    stamp.weekday = static_cast<int>(((days + 5) % 7 + 7) % 7);
    stamp.hour = static_cast<int>(time / 3'600'000);
    stamp.minute = static_cast<int>(time / 60'000 % 60);
    return stamp;
}

double TaskSerial(int year, int month, int day, int hour, int minute) {
    const auto days = static_cast<double>(DayNumber({year, month, day}));
    const double time = (hour * 60 + minute) / 1440.0;
    return days < 0 ? days - time : days + time;
}

} // namespace tesmira
