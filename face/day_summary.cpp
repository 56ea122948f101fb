/*
 * Turns sunrise and sunset, held as fractions of a day, into the finished Russian lines of the
 * summary. SummariseDay builds the heading and the date from the day number alone and hands the
 * solar data to body, which returns a single polar line or joins the lines made by timeLine and
 * lengthLine.
 */
#include "day_summary.h"

#include "base/date_time.h"
#include "text_tables.h"

#include <cmath>
#include <cstdio>

namespace tesmira {
namespace {

// Added before the seconds are dropped, so that times and lengths round to the nearest minute.
constexpr double kHalfMinute = 30.0 / 86400.0;

std::string timeLine(const char* format, double f) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, FormatHourMinute(f + kHalfMinute).c_str());
    return buf;
}

std::string lengthLine(const char* format, double length) {
    const HourMinute hm = HourMinuteOf(length + kHalfMinute);
    char buf[96];
    std::snprintf(buf, sizeof buf, format, hm.hour, hm.minute);
    return buf;
}

std::string body(const SolarDay& day) {
    // Polar night is taken out first, so that any other negative status can be read as polar day.
    if (day.status == PolarNight) {
        return "Полярная ночь";
    }
    if (day.status < 0) {
        return "Полярный день";
    }
    const double r = day.sunrise;
    const double s = day.sunset;
    // Noon is midway between sunrise and sunset: 0.25 and 0.75 give 0.5, and midnight, half a day
    // on, 1.0.
    return timeLine("Восход: %s\r\n", r) + timeLine("Заход: %s\r\n\r\n", s) +
           timeLine("Полдень: %s\r\n", (r + s) / 2) +
           timeLine("Полночь: %s\r\n\r\n", (r + s) / 2 + 0.5) +
           lengthLine("Долгота дня: %d ч %d мин\r\n", s - r) +
           lengthLine("Долгота ночи: %d ч %d мин", std::abs(1 - (s - r)));
}

} // namespace

DaySummary SummariseDay(int dayNumber, const SolarDay& day) {
    const CivilDate date = DateOfDayNumber(dayNumber);
    char line[96];
    std::snprintf(line, sizeof line, "%d %s %d года", date.day,
                  MonthNameGenitive(date.month).c_str(), date.year);
    return {WeekdayNames[static_cast<size_t>(WeekdayIndex(dayNumber))], line, body(day)};
}

} // namespace tesmira
