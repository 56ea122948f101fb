// Calendar fields of day serials (days since 1899-12-30 00:00 plus the fraction of the day),
// as the task rules need them.
#pragma once

#include <optional>

namespace tesmira {

struct TaskStamp {
    int year = 0;
    int month = 0;   // 1..12
    int day = 0;     // 1..31
    int weekday = 0; // task weekday index: Monday 0 ... Sunday 6
    int hour = 0;
    int minute = 0;
};

// The serial is rounded to whole milliseconds before it is split, so 10:00 built from fractions
// reads 10:00, and a time a hair before midnight reads 00:00 of the next day. A negative serial
// counts its whole days back from 1899-12-30 and its fraction forward within that day. Serials
// outside the years 1..9999, NaN and infinities have no stamp.
std::optional<TaskStamp> StampOfSerial(double serial);

// The serial of a date at 00:00 plus hour and minute (proleptic Gregorian calendar).
double TaskSerial(int year, int month, int day, int hour = 0, int minute = 0);

} // namespace tesmira
