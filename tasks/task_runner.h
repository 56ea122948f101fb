// The task runner's decisions: when a pass runs, which tasks are due, which actions they fire.
#pragma once

#include "tasks/task_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesmira {

// What the platform does for a due task. Implementations report nothing: a failed action is
// silent.
class TaskActions {
public:
    virtual ~TaskActions() = default;
    virtual void playSound(const std::string& file) = 0;
    // Returns when the box has closed: true when the user confirmed it with its button or key,
    // false when it went another way (its window closed, the program ending).
    virtual bool showMessage(const std::string& text) = 0;
    virtual void openFile(const std::string& file) = 0;
    virtual void powerOff() = 0;
    // True once the program is ending: from then on no action runs.
    virtual bool programEnding() const = 0;
};

// The readings taken at the start of the clock tick.
struct TaskTick {
    int hour = 0; // local time of day
    int minute = 0;
    double today = 0; // local date as a day serial
};

// The first second of a minute in which a pass may run; a clock that shows no seconds wakes then.
inline constexpr int kFirstTaskSecond = 2;

// The guard of a pass. `unixSeconds` is read at the end of the tick; its minute number is
// unixSeconds / 60 rounded down. A pass runs when there is a task list, the second within the
// minute is kFirstTaskSecond or later and the minute differs from lastTaskMinute (-1 at start); the
// minute is then stored before any task is looked at. Returns whether the pass runs.
bool StartTaskPass(std::int32_t& lastTaskMinute, std::int64_t unixSeconds, bool haveTasks);

// Due: the hour and minute of its time are the tick's and the task occurs on the tick's date.
bool IsTaskDue(const Task& task, const TaskTick& tick);

// The actions whose bits are set, in the order of kTaskActions: sound, message, file, power-off.
std::vector<TaskAction> ActionsInOrder(std::uint8_t actions);

// Carries out the task's actions in that order. An action that throws is skipped silently and the
// rest still run. None runs once the program is ending, and a power-off after a message only when
// the user confirmed that message.
void RunTaskActions(const Task& task, TaskActions& actions);

// One call per clock tick. `tasks` is the program's list, null before it is read. The list may
// change while a message box is open (the tasks window stays usable), so the count is read again
// before each record and each due record is copied before its actions run. The pass stops when
// the program is ending.
void RunDueTasks(std::int32_t& lastTaskMinute, std::int64_t unixSeconds, const TaskList* tasks,
                 const TaskTick& tick, TaskActions& actions);

} // namespace tesmira
