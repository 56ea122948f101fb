#include "tasks/task_date.h"

#include <cmath>
#include <cstdint>

namespace tesmira {

namespace {

constexpr std::int64_t MsPerDay = 86'400'000;
constexpr double FirstSerial = -693593.0;       // 0001-01-01 00:00
constexpr double EndSerial = 2958466.0;         // 10000-01-01 00:00
constexpr std::int64_t UnixEpochSerial = 25569; // 1970-01-01

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, TaskStamp& out) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    out.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(yoe + era * 400 + (out.month <= 2));
}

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
    TaskStamp stamp;
    CivilFromDays(days - UnixEpochSerial, stamp);
    stamp.weekday = static_cast<int>(((days + 5) % 7 + 7) % 7);
    stamp.hour = static_cast<int>(time / 3'600'000);
    stamp.minute = static_cast<int>(time / 60'000 % 60);
    return stamp;
}

double TaskSerial(int year, int month, int day, int hour, int minute) {
    const auto days = static_cast<double>(DaysFromCivil(year, month, day) + UnixEpochSerial);
    const double time = (hour * 60 + minute) / 1440.0;
    return days < 0 ? days - time : days + time;
}

} // namespace tesmira
