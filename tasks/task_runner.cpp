/*
 * Turns clock ticks into task actions, at most one pass per minute. RunDueTasks asks StartTaskPass
 * for permission, tests each record with IsTaskDue and hands a copy of each due one to
 * RunTaskActions. The caller owns lastTaskMinute and must pass the same variable on every tick,
 * since it is the only memory between passes.
 */
#include "tasks/task_runner.h"

#include "tasks/occurs_on.h"
#include "tasks/task_actions.h"
#include "tasks/task_date.h"
#include "tasks/task_text.h"

namespace tesmira {

bool StartTaskPass(std::int32_t& lastTaskMinute, std::int64_t unixSeconds, bool haveTasks) {
    // The second remainder keeps this in 0..59 for negative times too: -61 gives second 59 and
    // minute -2, 125 gives 5 and 2.
    const std::int64_t second = ((unixSeconds % 60) + 60) % 60;
    const auto minute = static_cast<std::int32_t>((unixSeconds - second) / 60);
    if (!haveTasks || second < kFirstTaskSecond || minute == lastTaskMinute) {
        return false;
    }
    lastTaskMinute = minute;
    return true;
}

bool IsTaskDue(const Task& task, const TaskTick& tick) {
    const auto when = TaskDateTime(task.when);
    return when && when->hour == tick.hour && when->minute == tick.minute &&
           OccursOn(task, tick.today);
}

std::vector<TaskAction> ActionsInOrder(std::uint8_t actions) {
    std::vector<TaskAction> order;
    for (const TaskActionRow& row : kTaskActions) {
        // Bits without a row in kTaskActions are ignored; 10 (2 + 8) yields the message, then the
        // power-off.
        if (actions & row.bit) {
            order.push_back(row.bit);
        }
    }
    return order;
}

void RunTaskActions(const Task& task, TaskActions& actions) {
    // A box that failed or was closed without its button was not confirmed.
    bool confirmed = true;
    for (TaskAction action : ActionsInOrder(task.actions)) {
        if (actions.programEnding()) {
            return;
        }
        try {
            switch (action) {
            case PlaySoundAction:
                actions.playSound(TaskTextToUtf8(task.soundFile));
                break;
            case MessageAction:
                // Cleared first because a throwing showMessage skips the assignment below, and the
                // power-off must then not run.
                confirmed = false;
                confirmed = actions.showMessage(TaskTextToUtf8(task.message));
                break;
            case OpenAction:
                actions.openFile(TaskTextToUtf8(task.fileToOpen));
                break;
            case PowerOffAction:
                if (confirmed) {
                    actions.powerOff();
                }
                break;
            }
        } catch (...) {
            // A failed action is silent; the next one still runs.
        }
    }
}

void RunDueTasks(std::int32_t& lastTaskMinute, std::int64_t unixSeconds, const TaskList* tasks,
                 const TaskTick& tick, TaskActions& actions) {
    // Passing the guard also proves `tasks` non-null for the loop.
    if (!StartTaskPass(lastTaskMinute, unixSeconds, tasks != nullptr)) {
        return;
    }
    for (std::size_t i = 0; i < tasks->size() && !actions.programEnding(); ++i) {
        if (IsTaskDue((*tasks)[i], tick)) {
            // A reference would dangle if the vector grew or shrank during an open message box.
            const Task task = (*tasks)[i];
            RunTaskActions(task, actions);
        }
    }
}

} // namespace tesmira
