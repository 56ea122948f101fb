// The sound player when the audio server comes late or restarts (scripts/desktop-parts --audio,
// stopped and started again from here): each sound plays when a server is there at that moment.
#include "platform/qt_sound_player.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/monitor_recording.h"
#include "tests/support/tone.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// scripts/desktop-parts --stop-audio or --start-audio; true when it succeeded.
bool AudioParts(const char* what) {
    return QProcess::execute(QStringLiteral(TESMIRA_DESKTOP_PARTS), {QString::fromLatin1(what)}) ==
           0;
}

// Seconds of sound the null sink's monitor records while `player` plays the 0.6 s tone.
double RecordedSeconds(QtSoundPlayer& player) {
    MonitorRecording recorder;
    player.play("tone.wav");
    QTest::qWait(1500);
    recorder.Stop();
    qInfo("%s", qPrintable(recorder.Timeline(0.05)));
    return recorder.LoudSeconds(0.05);
}

// Milliseconds a sound takes to return while no server is there.
qint64 PlayWithoutAServer(QtSoundPlayer& player) {
    QElapsedTimer call;
    call.start();
    player.play("tone.wav");
    return call.elapsed();
}

TEST(SoundRecovery, EachSoundPlaysWhenAServerIsThereAtThatMoment) {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        GTEST_SKIP() << "run through scripts/desktop-parts --audio";
    QTemporaryDir folder;
    ASSERT_TRUE(WriteTone(folder.filePath("tone.wav"), 0.6, 1000));
    QtSoundPlayer player(folder.path());

    // The clock started before its audio server, as at login.
    ASSERT_TRUE(AudioParts("--stop-audio"));
    EXPECT_LT(PlayWithoutAServer(player), 3000);
    ASSERT_TRUE(AudioParts("--start-audio"));
    EXPECT_GT(RecordedSeconds(player), 0.4) << "no sound from a server that came late";

    // The server restarts while the clock runs.
    ASSERT_TRUE(AudioParts("--stop-audio"));
    EXPECT_LT(PlayWithoutAServer(player), 3000);
    ASSERT_TRUE(AudioParts("--start-audio"));
    EXPECT_GT(RecordedSeconds(player), 0.4) << "no sound after the server restarted";
}

} // namespace
} // namespace tesmira
