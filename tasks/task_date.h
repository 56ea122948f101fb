// The date and time of a task's day serial (days since 1899-12-30 00:00 plus the fraction of the
// day), as the task file has always read them.
#pragma once

#include "base/date_time.h"

#include <optional>

namespace tesmira {

// The serial is rounded to whole milliseconds before it is split, so 10:00 built from fractions
// reads 10:00, and a time a hair before midnight reads 00:00 of the next day. A negative serial
// counts its whole days back from 1899-12-30 and its fraction forward within that day. Serials
// outside the years 1..9999, NaN and infinities have none.
std::optional<DateTime> TaskDateTime(double serial);

// The weekday of the tasks: Monday 0 ... Sunday 6.
int TaskWeekday(const DateTime& t);

// The serial of a date at 00:00 plus hour and minute (proleptic Gregorian calendar).
double TaskSerial(int year, int month, int day, int hour = 0, int minute = 0);

} // namespace tesmira
