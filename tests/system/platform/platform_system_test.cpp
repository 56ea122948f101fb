// The power-off and the sound player against the real parts started by scripts/desktop-parts:
// a stand-in logind on a private system bus, and a pulseaudio null sink whose monitor records
// what was played.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <csignal>

#include "tests/support/monitor_recording.h"
#include "tests/support/tone.h"

#include <gtest/gtest.h>

#include "platform/qt_power_control.h"
#include "platform/qt_sound_player.h"

namespace tesmira {
namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PowerOff, ReachesLogindAsANonInteractivePowerOff) {
    QString log = qEnvironmentVariable("TESMIRA_LOGIND_LOG");
    if (log.isEmpty())
        GTEST_SKIP() << "run through scripts/desktop-parts --logind";
    QtPowerControl().powerOff();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ReadFile(log).isEmpty(); }, 5000));
    EXPECT_EQ(ReadFile(log), "PowerOff false\n");
}

class SoundTest : public testing::Test {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            GTEST_SKIP() << "run through scripts/desktop-parts --audio";
        ASSERT_TRUE(WriteTone(folder.filePath("short.wav"), 0.6, 1000));
        ASSERT_TRUE(WriteTone(folder.filePath("long.wav"), 3.0, 660));
    }
    QTemporaryDir folder;
};

TEST_F(SoundTest, ARelativeNamePlaysFromTheProgramFolder) {
    QtSoundPlayer player(folder.path());
    MonitorRecording recorder;
    player.play("short.wav");
    QTest::qWait(1500);
    recorder.Stop();
    const double loud = recorder.LoudSeconds(0.05);
    qInfo("%s", qPrintable(recorder.Timeline(0.05)));
    EXPECT_GT(loud, 0.4);
    EXPECT_LT(loud, 0.9);
}

TEST_F(SoundTest, ANewSoundReplacesTheOnePlaying) {
    QtSoundPlayer player(folder.path());
    MonitorRecording recorder;
    player.play("long.wav");
    QTest::qWait(800);
    player.play(folder.filePath("short.wav").toStdString());
    QTest::qWait(3000);
    recorder.Stop();
    const double loud = recorder.LoudSeconds(0.05);
    qInfo("%s", qPrintable(recorder.Timeline(0.05)));
    EXPECT_GT(loud, 1.0); // some of the long one, all of the short one
    EXPECT_LT(loud, 2.0); // not the rest of the long one
}

TEST_F(SoundTest, AMissingFileStopsTheSoundAndPlaysNothing) {
    QtSoundPlayer player(folder.path());
    MonitorRecording recorder;
    player.play("long.wav");
    QTest::qWait(800);
    player.play("missing.wav");
    QTest::qWait(3000);
    recorder.Stop();
    const double loud = recorder.LoudSeconds(0.05);
    qInfo("%s", qPrintable(recorder.Timeline(0.05)));
    EXPECT_GT(loud, 0.4);
    EXPECT_LT(loud, 1.4);
}

} // namespace
} // namespace tesmira
