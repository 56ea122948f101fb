#include "tasks/occurs_on.h"

#include "tasks/task_date.h"

namespace tesmira {

bool OccursOn(const CALENDAR_DATA& task, double day) {
    const auto d = StampOfSerial(day);
    if (!d) {
        return false;
    }
    if (task.Period == SpecifiedDays) {
        return (task.Days >> d->weekday) & 1;
    }
    if (task.Period == Daily) {
        return true;
    }
    const auto w = StampOfSerial(task.When);
    if (!w) {
        return false;
    }
    switch (task.Period) {
    case Weekly:
        return w->weekday == d->weekday;
    case Monthly:
        return w->day == d->day;
    case Once:
        return w->year == d->year && w->month == d->month && w->day == d->day;
    default:
        return false;
    }
}

} // namespace tesmira
