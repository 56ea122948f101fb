/*
 * Drives the once-a-minute task runner with fixed clock values instead of a real clock.
 * StartTaskPass decides from the seconds count whether a pass may begin and keeps the last minute
 * in a variable the caller owns; IsTaskDue, ActionsInOrder and RunTaskActions handle a single
 * task; RunDueTasks joins these steps over a list. RecordingActions replaces the real sound,
 * message, file and power calls, so a test compares its log with the expected lines. MakeTask
 * builds the texts from a name, which shows in the log which task a line came from.
 */
#include "tasks/task_date.h"
#include "tasks/task_runner.h"
#include "tasks/task_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tesmira {
namespace {

// Records every action as one line, in order.
class RecordingActions : public TaskActions {
public:
    std::vector<std::string> log;
    // Runs inside showMessage, before it returns, to imitate what can happen while the box is
    // open; when empty, nothing happens.
    std::function<void()> duringMessage;
    bool failEverything = false;
    bool confirmed = true; // what every message box returns
    bool ending = false;

    void playSound(const std::string& file) override { Record("play " + file); }
    bool showMessage(const std::string& text) override {
        Record("message " + text);
        if (duringMessage) {
            duringMessage();
        }
        return confirmed;
    }
    void openFile(const std::string& file) override { Record("open " + file); }
    void powerOff() override { Record("power off"); }
    bool programEnding() const override { return ending; }

private:
    void Record(const std::string& line) {
        // Logged before the throw, so a failed action still shows that it was attempted.
        log.push_back(line);
        if (failEverything) {
            throw std::runtime_error("failed");
        }
    }
};

// 2024-01-10 (a Wednesday) 07:30:00 UTC as seconds since 1970; tests use local = UTC.
constexpr std::int64_t At0730 = 1704871800;
const TaskTick Tick0730{7, 30, TaskSerial(2024, 1, 10)};

// All three texts are set whatever the action bits say, so a skipped action cannot be mistaken for
// one with nothing to act on. The weekdays keep their default; a test that needs them sets them
// afterwards.
Task MakeTask(std::uint8_t period, double when, std::uint8_t actions, const std::string& name) {
    Task task;
    task.period = period;
    task.when = when;
    task.actions = actions;
    SetTaskText(task.soundFile, name + ".wav");
    SetTaskText(task.message, name);
    SetTaskText(task.fileToOpen, name + ".txt");
    return task;
}

TEST(TaskRunner, GuardRunsOnePassPerMinuteFromSecondTwo) {
    std::int32_t last = -1;
    std::vector<int> passes;
    // Seconds 0 and 1 are too early, 2 starts the pass and stores the minute in last, 3 and 59
    // find that minute already taken.
    for (int second : {0, 1, 2, 3, 59}) {
        if (StartTaskPass(last, At0730 + second, true)) {
            passes.push_back(second);
        }
    }
    EXPECT_EQ(passes, std::vector<int>{2});
    EXPECT_EQ(last, At0730 / 60);

    EXPECT_FALSE(StartTaskPass(last, At0730 + 60, true));
    EXPECT_TRUE(StartTaskPass(last, At0730 + 62, true));
    // The clock set back: the earlier minute differs from the last one, so it runs again.
    EXPECT_TRUE(StartTaskPass(last, At0730 + 2, true));
}

TEST(TaskRunner, NoPassBeforeTheTasksWindowExists) {
    std::int32_t last = -1;
    // This refusal leaves last alone, so the same minute can still start its pass at second 3.
    EXPECT_FALSE(StartTaskPass(last, At0730 + 2, false));
    EXPECT_EQ(last, -1);
    EXPECT_TRUE(StartTaskPass(last, At0730 + 3, true));
}

TEST(TaskRunner, GuardSplitsTimesBefore1970DownwardsIntoMinutes) {
    std::int32_t last = -1;
    EXPECT_FALSE(StartTaskPass(last, -120, true)); // second 0 of minute -2
    // Plain integer division rounds towards zero and would put -119 in minute -1. Rounding down
    // gives minute -2, second 1, which is too early; -118 is second 2 and starts.
    EXPECT_FALSE(StartTaskPass(last, -119, true));
    EXPECT_TRUE(StartTaskPass(last, -118, true));
    EXPECT_EQ(last, -2);
}

TEST(TaskRunner, DueTestPerPeriodicity) {
    const double today0730 = TaskSerial(2024, 1, 10, 7, 30);
    // SpecifiedDays goes by the weekday bit (4 is Wednesday, 0x7B the other six of the low seven),
    // Daily by the time alone, Weekly and Monthly also by the weekday or the day of the month of
    // When, and Once by the whole date. An unknown period or a When far outside the range of dates
    // has to give false.
    struct Case {
        const char* what;
        std::uint8_t period;
        std::uint8_t days;
        double when;
        bool due;
    } cases[] = {
        {"specified days, Wednesday bit", SpecifiedDays, 4, today0730, true},
        {"specified days, other bits", SpecifiedDays, 0x7B, today0730, false},
        {"daily, dated years ago", Daily, 0, TaskSerial(2001, 3, 3, 7, 30), true},
        {"daily, other minute", Daily, 0, TaskSerial(2024, 1, 10, 7, 31), false},
        {"daily, other hour", Daily, 0, TaskSerial(2024, 1, 10, 8, 30), false},
        {"weekly, dated a Wednesday", Weekly, 0, TaskSerial(2023, 11, 1, 7, 30), true},
        {"weekly, dated a Saturday", Weekly, 0, TaskSerial(2024, 1, 6, 7, 30), false},
        {"monthly, dated the 10th", Monthly, 0, TaskSerial(2023, 6, 10, 7, 30), true},
        {"monthly, dated the 11th", Monthly, 0, TaskSerial(2024, 1, 11, 7, 30), false},
        {"once, today", Once, 0, today0730, true},
        {"once, yesterday", Once, 0, TaskSerial(2024, 1, 9, 7, 30), false},
        {"unknown code", 7, 0x7F, today0730, false},
        {"daily without a valid When", Daily, 0, 1e300, false},
    };
    for (const Case& c : cases) {
        Task task = MakeTask(c.period, c.when, PlaySoundAction, "x");
        task.weekdays = c.days;
        EXPECT_EQ(IsTaskDue(task, Tick0730), c.due) << c.what;
    }
}

TEST(TaskRunner, ActionsRunInBitOrder) {
    EXPECT_EQ(ActionsInOrder(0), std::vector<TaskAction>{});
    // The four high bits of 0xFF name no action and are dropped.
    EXPECT_EQ(ActionsInOrder(0xFF), (std::vector<TaskAction>{PlaySoundAction, MessageAction,
                                                             OpenAction, PowerOffAction}));
    EXPECT_EQ(ActionsInOrder(PowerOffAction | MessageAction),
              (std::vector<TaskAction>{MessageAction, PowerOffAction}));

    RecordingActions actions;
    RunTaskActions(
        MakeTask(Daily, 0, PowerOffAction | OpenAction | MessageAction | PlaySoundAction, "a"),
        actions);
    EXPECT_EQ(actions.log,
              (std::vector<std::string>{"play a.wav", "message a", "open a.txt", "power off"}));
}

TEST(TaskRunner, ClearedBitsAreSkippedWhateverTheTextHolds) {
    RecordingActions actions;
    RunTaskActions(MakeTask(Daily, 0, OpenAction, "b"), actions);
    RunTaskActions(MakeTask(Daily, 0, 0, "c"), actions);
    EXPECT_EQ(actions.log, std::vector<std::string>{"open b.txt"});
}

// A message box that failed was never confirmed: the power-off after it does not run.
TEST(TaskRunner, FailedActionIsSilentAndTheRestStillRun) {
    RecordingActions actions;
    // showMessage throws before it can return confirmed, so the default of true does not reach the
    // runner. Task e has no message and so nothing to confirm: its power-off is attempted although
    // the sound failed.
    actions.failEverything = true;
    RunTaskActions(MakeTask(Daily, 0, 15, "d"), actions);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"play d.wav", "message d", "open d.txt"}));
    actions.log.clear();
    RunTaskActions(MakeTask(Daily, 0, PlaySoundAction | PowerOffAction, "e"), actions);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"play e.wav", "power off"}));
}

