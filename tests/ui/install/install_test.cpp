// A real installation into a temporary prefix: the layout, and the program folder the installed
// program finds (and the one it finds in the build tree).
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

TEST(Install, LaysOutTheProgramItsFilesTheMenuEntryAndTheIcon) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(TESMIRA_CMAKE, {"--install", TESMIRA_BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();

    const QDir root(prefix.path());
    const QFileInfo program(root.filePath("bin/tesmira"));
    EXPECT_TRUE(program.isFile() && program.isExecutable());
    for (const char* file :
         {"share/tesmira/Help.htm", "share/tesmira/Гонг.wav",
          "share/icons/hicolor/48x48/apps/io.github.tesmira.Tesmira.png",
          "share/icons/hicolor/scalable/apps/io.github.tesmira.Tesmira.svg",
          "share/metainfo/io.github.tesmira.Tesmira.metainfo.xml", "share/man/man1/tesmira.1.gz",
          "share/man/man1/tesmira-sun.1.gz", "share/man/man1/tesmira-face.1.gz"})
        EXPECT_TRUE(QFileInfo(root.filePath(QString::fromUtf8(file))).isFile()) << file;

    QFile entry(root.filePath("share/applications/io.github.tesmira.Tesmira.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    for (const char* line : {"[Desktop Entry]", "Type=Application", "Name=Tesmira", "Exec=tesmira",
                             "Icon=io.github.tesmira.Tesmira", "Categories=Utility;Clock;"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;

    // Installed, the executable's folder bin/ points to share/tesmira; built, it is its own.
    EXPECT_EQ(ProgramFolderFor(program.absolutePath()),
              QFileInfo(root.filePath("share/tesmira")).absoluteFilePath());
    EXPECT_EQ(ProgramFolderFor(TESMIRA_BUILD_DIR "/app"),
              QDir(TESMIRA_BUILD_DIR "/app").absolutePath());
}

} // namespace
} // namespace tesmira
