// tesmira-sun: the sun table of a place, one line per date, optionally with the dial's sectors.
#include "astronomy/solar_day.h"
#include "base/date_time.h"
#include "engine/sectors.h"

#include "tools/cli/parse_number.h"
#include "tools/cli/programs.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;

// Zero is a valid latitude, longitude and offset, so the three flags, not the values, tell whether
// those options were given. The other fields start with the defaults that hold when their option
// is absent.
struct Options {
    double lat = 0, lon = 0, offset = 0;
    bool haveLat = false, haveLon = false, haveOffset = false;
    year_month_day date{};
    int days = 1;
    int horizon = tesmira::UpperLimb;
    bool sectors = false; // print the sector columns
    int hCalc = tesmira::VariableHours;
    int mode = tesmira::MeridianMode;
};

// Ends the process with the status RefuseCommandLine returns. Because it does not come back,
// callers can use a value right after its check, as numberInRange does with *v.
[[noreturn]] void fail(const std::string& message) {
    std::exit(tesmira::RefuseCommandLine(tesmira::SunTableProgram, message));
}

// Both bounds are allowed, so -180 and 180 pass for --lon.
double numberInRange(const std::string& option, const std::string& text, double lo, double hi) {
    const auto v = tesmira::ParseDecimal(text);
    if (!v) {
        fail(option + " needs a decimal number, got '" + text + "'");
    }
    if (*v < lo || *v > hi) {
        char range[64];
        std::snprintf(range, sizeof range, " must lie between %g and %g, got ", lo, hi);
        fail(option + range + text);
    }
    return *v;
}

year_month_day parseDate(const std::string& text) {
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    // Neither test is enough alone: "2024-1-5ab" has ten characters, but the final %c picks up the
    // "a" and makes the count 4, while "2024-1-5" converts three fields and fails on length.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3) {
        fail("--date must be YYYY-MM-DD, got '" + text + "'");
    }
    const year_month_day date{year{y}, month{m}, day{d}};
    if (!date.ok()) {
        fail("--date " + text + " is not a date that exists");
    }
    return date;
}

// The date follows the machine's own time zone, not --utc-offset. The C fields count years from
// 1900 and months from 0, so 124 and 0 mean January 2024.
year_month_day today() {
    // The program has one thread: localtime's shared result is safe, on every system.
    const std::time_t now = std::time(nullptr);
    const std::tm local = *std::localtime(&now);
    return year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
           day{static_cast<unsigned>(local.tm_mday)};
}

Options parse(int argc, char** argv) {
    const tesmira::CommandLine line =
        tesmira::ParseCommandLine(tesmira::SunTableProgram, argc, argv);
    // A status here means the line has already been answered, so the run ends before the required
    // options are asked for.
    if (const auto status = tesmira::AnswerCommandLine(tesmira::SunTableProgram, line)) {
        std::exit(*status);
    }
    Options o;
    // Set before the loop so that a --date on the line replaces it.
    o.date = today();
    for (const auto& [name, value] : line.options) {
        if (name == "--lat") {
            o.lat = numberInRange("--lat", value, -89.99, 89.99);
            o.haveLat = true;
        } else if (name == "--lon") {
            o.lon = numberInRange("--lon", value, -180, 180);
            o.haveLon = true;
        } else if (name == "--utc-offset") {
            o.offset = numberInRange("--utc-offset", value, -14, 14);
            o.haveOffset = true;
        } else if (name == "--date") {
            o.date = parseDate(value);
        } else if (name == "--days") {
            const auto v = tesmira::ParseDecimal(value);
            // The missing value is tested first because the other tests read it. The upper bound
            // also keeps the cast to int below in range; 2.5 is refused because floor changes it.
            if (!v || *v != std::floor(*v) || *v < 1 || *v > 36600) {
                fail("--days must be a whole number from 1 to 36600, got '" + value + "'");
            }
            o.days = static_cast<int>(*v);
        } else if (name == "--horizon") {
            if (value == "limb") {
                o.horizon = tesmira::UpperLimb;
            } else if (value == "centre") {
                o.horizon = tesmira::DiscCentre;
            } else {
                fail("--horizon must be limb or centre, got '" + value + "'");
            }
        } else if (name == "--sectors") {
            if (value == "constant") {
                o.hCalc = tesmira::ConstantHours;
            } else if (value == "variable") {
                o.hCalc = tesmira::VariableHours;
            } else if (value == "integral") {
                o.hCalc = tesmira::IntegralHours;
            } else {
                fail("--sectors must be constant, variable or integral, got '" + value + "'");
            }
            o.sectors = true;
        } else if (name == "--mode") {
            if (value != "0" && value != "1" && value != "2") {
                fail("--mode must be 0, 1 or 2, got '" + value + "'");
            }
            // The check above leaves a single digit, so '2' - '0' gives 2.
            o.mode = value[0] - '0';
            // Either option turns the columns on and leaves the other at its default: --mode alone
            // uses VariableHours, --sectors alone uses MeridianMode.
            o.sectors = true;
        }
    }
    if (!o.haveLat || !o.haveLon || !o.haveOffset) {
        fail("--lat, --lon and --utc-offset are required (see --help)");
    }
    return o;
}

