// The real program in a desktop session (scripts/desktop-parts --display --logind): a session that
// ends while a task's message box is open powers nothing off; a second start shows the running
// clock, also a hidden one, and ends; a clock killed outright does not block the next start; the
// dragged position is kept when the display goes away.
#include "platform/paths.h"
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"
#include "tests/system/tray/desktop.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString SettingsFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tesmira V1.0/Data.conf";
}

// The windows the process `pid` has mapped.
QStringList WindowsOf(qint64 pid) {
    return RunTool("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid)})
        .split('\n', Qt::SkipEmptyParts);
}

// Another start of the program with `arguments`; true when it ended by itself with status 0.
bool StartAgain(const QStringList& arguments) {
    QProcess again;
    again.setProcessChannelMode(QProcess::ForwardedChannels);
    again.start(QStringLiteral(TESMIRA_PROGRAM), arguments);
    return again.waitForFinished(20000) && again.exitStatus() == QProcess::NormalExit &&
           again.exitCode() == 0;
}

class Session : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY") ||
            qEnvironmentVariableIsEmpty("TESMIRA_LOGIND_LOG"))
            GTEST_SKIP() << "run through scripts/desktop-parts --display --logind";
        QFile::remove(SettingsFile());
        QFile::remove(TaskFileLocation().c_str());
    }
};

