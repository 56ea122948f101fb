/*
 * Checks the logic behind the task editor without a window: the text of a list item, the
 * arithmetic of the time boxes and the rules that enable controls. The rules take an EditorInputs
 * snapshot and return an EditorEnabling, so a test sets up inputs, calls EnablingRules and
 * compares flags. The first rules test varies one acceptable set of inputs, while the second
 * starts from the defaults.
 */
#include "tasks/task_date.h"
#include "tasks/task_editing.h"
#include "tasks/task_text.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

TEST(TaskItemText, TimeThenDashThenDescription) {
    Task task;
    task.when = TaskSerial(2025, 3, 12, 9, 30);
    SetTaskText(task.description, "Обед <b>в</b> кафе");
    // The tags must come through literally, neither interpreted nor escaped.
    EXPECT_EQ(TaskItemText(task), "09:30 — Обед <b>в</b> кафе");
    // 10:00 built from fractions reads 10:00, not 09:59.
    task.when = 45000 + 10.0 / 24;
    SetTaskText(task.description, "");
    // An empty description still leaves the dash and the space after it.
    EXPECT_EQ(TaskItemText(task), "10:00 — ");
}

TEST(TimeBoxes, LeadingDigitsAndWrappingSteps) {
    EXPECT_EQ(LeadingNumber(""), 0);
    EXPECT_EQ(LeadingNumber("x7"), 0);
    EXPECT_EQ(LeadingNumber("09"), 9);
    EXPECT_EQ(LeadingNumber("23h"), 23);
    // A number too long for an int stops at one billion instead of overflowing.
    EXPECT_EQ(LeadingNumber("99999999999999"), 1'000'000'000);

    // The third argument is the highest allowed value, not the count: 23 + 1 wraps to 0, and 0 - 1
    // with a limit of 59 wraps to 59.
    EXPECT_EQ(StepWrapping(23, 1, 23), 0);
    EXPECT_EQ(StepWrapping(0, -1, 59), 59);
    EXPECT_EQ(StepWrapping(0, 1, 23), 1);
    EXPECT_EQ(StepWrapping(58, 1, 59), 59);
    EXPECT_EQ(StepWrapping(75, 1, 23), 0); // clamped to 23 first
}

TEST(EnablingRules, AddNeedsADescriptionACompleteActionAndForChosenDaysAWeekday) {
    // This is an acceptable starting point: a description and one action that is both checked and
    // filled in. A case below that expects false therefore fails through its own change.
    EditorInputs base;
    base.descriptionText = true;
    base.actions[kMessageRow] = {true, true};
    EXPECT_TRUE(EnablingRules(base).add);

    struct Case {
        const char* what;
        // A plain function pointer accepts the lambdas below just as long as they capture nothing.
        void (*change)(EditorInputs&);
        bool add;
    } cases[] = {
        {"no description", [](EditorInputs& in) { in.descriptionText = false; }, false},
        {"message box empty", [](EditorInputs& in) { in.actions[kMessageRow].hasText = false; },
         false},
        {"text without its check",
         [](EditorInputs& in) { in.actions[kMessageRow].checked = false; }, false},
        {"power off alone",
         [](EditorInputs& in) {
             // Powering off needs no text, so its check alone makes a complete action.
             in.actions[kMessageRow].checked = false;
             in.actions[kPowerOffRow].checked = true;
         },
         true},
        {"sound with a file",
         [](EditorInputs& in) {
             in.actions[kMessageRow].checked = false;
             in.actions[kSoundRow] = {true, true};
         },
         true},
        {"sound without a file",
         [](EditorInputs& in) {
             // The pair is the check followed by the text, so this is a checked sound with no file
             // chosen.
             in.actions[kMessageRow].checked = false;
             in.actions[kSoundRow] = {true, false};
         },
         false},
        {"file with a name",
         [](EditorInputs& in) {
             in.actions[kMessageRow].checked = false;
             in.actions[kFileRow] = {true, true};
         },
         true},
        {"chosen days, none checked", [](EditorInputs& in) { in.period = SpecifiedDays; }, false},
        {"chosen days, one checked",
         [](EditorInputs& in) {
             in.period = SpecifiedDays;
             in.anyWeekday = true;
         },
         true},
        {"weekday checked but daily",
         [](EditorInputs& in) {
             in.period = Daily;
             in.anyWeekday = false;
         },
         true},
    };
    for (const Case& c : cases) {
        // Working on a copy keeps one case's change from leaking into the next.
        EditorInputs in = base;
        c.change(in);
        EXPECT_EQ(EnablingRules(in).add, c.add) << c.what;
        in.itemSelected = true;
        // With an item selected, edit follows the same condition as add, while remove needs
        // nothing but the selection, even when the inputs are incomplete.
        EXPECT_EQ(EnablingRules(in).edit, c.add) << c.what;
        EXPECT_TRUE(EnablingRules(in).remove) << c.what;
    }
}

TEST(EnablingRules, LinesFollowTheirChecksWeekdaysFollowThePeriod) {
    EditorInputs in;
    EXPECT_EQ(EnablingRules(in), EditorEnabling{});
    // The checks are set without any text. The lines must be enabled all the same, or nobody could
    // fill them in after checking the box.
    in.actions[kSoundRow].checked = in.actions[kFileRow].checked = true;
    in.actions[kPowerOffRow].checked = true;
    in.period = SpecifiedDays;
    in.itemSelected = true;
    const EditorEnabling on = EnablingRules(in);
    EXPECT_TRUE(on.actionLines[kSoundRow]);
    EXPECT_FALSE(on.actionLines[kMessageRow]);
    EXPECT_TRUE(on.actionLines[kFileRow]);
    EXPECT_FALSE(on.actionLines[kPowerOffRow]); // it has no line
    EXPECT_TRUE(on.weekdays);
    // The power-off action is complete by itself, so add stays off here because neither a
    // description nor a weekday was set.
    EXPECT_FALSE(on.add);
    EXPECT_FALSE(on.edit);
    EXPECT_TRUE(on.remove);
}

} // namespace
} // namespace tesmira
