// Where the program finds its own files and keeps the user's.
#pragma once

#include <QString>

#include <filesystem>

namespace tesmira {

// The folder of the bundled sounds, the help page and relative sound names: the executable's
// folder when it holds Help.htm or a WAV file (the build tree), else share/tesmira beside the
// executable's bin/ when that exists (an installation), else the executable's folder.
QString ProgramFolder();
QString ProgramFolderFor(const QString& executableFolder);

// The user's data folder (the task file): $XDG_DATA_HOME (or ~/.local/share) + "/Tesmira V1.0";
// %APPDATA%\Tesmira V1.0 on Windows. Empty when the system cannot tell.
QString DataFolder();
// Creates the data folder when it is missing; false when there is none afterwards.
bool EnsureDataFolder();

// The task file in the data folder.
std::filesystem::path TaskFileLocation();

// A path as the file system functions of the standard library take it (UTF-16 on Windows, the
// local 8-bit encoding elsewhere).
std::filesystem::path FileSystemPath(const QString& path);

// The settings: the INI file $XDG_CONFIG_HOME/Tesmira V1.0/Data.conf, or on Windows the registry
// key HKEY_CURRENT_USER\SOFTWARE\Tesmira V1.0\Data.
QString SettingsLocation();

// Qt keeps state of its own (the file dialogs' last folder, sidebar and history) in
// QtProject.conf, by default right in $XDG_CONFIG_HOME; from this call on it goes into the
// program's settings folder beside Data.conf. Windows keeps it in the registry.
void KeepToolkitSettingsInOurFolder();

// The autostart entry: $XDG_CONFIG_HOME/autostart/tesmira.desktop (not used on Windows).
QString AutostartEntryLocation();

// `name` as a full path: a relative name is taken from `folder`; a full path and the empty name
// stay as they are.
QString ResolveProgramFile(const QString& name, const QString& folder);

} // namespace tesmira
