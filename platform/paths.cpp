/*
 * Builds paths from the executable's folder or from a base folder that Qt or the environment
 * names. The disk is touched just to look for the program folder and to create the data folder. An
 * unknown base passes through DataFolder as an empty string, which EnsureDataFolder turns into
 * false. TaskFileLocation starts from the same DataFolder, so the folder created and the folder
 * used agree.
 */
#include "platform/paths.h"

#include "tasks/task_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tesmira {

namespace {

const QString kFolderName = QString::fromLatin1(kDataFolderName);

QString ConfigHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// A folder with a sound file: matched by hand, as a name filter would compile a regular
// expression and keep the expression engine in memory for this one look.
bool HasSound(const QDir& dir) {
    for (QDirIterator it(dir.path(), QDir::Files); it.hasNext();) {
        if (it.next().endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

} // namespace

QString ProgramFolderFor(const QString& executableFolder) {
    QDir dir(executableFolder);
    if (dir.exists(QStringLiteral("Help.htm")) || HasSound(dir))
        return dir.absolutePath();
    // From /usr/bin this is /usr/bin/../share/tesmira, which cleanPath below turns into
    // /usr/share/tesmira.
    QFileInfo installed(dir.absoluteFilePath(QStringLiteral("../share/tesmira")));
    if (installed.isDir())
        return QDir::cleanPath(installed.absoluteFilePath());
    return dir.absolutePath();
}

QString ProgramFolder() {
    return ProgramFolderFor(QCoreApplication::applicationDirPath());
}

QString DataFolder() {
#ifdef Q_OS_WIN
    QString base = qEnvironmentVariable("APPDATA");
#else
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    // Joined to an empty base, the folder name would become a path relative to the current folder.
    if (base.isEmpty())
        return {};
    return QDir(QDir::fromNativeSeparators(base)).filePath(kFolderName);
}

bool EnsureDataFolder() {
    QString folder = DataFolder();
    // mkpath also succeeds when the folder is already there.
    return !folder.isEmpty() && QDir().mkpath(folder);
}

std::filesystem::path TaskFileLocation() {
    return TaskFilePath(FileSystemPath(DataFolder()));
}

std::filesystem::path FileSystemPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString SettingsLocation() {
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Tesmira V1.0\\Data");
#else
    return ConfigHome() + QLatin1Char('/') + kFolderName + QStringLiteral("/Data.conf");
#endif
}

void KeepToolkitSettingsInOurFolder() {
#ifndef Q_OS_WIN
    // setPath does not reach QSettings objects that exist already, so this has to run before the
    // toolkit opens its own settings.
    const QString folder = ConfigHome() + QLatin1Char('/') + kFolderName;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
#endif
}

QString AutostartEntryLocation() {
    return ConfigHome() + QStringLiteral("/autostart/tesmira.desktop");
}

QString ResolveProgramFile(const QString& name, const QString& folder) {
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return name;
    return QDir(folder).filePath(name);
}

} // namespace tesmira
