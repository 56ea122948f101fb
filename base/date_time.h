// The program's one date and time type, with its calendar: day numbers and day serials, weekdays,
// milliseconds since 1970, and the text forms of dates and times. A day serial is a local date
// and time held in a double: whole days since 30 December 1899 plus the time of day as a fraction
// of a day (1 January 2000 00:00 is 36526.0, 0.5 is noon).
#pragma once

#include <cstdint>
#include <string>

namespace tesmira {

inline constexpr std::int64_t kMsPerDay = 86'400'000;

struct CivilDate {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30;   // 1..31

    bool operator==(const CivilDate&) const = default;
};

// A date and time of day, local or UTC as the reader says.
struct DateTime {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30;   // 1..31
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    CivilDate date() const { return {year, month, day}; }
    bool operator==(const DateTime&) const = default;
};

struct HourMinute {
    int hour = 0;   // 0..23
    int minute = 0; // 0..59

    bool operator==(const HourMinute&) const = default;
};

// Whole days from 30 December 1899 to the date (proleptic Gregorian calendar).
int DayNumber(const CivilDate& date);
CivilDate DateOfDayNumber(int dayNumber);

// The day number of 1 January 1970.
inline constexpr int kUnixEpochDay = 25569;

// The date of a day number at a time of day given in whole milliseconds, 0 .. 86 399 999.
DateTime DateTimeOfDay(int dayNumber, std::int64_t millisecondOfDay);

// Milliseconds since 1970-01-01 00:00 of a date and time read as UTC, and back.
std::int64_t MillisecondsSince1970(const DateTime& t);
DateTime DateTimeOfMilliseconds(std::int64_t millisecondsSince1970);

double DaySerial(const DateTime& t);
// The date is the floor of the serial, the time is taken after rounding to whole milliseconds.
DateTime DateTimeOf(double serial);

// Hour and minute of a time of day: f x 86 400 000 rounded to whole milliseconds, taken modulo
// one day, seconds dropped. A value of a day or more, or below zero, gives its time of day.
HourMinute HourMinuteOf(double fraction);

// Weekday index, 0 = Sunday ... 6 = Saturday.
int WeekdayIndex(int dayNumber);
// Weekday index from Monday, 0 = Monday ... 6 = Sunday (the tasks' weekdays).
int MondayFirstWeekday(int dayNumber);

// "hh:nn": two-digit hour and minute of a time of day, seconds dropped.
std::string FormatHourMinute(double fraction);
// "dd.mm.yyyy".
std::string FormatDate(const CivilDate& date);
// "hh:nn:ss".
std::string FormatClockTime(const DateTime& t);

// Local time minus UTC in hours, both read to the second: (local - UTC) x 24 rounded to six
// decimals, ties to even.
double UtcOffsetHours(const DateTime& local, const DateTime& utc);

} // namespace tesmira
