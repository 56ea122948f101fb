// Sound names that point at folders, devices, pipes, missing or damaged files: the player
// returns at once, plays nothing, and the next sound still starts. Qt's loader waits for ever on
// a file that ends before its sound or never ends, and the next sound then waits for it.
#include "platform/qt_sound_player.h"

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
        FThread = std::thread([this] {
            std::unique_lock lock(FMutex);
            if (!FDone.wait_for(lock, std::chrono::minutes(1), [this] { return FFinished; })) {
                std::fprintf(stderr, "the sound player hangs\n");
                std::_Exit(1);
            }
        });
    }
    ~Watchdog() {
        {
            std::lock_guard lock(FMutex);
            FFinished = true;
        }
        FDone.notify_one();
        FThread.join();
    }

private:
    std::mutex FMutex;
    std::condition_variable FDone;
    bool FFinished = false;
    std::thread FThread;
};

QByteArray Number(quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[i] = char(value >> (8 * i) & 0xFF);
    }
    return bytes;
}

// A tenth of a second of 16-bit mono silence at 48 kHz, `cut` bytes short of its header's size.
QByteArray Wave(int cut = 0) {
    const QByteArray format = QByteArray("fmt ") + Number(16) + QByteArray("\x01\0\x01\0", 4) +
                              Number(48000) + Number(96000) + QByteArray("\x02\0\x10\0", 4);
    const QByteArray samples(9600, '\0');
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
    for (const char* name : names) {
        SCOPED_TRACE(name);
        player.Play(name);
        QTest::qWait(100); // the loader's turn
        player.Play("whole.wav");
        QTest::qWait(100);
    }
    player.Play(std::string(10 << 20, 'a'));
    player.Play("whole.wav");
}

} // namespace
} // namespace tesmira
