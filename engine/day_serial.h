// Day serials and calendar helpers. A day serial is a local date and time held in a double:
// whole days since 30 December 1899 plus the time of day as a fraction of a day
// (1 January 2000 00:00 is 36526.0, 0.5 is noon).
#pragma once

#include <string>

namespace tesmira {

struct CivilDate {
    int year = 1899;
    int month = 12; // 1..12
    int day = 30;   // 1..31

    bool operator==(const CivilDate&) const = default;
};

struct DateTime {
    CivilDate date;
    int hour = 0; // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;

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

double DaySerial(const DateTime& t);
// The date is the floor of the serial, the time is taken after rounding to whole milliseconds.
DateTime DateTimeOf(double serial);

// Hour and minute of a time of day: f x 86 400 000 rounded to whole milliseconds, taken modulo
// one day, seconds dropped. A value of a day or more, or below zero, gives its time of day.
HourMinute HourMinuteOf(double fraction);

// Weekday index, 0 = Sunday ... 6 = Saturday.
int WeekdayIndex(int dayNumber);
// Weekday index of the tasks, 0 = Monday ... 6 = Sunday.
int TaskWeekdayIndex(int dayNumber);
// Animal of the day in the twelve-day cycle, 0 Rat ... 11 Pig: (N + 8) mod 12.
int DayAnimal(int dayNumber);
// Officer of double-hour h on a day with day animal d: (h - d) mod 12.
int OfficerIndex(int h, int d);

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
