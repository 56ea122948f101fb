// A due task with all four actions, fired by the clock's tick through the real services under
// the real desktop parts: the sound on the null sink, the message box on the screen, the file
// handed to xdg-open (a stand-in early on PATH) and PowerOff on the stand-in logind. The message
// box holds the actions after it until it is closed.
#include "core/clock.h"
#include "core/settings_model.h"
#include "core/task_store.h"
#include "platform/paths.h"
#include "platform/system_services.h"
#include "shell/clock_window.h"
#include "shell/task_runner.h"
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"
#include "windows/tasks/tasks_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cmath>
#include <csignal>
#include <filesystem>

#include "tests/support/monitor_recording.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// One second of a 1 kHz tone, 16-bit mono at 48 kHz.
QByteArray Tone() {
    constexpr int Rate = 48000;
    QByteArray data;
    for (int i = 0; i < Rate; ++i) {
        const auto v =
            static_cast<qint16>(std::lround(16000 * std::sin(2 * M_PI * 1000 * i / Rate)));
        data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
    }
    const auto u32 = [](quint32 v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i)));
        return b;
    };
    const auto u16 = [&](quint16 v) { return u32(v).left(2); };
    return "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(Rate) +
           u32(Rate * 2) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

// The share of the box's own pixels that the screen shows at the box's place.
double ShareOnScreen(QWidget* box, const QString& capture) {
    QProcess::execute("import", {"-window", "root", capture});
    const QImage screen = QImage(capture).convertToFormat(QImage::Format_RGB32);
    const QImage own = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = box->mapToGlobal(QPoint(0, 0));
    int same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == screen.pixel(at.x() + x, at.y() + y);
    return double(same) / (own.width() * own.height());
}

TEST(DueTask, FiresItsFourActionsInOrderThroughTheRealParts) {
    const QString logindLog = qEnvironmentVariable("TESMIRA_LOGIND_LOG");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("PULSE_SERVER") ||
        logindLog.isEmpty())
        GTEST_SKIP() << "run through scripts/desktop-parts --display --audio --logind";

    // xdg-open as the desktop would run it, recording its argument instead of opening.
    QTemporaryDir scratch;
    const QString opened = scratch.filePath("opened");
    QDir(scratch.path()).mkdir("bin");
    WriteFile(scratch.filePath("bin/xdg-open"),
              "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + opened.toUtf8() + "'\n");
    QFile::setPermissions(scratch.filePath("bin/xdg-open"), QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(scratch.filePath("bin")) + ":" + qgetenv("PATH"));

    const QString sound = scratch.filePath("tone.wav");
    WriteFile(sound, Tone());
    const QString menu = scratch.filePath("меню дня.txt");
    WriteFile(menu, "суп\n");

    // A daily task at 12:30 with all four actions, in the task file the window loads.
    Task task;
    task.period = Daily;
    task.when = TaskSerial(2025, 3, 1, 12, 30);
    task.actions = PlaySoundAction | MessageAction | OpenAction | PowerOffAction;
    SetTaskText(task.description, "Обед");
    SetTaskText(task.soundFile, sound.toStdString());
    SetTaskText(task.message, "Пора обедать\r\n<b>не жирно</b>");
    SetTaskText(task.fileToOpen, menu.toStdString());
    ASSERT_TRUE(EnsureDataFolder());
    ASSERT_TRUE(SaveTasks({task}, TaskFileLocation()));

    SystemServices system;
    Services services = system.all();
    SettableClock clock({2025, 3, 12, 12, 30, 5, 0}, 3 * 3600);
    services.clock = &clock;
    const SettingsModel settings(*services.settings);
    ClockWindow clockWindow(services, settings);
    clockWindow.show();
    TaskStore tasks(TaskFileLocation());
    tasks.load(TaskSerial(2025, 3, 12));
    // The tasks window open in the middle of the screen, where the box will cover it.
    TasksDialog tasksWindow(tasks, clock, system.programFolder());
    tasksWindow.move(QGuiApplication::primaryScreen()->geometry().center() -
                     tasksWindow.rect().center());
    tasksWindow.show();
    TaskRunner runner(services, tasks);
    QObject::connect(&clockWindow, &ClockWindow::ticked, &runner, &TaskRunner::runDueTasks);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clockWindow));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tasksWindow));

    // What the screen and the other parts show while the box is open.
    bool boxSeen = false;
    QString boxTitle, boxText;
    double shareOnScreen = 0, soundSeconds = 0;
    QByteArray openedMeanwhile, poweredMeanwhile;
    auto recorder = std::make_unique<MonitorRecording>();
    QTimer watch;
    watch.setInterval(50);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || boxSeen || !box->isVisible())
            return;
        watch.stop();
        boxSeen = QTest::qWaitForWindowExposed(box);
        QTest::qWait(1300);
        recorder->Stop();
        soundSeconds = recorder->LoudSeconds(0.05);
        boxTitle = box->windowTitle();
        boxText = box->text();
        shareOnScreen = ShareOnScreen(box, scratch.filePath("screen.png"));
        openedMeanwhile = ReadFile(opened);
        poweredMeanwhile = ReadFile(logindLog);
        // Closed with the mouse, as a person would.
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        const QPoint centre = ok->mapToGlobal(ok->rect().center());
        QProcess::execute("xdotool", {"mousemove", QString::number(centre.x()),
                                      QString::number(centre.y()), "click", "1"});
        QTimer::singleShot(5000, box, [box] { box->done(QMessageBox::Ok); });
    });
    watch.start();

    clockWindow.tick();

    ASSERT_TRUE(boxSeen);
    EXPECT_EQ(boxTitle, "Тесмира");
    EXPECT_EQ(boxText, "Пора обедать\n<b>не жирно</b>");
    EXPECT_GT(shareOnScreen, 0.95);
    EXPECT_GT(soundSeconds, 0.7);
    EXPECT_TRUE(openedMeanwhile.isEmpty());
    EXPECT_TRUE(poweredMeanwhile.isEmpty());

    EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadFile(opened).isEmpty(); }, 5000));
    EXPECT_EQ(ReadFile(opened), QUrl::fromLocalFile(menu).toEncoded() + "\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadFile(logindLog).isEmpty(); }, 5000));
    EXPECT_EQ(ReadFile(logindLog), "PowerOff false\n");
    EXPECT_EQ(runner.lastTaskMinute(), clock.secondsSince1970() / 60);
}

} // namespace
} // namespace tesmira
