// The tasks window's rules that need no window: the day list's item text, the time boxes'
// numbers and steps, and which controls are enabled.
#pragma once

#include "tasks/task_record.h"

#include <string>
#include <string_view>

namespace tesmira {

// "hh:nn — Desc": the hour and minute of When, a dash, then the description.
std::string TaskItemText(const CALENDAR_DATA& task);

// The whole number the text starts with; 0 when it starts with no digit. Very long numbers
// saturate instead of overflowing.
int LeadingNumber(std::string_view text);

// `value` moved by `step`, wrapping round within 0..last (23 + 1 gives 0, 0 - 1 gives 23). A value
// outside 0..last is clamped first.
int StepWrapping(int value, int step, int last);

// What the enabling rules look at.
struct EditorInputs {
    bool play = false; // check boxes of the actions, and whether their boxes hold text
    bool playText = false;
    bool msg = false;
    bool msgText = false;
    bool open = false;
    bool openText = false;
    bool power = false;
    bool descText = false;
    int period = Once;
    bool anyWeekday = false;
    bool itemSelected = false;
};

struct EditorEnabling {
    bool playLine = false; // the sound's file box and its picker
    bool msgLine = false;
    bool openLine = false; // the file box and its picker
    bool weekdays = false;
    bool add = false;
    bool edit = false;
    bool remove = false;
    bool operator==(const EditorEnabling&) const = default;
};

// Adding needs a description and one complete action (and a weekday for SpecifiedDays); changing
// needs the same and a selected item; deleting only a selected item.
EditorEnabling EnablingRules(const EditorInputs& in);

} // namespace tesmira
