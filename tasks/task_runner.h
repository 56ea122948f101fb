// The task runner's decisions: when a pass runs, which tasks are due, which actions they fire.
#pragma once

#include "tasks/task_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesmira {

// What the platform does for a due task. Implementations report nothing: a failed action is
// silent. ShowMessage returns when the user has closed the box.
class TaskActions {
public:
    virtual ~TaskActions() = default;
    virtual void PlaySound(const std::string& file) = 0;
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void OpenFile(const std::string& file) = 0;
    virtual void PowerOff() = 0;
};

// The readings taken at the start of the clock tick.
struct TaskTick {
    int hour = 0; // local time of day
    int minute = 0;
    double today = 0; // local date as a day serial
};

// The guard of a pass. `unixSeconds` is read at the end of the tick; its minute number is
// unixSeconds / 60 rounded down. A pass runs when the tasks window exists, the second within the
// minute is 2 or later and the minute differs from lastTaskMinute (-1 at start); the minute is
// then stored before any task is looked at. Returns whether the pass runs.
bool StartTaskPass(std::int32_t& lastTaskMinute, std::int64_t unixSeconds, bool tasksWindowExists);

// Due: the hour and minute of When are the tick's and the task occurs on the tick's date.
bool IsTaskDue(const CALENDAR_DATA& task, const TaskTick& tick);

// The actions whose bits are set, in bit order: play, message, open, power off.
std::vector<TaskAction> ActionsInOrder(std::uint8_t actions);

// Carries out the task's actions in bit order. An action that throws is skipped silently and the
// rest still run.
void RunTaskActions(const CALENDAR_DATA& task, TaskActions& actions);

// One call per clock tick. `tasks` is the tasks window's list, null while that window does not
// exist. The list may change while a message box is open (the window stays usable), so the count
// is read again before each record and each due record is copied before its actions run.
void RunDueTasks(std::int32_t& lastTaskMinute, std::int64_t unixSeconds, const TaskList* tasks,
                 const TaskTick& tick, TaskActions& actions);

} // namespace tesmira
