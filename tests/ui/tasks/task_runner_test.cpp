// The runner of the running program: the tick's readings, the minute guard from the clock
// service, the tasks window's list as it stands, the actions through the services in order.
#include "shell/task_runner.h"
#include "tests/support/fake_services.h"
#include "tests/ui/tasks/tasks_window_fixture.h"
#include "windows/tasks/number_box.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tesmira::test {
namespace {

class TaskRunnerLinkTest : public TasksWindowTest {
protected:
    TaskRunnerLinkTest() {
        services.clock = &clock;
        services.sound = &sound;
        services.messages = &messages;
        services.opener = &opener;
        services.power = &power;
    }

    void TickAt(int hour, int minute, int second) {
        clock.Set({Year, Month, Day, hour, minute, second, 0}, 3 * 3600);
        link->RunDueTasks(hour, minute, static_cast<int>(Today()));
    }

    CallLog log;
    RecordingSoundPlayer sound{&log};
    RecordingMessageBoxes messages{&log};
    RecordingUrlOpener opener{&log};
    RecordingPowerControl power{&log};
    Services services;
    std::unique_ptr<TaskRunnerLink> link;
};

TEST_F(TaskRunnerLinkTest, FiresDueTasksOncePerMinuteFromSecondTwoInActionOrder) {
    WriteTasks(
        {MakeTask(Daily, Today(17, 46) - 30, "обед", ActPowerOff | ActOpen | ActMsg | ActPlay),
         MakeTask(Once, Today(17, 46) - 1, "вчера"), MakeTask(Daily, Today(17, 47), "позже")});
    TfrmUserEvents& w = Open();
    link = std::make_unique<TaskRunnerLink>(services, w);

    TickAt(17, 46, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(link->lastTaskMinute(), -1);
    TickAt(17, 46, 2);
    EXPECT_EQ(log, (CallLog{"play обед.wav", "message обед", "open обед.txt", "poweroff"}));
    EXPECT_EQ(link->lastTaskMinute(), clock.SecondsSince1970() / 60);
    TickAt(17, 46, 3);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TaskRunnerLinkTest, UsesTheWindowsListAsEditedBeforeItIsSaved) {
    TfrmUserEvents& w = Open();
    link = std::make_unique<TaskRunnerLink>(services, w);
    w.edDesc->setText("чай");
    w.nbHour->setText("18");
    w.nbMin->setText("5");
    w.cbMsg->setChecked(true);
    w.edMsg->setText("Пора пить чай");
    Press(w.btAdd);

    TickAt(18, 5, 30);
    EXPECT_EQ(log, CallLog{"message Пора пить чай"});
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace tesmira::test