TEST_F(Session, EndingWhileATasksMessageIsOpenRunsNothingMoreOfIt) {
    QTemporaryDir scratch;
    // xdg-open as the desktop would run it, recording its argument instead of opening.
    const QString opened = scratch.filePath("opened");
    QDir(scratch.path()).mkdir("bin");
    QFile opener(scratch.filePath("bin/xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.toUtf8() + "'\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(scratch.filePath("bin")) + ":" + qgetenv("PATH"));

    // Two tasks due in the next minute: a clock without seconds wakes for them on its own, and the
    // session's end while the first one's box is open leaves the rest of it and the second undone.
    const QTime due = QTime::currentTime().addSecs(60);
    Task task;
    task.period = Daily;
    task.when = TaskSerial(2025, 3, 1, due.hour(), due.minute());
    task.actions = MessageAction | OpenAction | PowerOffAction;
    SetTaskText(task.message, "Пора выключать");
    SetTaskText(task.fileToOpen, scratch.filePath("notes.txt").toStdString());
    const std::vector<Task> tasks{task, task};
    ASSERT_TRUE(EnsureDataFolder());
    ASSERT_TRUE(SaveTasks(tasks, TaskFileLocation()));

    TesmiraProcess program;
    const qint64 pid = program.process().processId();
    ASSERT_TRUE(WaitFor([&] { return WindowsOf(pid).size() >= 2; }, 90000))
        << "no message box beside the clock";
    program.process().terminate();
    EXPECT_TRUE(program.EndedWithin(10000));
    QTest::qWait(2000);
    EXPECT_EQ(ReadFile(qEnvironmentVariable("TESMIRA_LOGIND_LOG")), "");
    EXPECT_EQ(ReadFile(opened), "");
}

// Without a notification area a hidden clock can only come back this way.
TEST_F(Session, ASecondStartShowsTheRunningClockAndEnds) {
    TesmiraProcess program;
    ASSERT_TRUE(WaitFor([] { return FindClockWindow("tesmira"); }, 20000));
    const auto hide = [&] {
        const std::optional<XWindow> clock = FindClockWindow("tesmira");
        ASSERT_TRUE(clock);
        ClickAt(clock->geometry.topLeft() + QPoint(190, 460), 3);
        ASSERT_TRUE(WaitFor([] { return MenuWindow("tesmira"); }));
        Xdotool({"key", "Down", "Return"}); // "Свернуть"
        ASSERT_TRUE(WaitFor([] { return !FindClockWindow("tesmira"); }));
    };

    for (const QStringList& arguments : {QStringList{}, QStringList{"--show"}}) {
        hide();
        EXPECT_TRUE(StartAgain(arguments)) << arguments.join(' ').toStdString();
        EXPECT_TRUE(WaitFor([] { return FindClockWindow("tesmira"); }))
            << "not shown by " << arguments.join(' ').toStdString();
        EXPECT_EQ(VisibleWindows("tesmira").size(), 1u);
        EXPECT_EQ(program.process().state(), QProcess::Running);
    }
}

// kill -9 leaves the lock and the socket behind.
TEST_F(Session, AKilledClockDoesNotBlockTheNextStart) {
    {
        TesmiraProcess killed;
        ASSERT_TRUE(WaitFor([] { return FindClockWindow("tesmira"); }, 20000));
        killed.process().kill();
        killed.process().waitForFinished();
    }
    ASSERT_TRUE(WaitFor([] { return !FindClockWindow("tesmira"); }));
    TesmiraProcess next;
    ASSERT_TRUE(WaitFor([] { return FindClockWindow("tesmira"); }, 20000));
    EXPECT_EQ(next.process().state(), QProcess::Running);
    EXPECT_TRUE(StartAgain({}));
    EXPECT_EQ(next.process().state(), QProcess::Running);
}

// Something else in the socket's place: the clock still starts.
TEST_F(Session, ASocketThatCannotBeMadeDoesNotKeepTheClockFromStarting) {
    const QDir runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QFile::remove(runtime.filePath("tesmira.socket"));
    ASSERT_TRUE(runtime.mkpath("tesmira.socket/in the way")) << runtime.path().toStdString();
    TesmiraProcess clock;
    EXPECT_TRUE(WaitFor([] { return FindClockWindow("tesmira"); }, 20000));
    EXPECT_EQ(clock.process().state(), QProcess::Running);
    QDir(runtime.filePath("tesmira.socket")).removeRecursively();
}

// A display of this test's own, which it kills; the test itself stays on the other one.
class OwnDisplay {
public:
    OwnDisplay() {
        const QString number = folder_.filePath("display");
        server_.start("sh", {"-c", "exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "
                                   "-noreset 3>'" +
                                       number + "' 2>/dev/null"});
        server_.waitForStarted();
        if (WaitFor([&] { return !ReadFile(number).trimmed().isEmpty(); }, 10000))
            display_ = ":" + QString::fromLatin1(ReadFile(number).trimmed());
    }
    ~OwnDisplay() { Kill(); }
    const QString& name() const { return display_; }
    QProcessEnvironment environment() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("DISPLAY", display_);
        e.insert("QT_QPA_PLATFORM", "xcb");
        return e;
    }
    // xdotool on this display; what it printed.
    QString Xdotool(const QStringList& arguments) const {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start("xdotool", arguments);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    void Kill() {
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished();
        }
    }

private:
    QTemporaryDir folder_;
    QProcess server_;
    QString display_;
};

TEST_F(Session, TheDraggedPositionIsKeptWhenTheDisplayGoesAway) {
    OwnDisplay display;
    ASSERT_FALSE(display.name().isEmpty());
    QProcess program;
    program.setProcessEnvironment(display.environment());
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(TESMIRA_PROGRAM), {});
    QString window;
    ASSERT_TRUE(WaitFor(
        [&] {
            window = display
                         .Xdotool({"search", "--onlyvisible", "--pid",
                                   QString::number(program.processId())})
                         .section('\n', 0, 0);
            return !window.isEmpty();
        },
        20000));
    const auto position = [&] {
        const QString shell = display.Xdotool({"getwindowgeometry", "--shell", window});
        return QPoint(shell.section("X=", 1).section('\n', 0, 0).toInt(),
                      shell.section("Y=", 1).section('\n', 0, 0).toInt());
    };
    const QPoint start = position();
    const QPoint grip = start + QPoint(190, 565); // on the panel, below the texts
    const QPoint by(64, 48);
    display.Xdotool(
        {"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"});
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = grip + by * step / 4;
        display.Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
        // The clock moves itself by the pointer's place in it: each step once it has moved.
        WaitFor([&] { return position() == start + by * step / 4; }, 2000);
    }
    display.Xdotool({"mouseup", "1"});
    ASSERT_TRUE(WaitFor([&] { return position() == start + by; }))
        << "from " << start.x() << "," << start.y() << " to " << position().x() << ","
        << position().y();

    // Stored as the clock is dropped, before anything ends.
    const auto stored = [] {
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        return QPoint(settings.value("Left", -1).toInt(), settings.value("Top", -1).toInt());
    };
    EXPECT_TRUE(WaitFor([&] { return stored() == start + by; }));
    display.Kill();
    EXPECT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(stored(), start + by);
}

} // namespace
} // namespace tesmira
