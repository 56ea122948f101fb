/*
 * Edits the task vector in place, so a removal shifts the index of every later record.
 */
#include "tasks/task_list.h"

namespace tesmira {

std::size_t AppendTask(TaskList& tasks) {
    tasks.emplace_back();
    return tasks.size() - 1;
}

bool DeleteTask(TaskList& tasks, std::ptrdiff_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= tasks.size()) {
        return false;
    }
    tasks.erase(tasks.begin() + index);
    return true;
}

std::size_t PurgeExpiredTasks(TaskList& tasks, double today) {
    std::size_t removed = 0;
    std::size_t i = 0;
    while (i < tasks.size()) {
        // A NaN date fails this comparison, so its record stays.
        if (tasks[i].period > Monthly && today - tasks[i].when > 366.0) {
            // The next record moves into position i, so i advances only when nothing was deleted.
            DeleteTask(tasks, static_cast<std::ptrdiff_t>(i));
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

} // namespace tesmira
