// The Debian package of this build, unpacked into a throw-away root (dpkg -x) and its program
// started from there on a virtual display with a sound server: the help page its menu opens and
// the bundled sound a task names come from the root's share/tesmira.
#include "tasks/task_date.h"
#include "tasks/task_file.h"
#include "tasks/task_text.h"
#include "tests/support/monitor_recording.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

QString Output(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void Xdotool(const QStringList& arguments) {
    Output("xdotool", arguments);
}

// The visible windows of a process, newest last.
QStringList WindowsOf(const QProcess& process) {
    return Output("xdotool",
                  {"search", "--onlyvisible", "--pid", QString::number(process.processId())})
        .split('\n', Qt::SkipEmptyParts);
}

QPoint TopLeft(const QString& window) {
    QPoint p;
    for (const QString& line :
         Output("xdotool", {"getwindowgeometry", "--shell", window}).split('\n')) {
        if (line.startsWith("X="))
            p.setX(line.mid(2).toInt());
        if (line.startsWith("Y="))
            p.setY(line.mid(2).toInt());
    }
    return p;
}

// A daily task at `minute` (minutes from local midnight) that plays a sound named without a
// folder.
Task SoundTask(const QDate& day, int minute) {
    Task task;
    task.period = Daily;
    task.when = TaskSerial(day.year(), day.month(), day.day(), minute / 60, minute % 60);
    task.actions = PlaySoundAction;
    SetTaskText(task.description, "Гонг");
    SetTaskText(task.soundFile, "Гонг.wav");
    return task;
}

TEST(InstalledPackage, RunsFromItsRootAndFindsItsHelpPageAndSounds) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        GTEST_SKIP() << "run through scripts/desktop-parts --display --audio";
    const QStringList packages = QDir(TESMIRA_PACKAGE_FOLDER).entryList({"*.deb"}, QDir::Files);
    ASSERT_EQ(packages.size(), 1) << "the package test makes one package in "
                                  << TESMIRA_PACKAGE_FOLDER;

    QTemporaryDir root;
    ASSERT_EQ(QProcess::execute(
                  "dpkg", {"-x", QDir(TESMIRA_PACKAGE_FOLDER).filePath(packages[0]), root.path()}),
              0);
    const QString program = root.filePath("usr/bin/tesmira");
    const QString programFolder = root.filePath("usr/share/tesmira");
    ASSERT_TRUE(QFileInfo(program).isExecutable());
    ASSERT_TRUE(QFileInfo::exists(programFolder + "/Гонг.wav"));

    // xdg-open as the desktop runs it, recording what it was asked to open.
    QTemporaryDir bin;
    const QString opened = bin.filePath("opened");
    QFile script(bin.filePath("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(opened).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    // The same task in this minute and the next: one of them falls after the start.
    const QDateTime now = QDateTime::currentDateTime();
    const int minute = now.time().hour() * 60 + now.time().minute();
    const QString dataFolder = qEnvironmentVariable("XDG_DATA_HOME") + "/Tesmira V1.0";
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    ASSERT_TRUE(SaveTasks({SoundTask(now.date(), minute), SoundTask(now.date(), minute + 1)},
                          TaskFilePath(QFile::encodeName(dataFolder).toStdString())));

    MonitorRecording recording;
    QProcess clock;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", bin.path() + ":" + environment.value("PATH"));
    clock.setProcessEnvironment(environment);
    clock.setProcessChannelMode(QProcess::ForwardedChannels);
    clock.start(program, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !WindowsOf(clock).isEmpty(); }, 10000));
    const QString window = WindowsOf(clock).first();

    // The menu from a right click on the panel (no notification area here), then «Справка…»,
    // its fourth item.
    const QPoint panel = TopLeft(window) + QPoint(190, 460);
    Xdotool({"mousemove", QString::number(panel.x()), QString::number(panel.y()), "click", "3"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowsOf(clock).size() > 1; }, 5000));
    QTest::qWait(300);
    Xdotool({"key", "Down", "Down", "Down", "Down", "Return"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(opened).size() > 0; }, 5000));
    QFile record(opened);
    EXPECT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll(),
              QUrl::fromLocalFile(programFolder + "/Help.htm").toEncoded() + "\n");

    // The sound: a pass runs from the second second of a minute; the gong lasts ten seconds.
    const int second = QTime::currentTime().second();
    QTest::qWait(1000 * (second < 50 ? 6 : 66 - second));
    recording.Stop();
    EXPECT_GT(recording.LoudSeconds(0.02), 2.0) << recording.Timeline(0.02).toStdString();

    clock.terminate();
    EXPECT_TRUE(clock.waitForFinished(10000));
}

} // namespace
} // namespace tesmira
