// Text of the freedesktop.org autostart entry that starts the clock with the session.
#pragma once

#include <string>

namespace tesmira {

// One program path as the Exec= value of a desktop entry: a quoted argument (", `, $ and the
// backslash escaped inside the quotes, % doubled), then escaped as a string value (backslash
// doubled, control characters as \n \t \r).
std::string DesktopExecValue(const std::string& programPath);

// The whole entry (UTF-8, LF line ends) that runs `programPath`.
std::string AutostartEntry(const std::string& programPath);

} // namespace tesmira
