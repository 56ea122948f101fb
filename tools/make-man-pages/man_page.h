// A program's manual page in the man(7) macros, from its command-line table.
#pragma once

#include "tools/cli/command_line.h"

#include <string>

namespace tesmira {

// `text` as roff input on its own line: backslashes and hyphens escaped, and a leading '.' or '\''
// kept from reading as a request.
std::string RoffText(std::string_view text);

// The whole page of section 1.
std::string ManPage(const ProgramHelp& program);

} // namespace tesmira
