// Sound names that point at folders, devices, pipes, missing or damaged files: the player
// returns at once, plays nothing, and the next sound still starts. Qt's loader waits for ever on
// a file that ends before its sound or never ends, and the next sound then waits for it. The
// player uses that loader only when an audio server answers (scripts/desktop-parts --audio).
#include "platform/qt_sound_player.h"
#include "tests/support/monitor_recording.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace tesmira {
namespace {

// Ends the test program when what it guards has not ended within a minute: a hung player would
// otherwise hang the whole run.
class Watchdog {
public:
    Watchdog() {
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, std::chrono::minutes(1), [this] { return finished_; })) {
                std::fprintf(stderr, "the sound player hangs\n");
                std::_Exit(1);
            }
        });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

QByteArray Number(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = char(value >> (8 * i) & 0xFF);
    }
    return bytes;
}

// A tenth of a second of a 16-bit mono 1 kHz square wave at 48 kHz, `cut` bytes short of its
// header's size.
QByteArray Wave(int cut = 0) {
    const QByteArray format = QByteArray("fmt ") + Number(16) + QByteArray("\x01\0\x01\0", 4) +
                              Number(48000) + Number(96000) + QByteArray("\x02\0\x10\0", 4);
    QByteArray samples;
    for (int i = 0; i < 4800; ++i) {
        samples.append(i % 48 < 24 ? QByteArray("\x40\x1f", 2) : QByteArray("\xc0\xe0", 2));
    }
    QByteArray file = "RIFF" + Number(4 + format.size() + 8 + samples.size()) + "WAVE" + format +
                      "data" + Number(samples.size()) + samples;
    file.chop(cut);
    return file;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(HostileSounds, NamesThatCannotPlayReturnAtOnceAndHoldUpNoLaterSound) {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        GTEST_SKIP() << "run through scripts/desktop-parts --audio";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    Write(dir.filePath("whole.wav"), Wave());
    Write(dir.filePath("empty.wav"), {});
    Write(dir.filePath("header.wav"), Wave().left(44));
    Write(dir.filePath("cut.wav"), Wave(1));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.wav")).constData(), 0600), 0);
    dir.mkdir("folder.wav");
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.wav")));

    const char* names[] = {"folder.wav", "/dev/zero", "/dev/null",   "/dev/urandom",
                           "pipe.wav",   "zero.wav",  "missing.wav", "empty.wav",
                           "header.wav", "cut.wav",   "/",           ""};
    Watchdog watchdog;
    QtSoundPlayer player(folder.path());
    const QUrl whole = QUrl::fromLocalFile(dir.filePath("whole.wav"));
    // A player that waited on its loader would never return (the watchdog ends a full hang): a
    // call returns within seconds, whatever the name, a ten-megabyte one included.
    constexpr qint64 kReturns = 10'000;
    auto play = [&player](const std::string& name) {
        QElapsedTimer call;
        call.start();
        player.play(name);
        return call.elapsed();
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_LT(play(name), kReturns);
        QTest::qWait(100); // the loader's turn
        // Nothing of the name is handed on: the last sound handed on is the last whole one.
        EXPECT_TRUE(player.source().isEmpty() || player.source() == whole);
        EXPECT_LT(play("whole.wav"), kReturns);
        EXPECT_EQ(player.source(), whole);
    }
    EXPECT_LT(play(std::string(10 << 20, 'a')), kReturns);
    // After all of them the next sound is heard.
    MonitorRecording recorder;
    EXPECT_LT(play("whole.wav"), kReturns);
    QTest::qWait(1500);
    recorder.Stop();
    EXPECT_GT(recorder.LoudSeconds(0.05), 0.04) << recorder.Timeline(0.05).toStdString();
}

} // namespace
} // namespace tesmira
