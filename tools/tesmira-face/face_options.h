// The command line of tesmira-face: the moment, the place and the face's settings.
#pragma once

#include "core/clock.h"
#include "core/settings.h"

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

// The options, or the one-line message that says what is wrong with them.
std::variant<FaceOptions, std::string> ParseFaceOptions(int argc, const char* const* argv);

extern const char* const FaceUsage;

} // namespace tesmira