// Time of day of a day fraction, rounded to the nearest second.
std::string clockTime(double fraction) {
    // The remainder is taken after rounding, so 0.999999 of a day, 86399.91 s, becomes 86400 and
    // prints as 00:00:00, not 24:00:00.
    long s = std::lround(fraction * 86400.0) % 86400;
    // The remainder keeps the sign of a negative fraction: -0.25 gives -21600, which becomes
    // 64800, or 18:00:00 on the day before.
    if (s < 0) {
        s += 86400;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

// Start and end of every sector of the mode ("hh:mm-hh:mm", as the time span label writes
// them), each after a comma; in mode 2 the six merged dosha periods.
std::string sectorColumns(const tesmira::SolarDay& sun, const Options& o) {
    const tesmira::SectorTimeTable times =
        tesmira::SectorTimes(tesmira::LayoutSectors(sun, o.hCalc, o.mode));
    std::string out;
    // DoshaMode reads entries 0, 2, 4 and so on, and one entry supplies both ends of a printed
    // range. The number of columns has to agree with sectorHeader, which writes 6 or 12 names.
    for (int i = 0; i < tesmira::kSectorCount; i += o.mode == tesmira::DoshaMode ? 2 : 1) {
        out += "," + tesmira::FormatHourMinute(times[i].start) + "-" +
               tesmira::FormatHourMinute(times[i].end);
    }
    return out;
}

// Each name brings its own leading comma, since the result is appended straight after the fixed
// columns: p0 to p5 in DoshaMode, otherwise s0 to s11.
std::string sectorHeader(const Options& o) {
    std::string out;
    const bool dosha = o.mode == tesmira::DoshaMode;
    for (int i = 0; i < (dosha ? 6 : 12); ++i) {
        out += (dosha ? ",p" : ",s") + std::to_string(i);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    // A refused line ends the process inside parse, so no header is printed for it.
    const Options o = parse(argc, argv);
    std::printf("date,status,sunrise,sunset,noon,midnight%s\n",
                o.sectors ? sectorHeader(o).c_str() : "");
    // Counting in days lets the loop cross month ends and leap days without further care:
    // 2024-02-28 is followed by 02-29 and then 03-01.
    sys_days d{o.date};
    for (int i = 0; i < o.days; ++i, d += days{1}) {
        const year_month_day ymd{d};
        const tesmira::CivilDate date{static_cast<int>(ymd.year()),
                                      static_cast<int>(static_cast<unsigned>(ymd.month())),
                                      static_cast<int>(static_cast<unsigned>(ymd.day()))};
        // One offset serves all the dates, so a table that spans a daylight saving change does not
        // shift its times.
        const tesmira::SolarDay sun = tesmira::SolarDayAt(date, o.offset, o.lat, o.lon, o.horizon);
        // The status goes out as a number and the four times are printed whatever it is. The
        // temporary strings live until the call ends, which keeps their c_str() pointers valid.
        std::printf("%04d-%02u-%02u,%d,%s,%s,%s,%s%s\n", static_cast<int>(ymd.year()),
                    static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                    sun.status, clockTime(sun.sunrise).c_str(), clockTime(sun.sunset).c_str(),
                    clockTime(sun.noon()).c_str(), clockTime(sun.midnight()).c_str(),
                    o.sectors ? sectorColumns(sun, o).c_str() : "");
    }
    return 0;
}
