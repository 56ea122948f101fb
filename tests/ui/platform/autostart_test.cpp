// The autostart entry in the temporary XDG_CONFIG_HOME.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/qt_autostart.h"

namespace tesmira {
namespace {

// The path is spelled out here from the environment variable, so the tests compare the product's
// own path with an independent one and read the file from disk themselves.
QString EntryFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/tesmira.desktop";
}

// An entry that is missing and one that is empty both come back as an empty array, so tests that
// care about the difference ask QFile::exists.
QByteArray ReadEntry() {
    QFile file(EntryFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AutostartTest : public testing::Test {
protected:
    // Each test starts without an autostart folder, so set(true) has to make the folder as well as
    // the entry.
    void SetUp() override {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart").removeRecursively();
    }
};

TEST_F(AutostartTest, OnWritesTheEntryNamingTheRunningExecutableAndOffRemovesIt) {
    EXPECT_EQ(AutostartEntryLocation(), EntryFile());
    QtAutostart autostart;
    EXPECT_FALSE(autostart.isOn());

    ASSERT_TRUE(autostart.set(true));
    EXPECT_TRUE(autostart.isOn());
    QString program = QCoreApplication::applicationFilePath();
    ASSERT_TRUE(QDir::isAbsolutePath(program));
    QByteArray entry = ReadEntry();
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    // The line breaks on both sides prove that Exec is a line of its own, and the quotes keep a
    // program path with spaces in one piece.
    EXPECT_TRUE(entry.contains("\nExec=\"" + program.toUtf8() + "\"\n")) << entry.toStdString();

    ASSERT_TRUE(autostart.set(true)); // again: still one entry, rewritten
    EXPECT_EQ(ReadEntry(), entry);

    ASSERT_TRUE(autostart.set(false));
    EXPECT_FALSE(autostart.isOn());
    EXPECT_FALSE(QFile::exists(EntryFile()));
    EXPECT_TRUE(autostart.set(false)); // switching off what is off is harmless
}

TEST_F(AutostartTest, ARelativeProgramPathIsStoredAbsolute) {
    // The name has a space and no leading slash, so one case covers both the quoting and the path
    // made absolute from the current folder.
    QtAutostart autostart(EntryFile(), "bin/my clock");
    ASSERT_TRUE(autostart.set(true));
    QString absolute = QDir::current().absoluteFilePath("bin/my clock");
    EXPECT_TRUE(ReadEntry().contains("\nExec=\"" + absolute.toUtf8() + "\"\n"));
}

TEST_F(AutostartTest, AnUnwritableFolderReportsFailure) {
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    // A plain file takes the name of the autostart folder, so the entry cannot be created below
    // it.
    QFile blocker(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtAutostart autostart;
    EXPECT_FALSE(autostart.set(true));
    QFile::remove(blocker.fileName());
}

} // namespace
} // namespace tesmira
