// The program started on damaged task files and on a data folder it cannot write: it starts,
// keeps every task it can read, lists today's, leaves the file as it was, and reports nothing.
#include "core/clock.h"
#include "core/task_store.h"
#include "shell/task_runner.h"
#include "tasks/occurs_on.h"
#include "tasks/task_date.h"
#include "tasks/task_text.h"
#include "tests/support/fake_services.h"
#include "tests/ui/hostile/program_start.h"
#include "windows/tasks/number_box.h"
#include "windows/tasks/tasks_dialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tesmira::test {
namespace {

using Bytes = QByteArray;

double Today() {
    const QDate today = QDate::currentDate();
    return TaskSerial(today.year(), today.month(), today.day());
}

// Half a day from now: the program's own runner does not reach it while a test runs.
const QTime Due = QTime::currentTime().addSecs(12 * 3600);

// A daily task at Due whose message is its description: what must survive.
Task Valid(const std::string& name) {
    Task task;
    task.period = Daily;
    task.actions = MessageAction;
    task.when = Today() - 40 + (Due.hour() * 60 + Due.minute()) / 1440.0;
    SetTaskText(task.description, name);
    SetTaskText(task.message, name);
    return task;
}

// Tasks of every periodicity code, some due today, with no actions; the one-time ones and the
// unknown codes are recent enough to stay.
Task Noise(std::mt19937& random) {
    const std::uint8_t periods[] = {SpecifiedDays, Daily, Weekly, Monthly, Once, 5, 200};
    Task task;
    task.period = periods[random() % std::size(periods)];
    task.weekdays = static_cast<std::uint8_t>(random());
    task.when = Today() - 300 + static_cast<double>(random() % 600) + (random() % 1440) / 1440.0;
    SetTaskText(task.description, "шум " + std::to_string(random() % 1000));
    return task;
}

void Append(Bytes& file, const Task& task) {
    const TaskRecordBytes record = EncodeTask(task);
    file.append(reinterpret_cast<const char*>(record.data()), record.size());
}

Bytes FileOf(const TaskList& tasks) {
    Bytes file;
    for (const Task& task : tasks) {
        Append(file, task);
    }
    return file;
}

class HostileTasks : public ProgramStart {
protected:
    void WriteTasks(const Bytes& bytes) {
        QDir().mkpath(DataFolder());
        QFile file(TaskFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    static Bytes ReadTasks() {
        QFile file(TaskFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : Bytes();
    }

    // The messages a runner gives over the program's task list at Due today.
    std::vector<std::string> MessagesWhenDue() {
        FakeServices fakes;
        const QDate today = QDate::currentDate();
        fakes.clock.set({today.year(), today.month(), today.day(), Due.hour(), Due.minute(), 2}, 0);
        TaskRunner runner(fakes.all(), app->tasks());
        runner.runDueTasks(Due.hour(), Due.minute(), static_cast<int>(Today()));
        return fakes.messages.shown;
    }

    // The tasks the program's list holds that occur today, by index.
    std::vector<int> OccurringToday() {
        std::vector<int> indices;
        const TaskList& tasks = app->tasks().tasks();
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            if (OccursOn(tasks[i], Today())) {
                indices.push_back(static_cast<int>(i));
            }
        }
        return indices;
    }
};

TEST_F(HostileTasks, DamagedFilesKeepEveryTaskTheyHold) {
    Task unterminated = Valid("");
    for (TaskText* field : {&unterminated.description, &unterminated.message,
                            &unterminated.soundFile, &unterminated.fileToOpen}) {
        field->fill(u'Ж');
    }
    const std::string allOfIt = TaskTextToUtf8(unterminated.message);
    Task unknown = Valid("неизвестный код");
    unknown.period = 9;
    Task expiredUnknown = unknown;
    expiredUnknown.when = Today() - 400;

    std::mt19937 random(11);
    Bytes many;
    for (int i = 0; i < 100'000; ++i) {
        Append(many, i == 0 || i == 50'000 || i == 99'999 ? Valid("задача " + std::to_string(i))
                                                          : Noise(random));
    }
    Bytes cut = FileOf({Valid("первая"), Valid("вторая")});
    cut.append(Bytes(kTaskRecordSize - 1, '\x5A'));

    struct Case {
        const char* what;
        Bytes file;
        std::size_t count;
        std::vector<std::string> messages;   // when due
        std::optional<Bytes> rewritten = {}; // the file after the start, when not unchanged
    } cases[] = {
        {"0 bytes", {}, 0, {}},
        {"2410 bytes", Bytes(kTaskRecordSize - 1, '\x11'), 0, {}},
        {"a record cut short after two whole ones", cut, 2, {"первая", "вторая"}},
        {"100 000 records", many, 100'000, {"задача 0", "задача 50000", "задача 99999"}},
        {"texts without terminators", FileOf({unterminated}), 1, {allOfIt}},
        // An unknown code dated more than 366 days ago goes as an expired one-time task does.
        {"an unknown periodicity code",
         FileOf({Valid("до"), unknown, expiredUnknown, Valid("после")}),
         3,
         {"до", "после"},
         FileOf({Valid("до"), unknown, Valid("после")})},
    };
    many.clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTasks(c.file);
        Start();
        ASSERT_EQ(app->tasks().tasks().size(), c.count);
        EXPECT_EQ(MessagesWhenDue(), c.messages);
        std::vector<int> listed = app->tasksDialog().dayItemTasks();
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, OccurringToday());
        EXPECT_TRUE(ReadTasks() == c.rewritten.value_or(c.file));
        ExpectAWorkingFace();
        app.reset();
        RemoveEverything();
    }
}

// A task added in the tasks window and closed: stored when it can be, else kept in memory.
void AddTaskAndClose(TasksDialog& window) {
    window.descriptionBox->setText("Обед");
    window.hourBox->setText("13");
    window.minuteBox->setText("0");
    window.actionChecks[kMessageRow]->setChecked(true);
    window.actionTexts[kMessageRow]->setText("Пора обедать");
    window.applyEnablingRules();
    ASSERT_TRUE(window.addButton->isEnabled());
    window.addButton->click();
    window.reject();
}

TEST_F(HostileTasks, ADataFolderThatCannotBeWrittenKeepsNewTasksInMemory) {
    struct Case {
        const char* what;
        QString blocked; // a file where a folder belongs, or a folder where the file belongs
        bool isFile;
    } cases[] = {
        {"a file where the data folder belongs", DataFolder(), true},
        {"a folder where the task file belongs", TaskFile(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.isFile) {
            QDir().mkpath(QFileInfo(c.blocked).path());
            QFile blocker(c.blocked);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        } else {
            QDir().mkpath(c.blocked);
        }
        Start();
        EXPECT_TRUE(app->tasks().tasks().empty());
        AddTaskAndClose(app->tasksDialog());
        ASSERT_EQ(app->tasks().tasks().size(), 1u);
        EXPECT_EQ(TaskTextToUtf8(app->tasks().tasks()[0].description), "Обед");
        EXPECT_EQ(QFileInfo(c.blocked).isFile(), c.isFile);
        ExpectAWorkingFace();
        app.reset();
        RemoveEverything();
    }
}

} // namespace
} // namespace tesmira::test
