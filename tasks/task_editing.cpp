/*
 * Holds stateless helpers for the task editor: formatting a list line, reading and stepping
 * numbers, and deriving control states from an input snapshot.
 */
#include "tasks/task_editing.h"

#include "tasks/task_date.h"
#include "tasks/task_text.h"

#include <algorithm>
#include <cstdio>

namespace tesmira {

std::string TaskItemText(const Task& task) {
    const auto when = TaskDateTime(task.when);
    char time[8];
    // A time that cannot be decoded shows as 00:00.
    std::snprintf(time, sizeof time, "%02d:%02d", when ? when->hour : 0, when ? when->minute : 0);
    return std::string(time) + " \u2014 " + TaskTextToUtf8(task.description);
}

int LeadingNumber(std::string_view text) {
    constexpr int kCeiling = 1'000'000'000;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        // Widening to long long keeps the product from overflowing before the cap is applied.
        value = static_cast<int>(std::min<long long>(kCeiling, value * 10LL + (c - '0')));
    }
    return value;
}

int StepWrapping(int value, int step, int last) {
    const int span = last + 1;
    const int moved = std::clamp(value, 0, last) + step % span;
    // C++ remainders keep the sign, so span is added before the second one: 0 - 1 with last 23
    // gives -1, then 23.
    return (moved % span + span) % span;
}

EditorEnabling EnablingRules(const EditorInputs& in) {
    EditorEnabling out;
    bool complete = false;
    for (int i = 0; i < kTaskActionCount; ++i) {
        const ActionInput& action = in.actions[i];
        const bool needsText = kTaskActions[i].text != nullptr;
        out.actionLines[i] = needsText && action.checked;
        // Power-off has no text, so its check alone completes it.
        complete = complete || (action.checked && (action.hasText || !needsText));
    }
    out.weekdays = in.period == SpecifiedDays;
    out.add = in.descriptionText && complete && (in.period != SpecifiedDays || in.anyWeekday);
    out.edit = out.add && in.itemSelected;
    out.remove = in.itemSelected;
    return out;
}

} // namespace tesmira
