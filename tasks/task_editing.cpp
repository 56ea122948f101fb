#include "tasks/task_editing.h"

#include "tasks/task_date.h"
#include "tasks/task_text.h"

#include <algorithm>
#include <cstdio>

namespace tesmira {

std::string TaskItemText(const CALENDAR_DATA& task) {
    const auto when = StampOfSerial(task.When);
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", when ? when->hour : 0, when ? when->minute : 0);
    return std::string(time) + " \u2014 " + TaskTextToUtf8(task.Desc);
}

int LeadingNumber(std::string_view text) {
    constexpr int Ceiling = 1'000'000'000;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            break;
        }
        value = static_cast<int>(std::min<long long>(Ceiling, value * 10LL + (c - '0')));
    }
    return value;
}

int StepWrapping(int value, int step, int last) {
    const int span = last + 1;
    const int moved = std::clamp(value, 0, last) + step % span;
    return (moved % span + span) % span;
}

EditorEnabling EnablingRules(const EditorInputs& in) {
    EditorEnabling out;
    out.playLine = in.play;
    out.msgLine = in.msg;
    out.openLine = in.open;
    out.weekdays = in.period == SpecifiedDays;
    const bool complete =
        (in.play && in.playText) || (in.msg && in.msgText) || (in.open && in.openText) || in.power;
    out.add = in.descText && complete && (in.period != SpecifiedDays || in.anyWeekday);
    out.edit = out.add && in.itemSelected;
    out.remove = in.itemSelected;
    return out;
}

} // namespace tesmira
