// The task list: records in order of creation; a record's index is its position.
#pragma once

#include "tasks/task_record.h"

#include <cstddef>
#include <vector>

namespace tesmira {

using TaskList = std::vector<Task>;

// Appends an all-zero record and returns its index.
std::size_t AppendTask(TaskList& tasks);

// Removes the record at `index`, closing the gap; an index outside 0..count-1 does nothing.
// Returns whether a record was removed.
bool DeleteTask(TaskList& tasks, std::ptrdiff_t index);

// Removes one-time tasks (and records with any larger periodicity code) dated more than 366 days
// before `today` (a day serial at 00:00). Repeating tasks stay however old. Returns how many
// records were removed.
std::size_t PurgeExpiredTasks(TaskList& tasks, double today);

} // namespace tesmira
