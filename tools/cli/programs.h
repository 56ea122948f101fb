// The command lines of the three programs: what --help prints and the manual pages say.
#pragma once

#include "tools/cli/command_line.h"

namespace tesmira {

extern const ProgramHelp ClockProgram;
extern const ProgramHelp SunTableProgram;
extern const ProgramHelp FaceProgram;

// All three, in the order of their manual pages.
std::span<const ProgramHelp* const> Programs();

} // namespace tesmira
