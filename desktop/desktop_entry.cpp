/*
 * Builds the autostart entry, escaping the program path in two passes: first as a quoted argument,
 * then as a string value.
 */
#include "desktop/desktop_entry.h"

namespace tesmira {

std::string DesktopExecValue(const std::string& programPath) {
    std::string quoted = "\"";
    for (char c : programPath) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        // In an Exec value a single % starts a field code such as %f.
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';

    std::string value;
    // This pass runs over the first one's output, so its backslashes are doubled again: a $ in the
    // path ends as \\$, and one backslash as four.
    for (char c : quoted) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

std::string AutostartEntry(const std::string& programPath) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Tesmira\n"
           "Exec=" +
           DesktopExecValue(programPath) +
           "\n"
           "Icon=io.github.tesmira.Tesmira\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

} // namespace tesmira
