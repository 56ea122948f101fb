// The actions a task can take, in the order they run: the bit that switches each on, the text it
// acts on, and how the tasks window offers it.
#pragma once

#include "tasks/task_record.h"

#include <array>

namespace tesmira {

// What an action's "..." button in the tasks window picks.
enum class FilePick { None, Sound, AnyFile };

struct TaskActionRow {
    TaskAction bit;
    TaskText Task::*text; // the text it acts on; null when it needs none
    const char* caption;  // its check box in the tasks window
    FilePick pick;
};

inline constexpr int kTaskActionCount = 4;
// The rows of kTaskActions.
inline constexpr int kSoundRow = 0;
inline constexpr int kMessageRow = 1;
inline constexpr int kFileRow = 2;
inline constexpr int kPowerOffRow = 3;

extern const std::array<TaskActionRow, kTaskActionCount> kTaskActions;

} // namespace tesmira
