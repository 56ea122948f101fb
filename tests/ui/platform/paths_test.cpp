/*
 * Checks how the program finds its own files and its data folder, on real folders and on plain
 * path texts. The program folder cases share one temporary tree, which is built completely before
 * the first question is asked, since the answer depends on which files and folders exist.
 * Resolving a name is tested as pure text work on paths that need not exist. The data folder test
 * works under XDG_DATA_HOME and depends on its order: remove, ask, create, create again.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace tesmira {
namespace {

// Creates an empty file together with its parent folders. It returns void because ASSERT_TRUE
// needs that; a failed open ends only this helper, not the calling test.
void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ProgramFolder, BuildTreeInstalledTreeOrTheExecutablesFolder) {
    QTemporaryDir root;
    QString r = root.path();
    Touch(r + "/build/app/Help.htm");
    Touch(r + "/sounds/app/gong.wav");
    // This file is neither the help nor a sound, so bin does not count as a program folder by
    // itself and share/tesmira beside it is chosen.
    Touch(r + "/usr/bin/placeholder");
    QDir().mkpath(r + "/usr/share/tesmira");
    QDir().mkpath(r + "/bare/bin");
    // A build folder that happens to have a share/tesmira beside it still wins by its own files.
    QDir().mkpath(r + "/build/share/tesmira");
    // A sound's name in capitals counts; a folder named like a sound does not.
    Touch(r + "/loud/app/GONG.WAV");
    QDir().mkpath(r + "/folders/app/gong.wav");
    QDir().mkpath(r + "/folders/share/tesmira");

    EXPECT_EQ(ProgramFolderFor(r + "/build/app"), r + "/build/app");
    EXPECT_EQ(ProgramFolderFor(r + "/sounds/app"), r + "/sounds/app");
    EXPECT_EQ(ProgramFolderFor(r + "/usr/bin"), r + "/usr/share/tesmira");
    // With no files of its own and no share/tesmira beside it, the executable's folder is the
    // answer.
    EXPECT_EQ(ProgramFolderFor(r + "/bare/bin"), r + "/bare/bin");
    EXPECT_EQ(ProgramFolderFor(r + "/loud/app"), r + "/loud/app");
    EXPECT_EQ(ProgramFolderFor(r + "/folders/app"), r + "/folders/share/tesmira");
}

TEST(ResolveProgramFile, RelativeNamesComeFromTheFolder) {
    struct Case {
        const char* name;
        const char* resolved;
    } cases[] = {
        {"gong.wav", "/usr/share/tesmira/gong.wav"},
        {"sub/bell.wav", "/usr/share/tesmira/sub/bell.wav"},
        {"../other/bell.wav", "/usr/share/tesmira/../other/bell.wav"},
        {"/home/user/Звуки/гонг.wav", "/home/user/Звуки/гонг.wav"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveProgramFile(QString::fromUtf8(c.name), "/usr/share/tesmira"),
                  QString::fromUtf8(c.resolved))
            << c.name;
}

TEST(DataFolder, IsUnderXdgDataHomeAndCreatedOnDemand) {
    QString expected = qEnvironmentVariable("XDG_DATA_HOME") + "/Tesmira V1.0";
    QDir(expected).removeRecursively();
    EXPECT_EQ(DataFolder(), expected);
    // Asking for the path must not create the folder; only EnsureDataFolder does, and it also
    // succeeds when the folder is already there.
    EXPECT_FALSE(QDir(expected).exists());
    EXPECT_TRUE(EnsureDataFolder());
    EXPECT_TRUE(QDir(expected).exists());
    EXPECT_TRUE(EnsureDataFolder());
}

} // namespace
} // namespace tesmira