TEST(TaskRunner, PowerOffAfterAMessageOnlyWhenTheUserConfirmedIt) {
    const struct {
        bool confirmed;
        std::vector<std::string> log;
    } cases[] = {
        {true, {"message f", "open f.txt", "power off"}},
        {false, {"message f", "open f.txt"}},
    };
    for (const auto& c : cases) {
        RecordingActions actions;
        // Declining holds back the power-off alone; the file is still opened.
        actions.confirmed = c.confirmed;
        RunTaskActions(MakeTask(Daily, 0, MessageAction | OpenAction | PowerOffAction, "f"),
                       actions);
        EXPECT_EQ(actions.log, c.log) << c.confirmed;
    }
}

// The program quits while a box is open: neither the rest of that task nor the next due task run.
TEST(TaskRunner, NothingRunsOnceTheProgramIsEnding) {
    const TaskList tasks = {
        MakeTask(Daily, TaskSerial(2020, 1, 1, 7, 30), MessageAction | OpenAction, "one"),
        MakeTask(Daily, TaskSerial(2020, 1, 1, 7, 30), PlaySoundAction | PowerOffAction, "two"),
    };
    RecordingActions actions;
    // The box still returns true, so it is programEnding, asked again after the box closes, that
    // has to stop the rest.
    actions.duringMessage = [&] { actions.ending = true; };
    std::int32_t last = -1;
    RunDueTasks(last, At0730 + 2, &tasks, Tick0730, actions);
    EXPECT_EQ(actions.log, std::vector<std::string>{"message one"});
}

