/*
 * Answers whether a task falls on a given date by comparing calendar fields, never raw serials.
 */
#include "tasks/occurs_on.h"

#include "tasks/task_date.h"

namespace tesmira {

bool OccursOn(const Task& task, double day) {
    const auto d = TaskDateTime(day);
    if (!d) {
        return false;
    }
    // These two periods are settled before task.when is decoded, so an invalid When does not stop
    // them here.
    if (task.period == SpecifiedDays) {
        return (task.weekdays >> TaskWeekday(*d)) & 1;
    }
    if (task.period == Daily) {
        return true;
    }
    const auto w = TaskDateTime(task.when);
    if (!w) {
        return false;
    }
    switch (task.period) {
    case Weekly:
        return TaskWeekday(*w) == TaskWeekday(*d);
    case Monthly:
        // A task dated the 31st skips shorter months.
        return w->day == d->day;
    case Once:
        return w->year == d->year && w->month == d->month && w->day == d->day;
    default:
        return false;
    }
}

} // namespace tesmira
