/*
 * Checks the text of a desktop entry that starts the program at login, above all how its path is
 * escaped.
 */
#include "desktop/desktop_entry.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

TEST(DesktopExecValue, QuotesAndEscapesThePath) {
    // Two layers of escaping apply. Quoting turns $ into \$, and the string rules then double that
    // backslash, giving \\$. A backslash in the path therefore becomes four, while a percent sign
    // is doubled because a single one starts a field code.
    struct Case {
        const char* path;
        const char* value;
    } cases[] = {
        {"/usr/bin/tesmira", R"("/usr/bin/tesmira")"},
        {"/home/a b/Tesmira V1.0/tesmira", R"("/home/a b/Tesmira V1.0/tesmira")"},
        {"/opt/100%/tesmira", R"("/opt/100%%/tesmira")"},
        {"/opt/$HOME/tesmira", R"("/opt/\\$HOME/tesmira")"},
        {"/opt/a\"b`c/tesmira", R"("/opt/a\\"b\\`c/tesmira")"},
        {"/opt/back\\slash/tesmira", R"("/opt/back\\\\slash/tesmira")"},
        {"/opt/new\nline/tesmira", R"("/opt/new\nline/tesmira")"},
        {"/opt/Часы/tesmira", R"("/opt/Часы/tesmira")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopExecValue(c.path), c.value) << c.path;
}

TEST(AutostartEntry, IsAnApplicationEntryRunningThePath) {
    std::string entry = AutostartEntry("/usr/bin/tesmira");
    // The header must stand at the very start.
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
    // The line breaks on both sides make this match a whole line.
    EXPECT_NE(entry.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(entry.find("\nExec=\"/usr/bin/tesmira\"\n"), std::string::npos);
    // The icon the package installs under hicolor.
    EXPECT_NE(entry.find("\nIcon=io.github.tesmira.Tesmira\n"), std::string::npos);
}

} // namespace
} // namespace tesmira