TEST(TaskRunner, PassFiresDueTasksInListOrderOncePerMinute) {
    // Only "first" and "second" are due: "later" is a minute off and "yesterday" had a single
    // date. The date of "second" lies a week ahead, yet Weekly compares the weekday, which is a
    // Wednesday too.
    const TaskList tasks = {
        MakeTask(Daily, TaskSerial(2020, 1, 1, 7, 30), PlaySoundAction, "first"),
        MakeTask(Daily, TaskSerial(2020, 1, 1, 7, 31), PlaySoundAction, "later"),
        MakeTask(Once, TaskSerial(2024, 1, 9, 7, 30), PlaySoundAction, "yesterday"),
        MakeTask(Weekly, TaskSerial(2024, 1, 17, 7, 30), MessageAction | PlaySoundAction, "second"),
    };
    RecordingActions actions;
    std::int32_t last = -1;
    // Second 1 is refused, second 2 runs the pass and second 3 finds the minute used, so each line
    // appears once.
    RunDueTasks(last, At0730 + 1, &tasks, Tick0730, actions);
    EXPECT_TRUE(actions.log.empty());
    RunDueTasks(last, At0730 + 2, &tasks, Tick0730, actions);
    RunDueTasks(last, At0730 + 3, &tasks, Tick0730, actions);
    EXPECT_EQ(actions.log,
              (std::vector<std::string>{"play first.wav", "play second.wav", "message second"}));
}

TEST(TaskRunner, NoPassWithoutTheTaskList) {
    RecordingActions actions;
    std::int32_t last = -1;
    // Without a list the minute is not used up: last stays -1.
    RunDueTasks(last, At0730 + 2, nullptr, Tick0730, actions);
    EXPECT_EQ(last, -1);
    EXPECT_TRUE(actions.log.empty());
}

// While a message box is open the user may delete tasks; the pass goes on safely with what is
// left and finishes the open task's actions.
TEST(TaskRunner, ListChangedDuringAMessageBox) {
    TaskList tasks = {
        MakeTask(Daily, TaskSerial(2020, 1, 1, 7, 30), MessageAction | OpenAction, "one"),
        MakeTask(Daily, TaskSerial(2020, 1, 1, 7, 30), PlaySoundAction, "two"),
        MakeTask(Daily, TaskSerial(2020, 1, 1, 7, 30), PlaySoundAction, "three"),
    };
    RecordingActions actions;
    actions.duringMessage = [&] {
        // Emptying the list and asking for its storage back leaves no task to refer to. The log
        // still ends with one.txt, so the runner needs its own copy of the open task and has to
        // look at the list's size again before going on.
        tasks.clear();
        tasks.shrink_to_fit();
    };
    std::int32_t last = -1;
    RunDueTasks(last, At0730 + 2, &tasks, Tick0730, actions);
    EXPECT_EQ(actions.log, (std::vector<std::string>{"message one", "open one.txt"}));
}

} // namespace
} // namespace tesmira
