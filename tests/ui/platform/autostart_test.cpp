// The autostart entry in the temporary XDG_CONFIG_HOME.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/qt_autostart.h"

namespace tesmira {
namespace {

QString EntryFile() {
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/tesmira.desktop";
}

QByteArray ReadEntry() {
    QFile file(EntryFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AutostartTest : public testing::Test {
protected:
    void SetUp() override {
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart").removeRecursively();
    }
};

TEST_F(AutostartTest, OnWritesTheEntryNamingTheRunningExecutableAndOffRemovesIt) {
    EXPECT_EQ(AutostartEntryLocation(), EntryFile());
    QtAutostart autostart;
    EXPECT_FALSE(autostart.IsOn());

    ASSERT_TRUE(autostart.Set(true));
    EXPECT_TRUE(autostart.IsOn());
    QString program = QCoreApplication::applicationFilePath();
    ASSERT_TRUE(QDir::isAbsolutePath(program));
    QByteArray entry = ReadEntry();
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nExec=\"" + program.toUtf8() + "\"\n")) << entry.toStdString();

    ASSERT_TRUE(autostart.Set(true)); // again: still one entry, rewritten
    EXPECT_EQ(ReadEntry(), entry);

    ASSERT_TRUE(autostart.Set(false));
    EXPECT_FALSE(autostart.IsOn());
    EXPECT_FALSE(QFile::exists(EntryFile()));
    EXPECT_TRUE(autostart.Set(false)); // switching off what is off is harmless
}

TEST_F(AutostartTest, ARelativeProgramPathIsStoredAbsolute) {
    QtAutostart autostart(EntryFile(), "bin/my clock");
    ASSERT_TRUE(autostart.Set(true));
    QString absolute = QDir::current().absoluteFilePath("bin/my clock");
    EXPECT_TRUE(ReadEntry().contains("\nExec=\"" + absolute.toUtf8() + "\"\n"));
}

TEST_F(AutostartTest, AnUnwritableFolderReportsFailure) {
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QFile blocker(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QtAutostart autostart;
    EXPECT_FALSE(autostart.Set(true));
    QFile::remove(blocker.fileName());
}

} // namespace
} // namespace tesmira
