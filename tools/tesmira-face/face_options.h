// The command line of tesmira-face: the moment, the place and the face's settings.
#pragma once

#include "core/clock.h"
#include "core/settings.h"
#include "tools/cli/command_line.h"

#include <string>
#include <variant>

namespace tesmira {

struct FaceOptions {
    DateTime at;
    int utcOffsetSeconds = 0;
    // The place, the double-hours, the mode, the horizon and the time view; the rest default.
    Settings settings;
    std::string out;
};

// The options of a line to run, or the one-line message that says what is wrong with them.
std::variant<FaceOptions, std::string> ReadFaceOptions(const CommandLine& line);

} // namespace tesmira
