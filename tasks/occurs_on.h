// The day rule shared by the runner, the day list and the calendar markers.
#pragma once

#include "tasks/task_record.h"

namespace tesmira {

// Whether `task` falls on the date of the day serial `day` (its time is ignored), by the task's
// periodicity. Weekly and monthly tasks also fall on matching days before their own date. An
// unknown periodicity code, and a date rule on a When that is no valid serial, match no day.
bool OccursOn(const Task& task, double day);

} // namespace tesmira
