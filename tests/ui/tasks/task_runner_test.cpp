// The runner of the running program: the tick's readings, the minute guard from the clock
// service, the task store as the tasks window leaves it, the actions through the services in order.
#include "shell/task_runner.h"
#include "tests/support/fake_services.h"
#include "tests/ui/tasks/tasks_window_fixture.h"
#include "windows/tasks/number_box.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tesmira::test {
namespace {

// Drives the task runner by hand, without a real timer. A test fills the store from a task file or
// through the window, builds the runner over it, and calls TickAt for each simulated second. The
// fakes write to one shared log, so comparing it checks the order of calls across services. The
// runner must be built after Open(), which replaces the store.
class TaskRunnerTest : public TasksWindowTest {
protected:
    TaskRunnerTest() {
        services.clock = &clock;
        services.sound = &sound;
        services.messages = &messages;
        services.opener = &opener;
        services.power = &power;
    }

    void TickAt(int hour, int minute, int second) {
        // The runner's remembered minute is compared with this clock, so the clock is set first
        // and to the same time as the readings.
        clock.set({Year, Month, Day, hour, minute, second, 0}, 3 * 3600);
        runner->runDueTasks(hour, minute, static_cast<int>(Today()));
    }

    CallLog log;
    RecordingSoundPlayer sound{&log};
    RecordingMessageBoxes messages{&log};
    RecordingUrlOpener opener{&log};
    RecordingPowerControl power{&log};
    Services services;
    std::unique_ptr<TaskRunner> runner;
};

TEST_F(TaskRunnerTest, FiresDueTasksOncePerMinuteFromSecondTwoInActionOrder) {
    // Only the first task is due at 17:46: a daily task still fires 30 days after its date. Its
    // flags are given in reverse of the order expected in the log.
    WriteTasks({MakeTask(Daily, Today(17, 46) - 30, "обед",
                         PowerOffAction | OpenAction | MessageAction | PlaySoundAction),
                MakeTask(Once, Today(17, 46) - 1, "вчера"),
                MakeTask(Daily, Today(17, 47), "позже")});
    Open();
    runner = std::make_unique<TaskRunner>(services, *store);

    TickAt(17, 46, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(runner->lastTaskMinute(), -1);
    TickAt(17, 46, 2);
    EXPECT_EQ(log, (CallLog{"play обед.wav", "message обед", "open обед.txt", "poweroff"}));
    EXPECT_EQ(runner->lastTaskMinute(), clock.secondsSince1970() / 60);
    TickAt(17, 46, 3);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TaskRunnerTest, RunsTheTasksAsEditedBeforeTheyAreSaved) {
    TasksDialog& w = Open();
    runner = std::make_unique<TaskRunner>(services, *store);
    w.descriptionBox->setText("чай");
    w.hourBox->setText("18");
    w.minuteBox->setText("5");
    w.actionChecks[kMessageRow]->setChecked(true);
    w.actionTexts[kMessageRow]->setText("Пора пить чай");
    Press(w.addButton);

    // Second 30 shows that the first tick of a minute may come later than second 2.
    TickAt(18, 5, 30);
    EXPECT_EQ(log, CallLog{"message Пора пить чай"});
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace tesmira::test
