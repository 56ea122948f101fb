// The command line of tesmira-face: the moment, the place and the face's settings.
#pragma once

#include "app/clock.h"
#include "app/clock_settings.h"
#include "tools/cli/command_line.h"

#include <string>
#include <variant>

namespace tesmira {

struct FaceOptions {
    LocalDateTime at;
    int utcOffsetSeconds = 0;
    // Dolgota, Shirota, HCalcNo, IntNo, VosxodCalcNo and TimeView as the clock stores them.
    ClockSettings settings;
    std::string out;
};

// The options of a line to run, or the one-line message that says what is wrong with them.
std::variant<FaceOptions, std::string> ReadFaceOptions(const CommandLine& line);

} // namespace tesmira
