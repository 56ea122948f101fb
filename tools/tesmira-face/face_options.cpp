/*
 * Turns the options of a command line into the moment, offset, settings and output path for one
 * picture of the face. The helpers check one value each and throw a Bad holding the finished
 * message at the first wrong one. ReadFaceOptions catches it and hands the text back in the
 * variant, so callers see no exception of that type. Required options are checked last, once the
 * whole line has been gone through.
 */
#include "face_options.h"

#include "tools/cli/parse_number.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace tesmira {

namespace {

struct Bad {
    std::string message;
};

// Decimal degrees as the clock keeps them: whole arc minutes within +-limit.
int arcMinutes(const std::string& option, const std::string& text, int limit) {
    const auto v = ParseDecimal(text);
    if (!v) {
        throw Bad{option + " needs decimal degrees, got '" + text + "'"};
    }
    // Rounding comes before the range check: with a limit of 5399, 89.99 degrees is 5399.4
    // minutes, rounds to 5399 and passes, while 90 gives 5400 and is refused.
    const double minutes = std::round(*v * 60);
    if (std::fabs(minutes) > limit) {
        char range[96];
        std::snprintf(range, sizeof range, " must lie between -%d°%02d' and %d°%02d', got ",
                      limit / 60, limit % 60, limit / 60, limit % 60);
        throw Bad{option + range + "'" + text + "'"};
    }
    return static_cast<int>(minutes);
}

DateTime parseMoment(const std::string& text) {
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char tail = 0;
    // The length test refuses unpadded fields, which sscanf alone would take. The final %c
    // converts only if something follows the seconds, which raises the count to 7.
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h,
                                         &mi, &s, &tail) != 6) {
        throw Bad{"--at must be YYYY-MM-DDThh:mm:ss, got '" + text + "'"};
    }
    using namespace std::chrono;
    // ok() knows month lengths and leap years, so 2023-02-29 is refused; a leap second of 60 is
    // refused too.
    if (!year_month_day{year{y}, month{mo}, day{d}}.ok() || h > 23 || mi > 59 || s > 59) {
        throw Bad{"--at " + text + " is not a moment that exists"};
    }
    DateTime t;
    t.year = y;
    t.month = static_cast<int>(mo);
    t.day = static_cast<int>(d);
    t.hour = static_cast<int>(h);
    t.minute = static_cast<int>(mi);
    t.second = static_cast<int>(s);
    return t;
}

// Returns the position of the match, so the order of names at the call decides the stored number:
// "variable" in the --hours list gives 1. The list built along the way is used only when nothing
// matched, and reads "constant, variable or integral".
int choice(const std::string& option, const std::string& value,
           std::initializer_list<std::string_view> names) {
    int i = 0;
    std::string list;
    for (std::string_view n : names) {
        if (value == n) {
            return i;
        }
        list += (i ? (i + 1 == static_cast<int>(names.size()) ? " or " : ", ") : "");
        list += n;
        ++i;
    }
    throw Bad{option + " must be " + list + ", got '" + value + "'"};
}

FaceOptions read(const CommandLine& line) {
    FaceOptions o;
    bool haveAt = false, haveLat = false, haveLon = false, haveOffset = false;
    for (const auto& [name, value] : line.options) {
        if (name == "--seconds") {
            o.settings.timeView = 1;
        } else if (name == "--at") {
            o.at = parseMoment(value);
            haveAt = true;
        } else if (name == "--lat") {
            o.settings.latitudeArcmin = arcMinutes(name, value, 5399);
            haveLat = true;
        } else if (name == "--lon") {
            o.settings.longitudeArcmin = arcMinutes(name, value, 10799);
            haveLon = true;
        } else if (name == "--utc-offset") {
            const auto v = ParseDecimal(value);
            if (!v || *v < -14 || *v > 14) {
                throw Bad{"--utc-offset must be hours between -14 and 14, got '" + value + "'"};
            }
            // Rounded to whole seconds: 5.75 hours gives 20700.
            o.utcOffsetSeconds = static_cast<int>(std::lround(*v * 3600));
            haveOffset = true;
        } else if (name == "--mode") {
            o.settings.interpretationMode = choice(name, value, {"0", "1", "2"});
        } else if (name == "--hours") {
            o.settings.hourLength = choice(name, value, {"constant", "variable", "integral"});
        } else if (name == "--horizon") {
            o.settings.sunriseHorizon = choice(name, value, {"limb", "centre"});
        } else if (name == "--out") {
            if (value.empty()) {
                throw Bad{"--out needs a file name"};
            }
            o.out = value;
        }
    }
    // Names the first missing option in this order. --out needs no flag, because an empty value
    // was refused above and a non-empty path therefore means it was given.
    for (auto [have, option] :
         {std::pair{haveAt, "--at"}, std::pair{haveLat, "--lat"}, std::pair{haveLon, "--lon"},
          std::pair{haveOffset, "--utc-offset"}, std::pair{!o.out.empty(), "--out"}}) {
        if (!have) {
            throw Bad{std::string(option) + " is missing"};
        }
    }
    return o;
}

} // namespace

std::variant<FaceOptions, std::string> ReadFaceOptions(const CommandLine& line) {
    try {
        return read(line);
    } catch (const Bad& bad) {
        return bad.message;
    }
}

} // namespace tesmira
