// The tasks window's rules that need no window: the day list's item text, the time boxes'
// numbers and steps, and which controls are enabled.
#pragma once

#include "tasks/task_actions.h"
#include "tasks/task_record.h"

#include <array>
#include <string>
#include <string_view>

namespace tesmira {

// "hh:nn — description": the hour and minute of the task's time, a dash, then its description.
std::string TaskItemText(const Task& task);

// The whole number the text starts with; 0 when it starts with no digit. Very long numbers
// saturate instead of overflowing.
int LeadingNumber(std::string_view text);

// `value` moved by `step`, wrapping round within 0..last (23 + 1 gives 0, 0 - 1 gives 23). A value
// outside 0..last is clamped first.
int StepWrapping(int value, int step, int last);

// An action's check box, and whether its text box holds text.
struct ActionInput {
    bool checked = false;
    bool hasText = false;
};

// What the enabling rules look at; the actions in the order of kTaskActions.
struct EditorInputs {
    std::array<ActionInput, kTaskActionCount> actions{};
    bool descriptionText = false;
    int period = Once;
    bool anyWeekday = false;
    bool itemSelected = false;
};

struct EditorEnabling {
    std::array<bool, kTaskActionCount> actionLines{}; // an action's text box and its picker
    bool weekdays = false;
    bool add = false;
    bool edit = false;
    bool remove = false;
    bool operator==(const EditorEnabling&) const = default;
};

// Adding needs a description and one complete action (checked, with its text where it needs one)
// and, for SpecifiedDays, a weekday; changing needs the same and a selected item; deleting only a
// selected item.
EditorEnabling EnablingRules(const EditorInputs& in);

} // namespace tesmira
