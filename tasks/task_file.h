// The task file: Task records back to back in list order, nothing else.
#pragma once

#include "tasks/task_list.h"

#include <cstddef>
#include <filesystem>

namespace tesmira {

inline constexpr char kDataFolderName[] = "Tesmira V1.0";
inline constexpr char kTaskFileName[] = "Tesmira.Data";

// The task file inside the data folder.
std::filesystem::path TaskFilePath(const std::filesystem::path& dataFolder);

struct TaskLoadResult {
    bool read = false;      // the file was read; otherwise the list was left as it was
    std::size_t purged = 0; // expired one-time tasks removed after reading
    bool rewritten = false; // the purged list was saved at once
};

// Replaces `tasks` with the file's records (a trailing partial record is ignored), purges expired
// one-time tasks (see PurgeExpiredTasks) and, when it purged any, saves the list at once. A file
// that cannot be opened or read leaves `tasks` unchanged. `today` is the local date as a day
// serial at 00:00.
TaskLoadResult LoadTasks(TaskList& tasks, const std::filesystem::path& file, double today);

// Writes the whole list to `file`, replacing it atomically: the records go to a temporary file
// in the same folder, which is then renamed over `file`. Returns false when anything failed; the
// old file is then untouched and no temporary file remains. The folder is never created.
bool SaveTasks(const TaskList& tasks, const std::filesystem::path& file);

} // namespace tesmira
