#include "tasks/task_runner.h"

#include "tasks/occurs_on.h"
#include "tasks/task_date.h"
#include "tasks/task_text.h"

namespace tesmira {

bool StartTaskPass(std::int32_t& lastTaskMinute, std::int64_t unixSeconds, bool tasksWindowExists) {
    const std::int64_t second = ((unixSeconds % 60) + 60) % 60;
    const auto minute = static_cast<std::int32_t>((unixSeconds - second) / 60);
    if (!tasksWindowExists || second < 2 || minute == lastTaskMinute) {
        return false;
    }
    lastTaskMinute = minute;
    return true;
}

bool IsTaskDue(const CALENDAR_DATA& task, const TaskTick& tick) {
    const auto when = StampOfSerial(task.When);
    return when && when->hour == tick.hour && when->minute == tick.minute &&
           OccursOn(task, tick.today);
}

std::vector<TaskAction> ActionsInOrder(std::uint8_t actions) {
    std::vector<TaskAction> order;
    for (TaskAction action : {ActPlay, ActMsg, ActOpen, ActPowerOff}) {
        if (actions & action) {
            order.push_back(action);
        }
    }
    return order;
}

void RunTaskActions(const CALENDAR_DATA& task, TaskActions& actions) {
    for (TaskAction action : ActionsInOrder(task.Actions)) {
        try {
            switch (action) {
            case ActPlay:
                actions.PlaySound(TaskTextToUtf8(task.PlayFile));
                break;
            case ActMsg:
                actions.ShowMessage(TaskTextToUtf8(task.MsgText));
                break;
            case ActOpen:
                actions.OpenFile(TaskTextToUtf8(task.OpenFile));
                break;
            case ActPowerOff:
                actions.PowerOff();
                break;
            }
        } catch (...) {
            // A failed action is silent; the next one still runs.
        }
    }
}

void RunDueTasks(std::int32_t& lastTaskMinute, std::int64_t unixSeconds, const TaskList* tasks,
                 const TaskTick& tick, TaskActions& actions) {
    if (!StartTaskPass(lastTaskMinute, unixSeconds, tasks != nullptr)) {
        return;
    }
    for (std::size_t i = 0; i < tasks->size(); ++i) {
        if (IsTaskDue((*tasks)[i], tick)) {
            const CALENDAR_DATA task = (*tasks)[i];
            RunTaskActions(task, actions);
        }
    }
}

} // namespace tesmira
