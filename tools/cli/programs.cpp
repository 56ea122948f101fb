/*
 * Holds the texts and option tables of the three programs as constant data, with one function that
 * hands out pointers to them. Each ProgramHelp views arrays and string literals with static
 * storage, so its spans and views stay valid for the whole run. The option rows also steer
 * parsing: ParseCommandLine accepts the names listed here and takes an empty value column to mean
 * a switch. The usage text uses name, synopsis, summary, options and examples, while the manual
 * page adds the description, the files and the see-also list.
 */
#include "tools/cli/programs.h"

#include <array>

namespace tesmira {

namespace {

// The array size must match the rows: one row too many does not compile, but one too few leaves an
// empty row at the end, which would be printed as an option without a name. Adjacent literals join
// without a space, so a piece that goes on needs its own.
constexpr std::array<OptionHelp, 1> ClockOptions{{
    {"--show", "",
     "show the clock of this session in front, also when it was hidden (the same as starting "
     "the program again); start it when none runs"},
}};

constexpr std::array<std::string_view, 2> ClockExamples{"tesmira", "tesmira --show"};

// UsageText leaves these rows out; ManPage prints them under FILES with the path in italics.
constexpr std::array<FileHelp, 4> ClockFiles{{
    {"~/.config/Tesmira V1.0/Data.conf",
     "the settings and the window position (under $XDG_CONFIG_HOME when that is set)"},
    {"~/.local/share/Tesmira V1.0/Tesmira.Data",
     "the scheduled tasks (under $XDG_DATA_HOME when that is set)"},
    {"~/.config/autostart/tesmira.desktop", "present while the clock starts with the session"},
    {"/usr/share/tesmira/",
     "the program folder: the help page Help.htm and the bundled sounds; sound names without a "
     "folder are taken from here (share/tesmira beside the program's bin folder)"},
}};

// Ranges, defaults and "(required)" are only text here: the parser checks that a value is present,
// not what it says, nor whether a required option was given. The code that reads the values has to
// agree with these sentences.
constexpr std::array<OptionHelp, 8> SunTableOptions{{
    {"--lat", "DEG",
     "latitude in decimal degrees, north positive, from -89.99 to 89.99 (required)"},
    {"--lon", "DEG", "longitude in decimal degrees, east positive, from -180 to 180 (required)"},
    {"--utc-offset", "HOURS",
     "local time minus UTC in hours, from -14 to 14, such as 3 or 5.5 (required)"},
    {"--date", "YYYY-MM-DD", "the first day of the table (default today)"},
    {"--days", "N", "number of days, from 1 to 36600 (default 1)"},
    {"--horizon", "limb|centre",
     "limb (default) times the upper limb of the Sun with refraction, centre the geometric "
     "centre of the disc"},
    {"--sectors", "constant|variable|integral",
     "add the start and end of every double-hour of the dial, with double-hours of that length"},
    {"--mode", "0|1|2",
     "the dial's interpretation for the added columns: 0 meridians and 1 animal signs (the twelve "
     "double-hours s0 to s11), 2 doshas (the six periods p0 to p5); variable double-hours unless "
     "--sectors says otherwise"},
}};

// ShellLines breaks only before " --", which keeps an option and its value together. At indent 2
// the first example stands at column 72 before " --days 7", and 72 + 9 + 2 = 83 exceeds 79, so it
// breaks there; the second reaches 63 and stays on one line.
constexpr std::array<std::string_view, 2> SunTableExamples{
    "tesmira-sun --lat 55.75 --lon 37.5833 --utc-offset 3 --date 2024-06-21 --days 7",
    "tesmira-sun --lat 55.75 --lon 37.5833 --utc-offset 3 --mode 2",
};

// Not interchangeable with SunTableOptions: here latitude and longitude are rounded to arc
// minutes, longitude ends at 179.99 instead of 180, and the length of the double-hours is chosen
// with --hours instead of --sectors.
constexpr std::array<OptionHelp, 9> FaceOptions{{
    {"--at", "YYYY-MM-DDThh:mm:ss", "the local date and time the clock shows (required)"},
    {"--lat", "DEG",
     "latitude in decimal degrees, north positive, rounded to whole arc minutes, from -89.99 to "
     "89.99 (required)"},
    {"--lon", "DEG",
     "longitude in decimal degrees, east positive, rounded to whole arc minutes, from -179.99 to "
     "179.99 (required)"},
    {"--utc-offset", "HOURS", "local time minus UTC in hours, from -14 to 14 (required)"},
    {"--out", "FILE.png", "the picture to write, 379 x 658 pixels with transparency (required)"},
    {"--mode", "0|1|2", "the interpretation: 0 meridians (default), 1 animal signs, 2 doshas"},
    {"--hours", "constant|variable|integral", "the length of the double-hours (default variable)"},
    {"--horizon", "limb|centre",
     "sunrise and sunset of the Sun's upper limb with refraction (default) or of its centre"},
    {"--seconds", "", "show the time with seconds"},
}};

constexpr std::array<std::string_view, 1> FaceExamples{
    "tesmira-face --at 2024-06-21T12:00:00 --lat 55.75 --lon 37.5833 --utc-offset 3 --mode 0 "
    "--out face.png",
};

} // namespace

// The members are set by position, so their order must follow ProgramHelp. The two empty lines cut
// the description into three paragraphs for the manual page; a single newline would not start a
// new one. A const object is private to its file by default, and the extern declaration in
// programs.h is what makes this one visible elsewhere.
const ProgramHelp ClockProgram{
    "tesmira",
    "desktop clock after the Chinese organ clock",
    "[OPTION]...",
    "Tesmira shows a borderless, see-through window with a 24-hour dial, midnight at the bottom "
    "and noon at the top, cut into twelve double-hours, each tied to a meridian. The sectors "
    "follow the real day at the place set in the settings: the dial turns with true solar noon and "
    "can stretch the day's double-hours and squeeze the night's. Around the dial are the time, the "
    "date, sun and moon marks, a sky band and interpretation texts (in Russian) by meridians, "
    "animal signs or Ayurveda doshas.\n\n"
    "The clock plays sounds when periods begin and at sunrise, sunset, noon and midnight, runs the "
    "scheduled tasks (a sound, a message, opening a file, switching the computer off) and lives in "
    "the notification area; without one, a right click on its panel opens its menu. It keeps "
    "running while hidden and ends with \"Выход\" in its menu or with the session.\n\n"
    "There is one clock per user session: starting the program again, from the menu or a "
    "terminal, shows the running clock in front and ends at once with status 0.",
    ClockOptions,
    ClockExamples,
    ClockFiles,
    "tesmira-sun(1), tesmira-face(1)",
};

// The {} is an empty file list, which makes ManPage leave out the FILES section. In the last text
// each item needs its "(1)" and a ", " before the next, because seeAlso() cuts at exactly these.
const ProgramHelp SunTableProgram{
    "tesmira-sun",
    "print sunrise, sunset, solar noon and solar midnight of a place, one line per day",
    "--lat DEG --lon DEG --utc-offset HOURS [OPTION]...",
    "tesmira-sun prints, with the solar ephemeris of the Tesmira clock, a comma-separated table "
    "with the header date,status,sunrise,sunset,noon,midnight and one line per day: the date, the "
    "status (1 the Sun rises and sets, -1 polar night, -2 polar day) and the four times as local "
    "hh:mm:ss, rounded to the second. In the polar states the times are those of latitude 30 "
    "degrees on the same side of the equator, as the clock uses them.\n\n"
    "With --sectors or --mode every line goes on with the start and end (hh:mm-hh:mm) of each "
    "double-hour of the dial, columns s0 (Rat) to s11 (Pig), or in mode 2 of the six dosha "
    "periods, columns p0 to p5.",
    SunTableOptions,
    SunTableExamples,
    {},
    "tesmira(1), tesmira-face(1)",
};

// The synopsis repeats by hand the options marked as required in FaceOptions, so a change there
// has to be made here too.
const ProgramHelp FaceProgram{
    "tesmira-face",
    "draw the Tesmira clock window for a moment and a place into a PNG file",
    "--at YYYY-MM-DDThh:mm:ss --lat DEG --lon DEG --utc-offset HOURS --out FILE.png [OPTION]...",
    "tesmira-face draws the clock window through the program's own classes, as the clock shows it "
    "at the given local moment and place, into a PNG picture with transparency. It needs no "
    "display (without QT_QPA_PLATFORM it draws offscreen) and reads or writes no settings.",
    FaceOptions,
    FaceExamples,
    {},
    "tesmira(1), tesmira-sun(1)",
};

// The array is static because the returned span only points at it; an automatic one would be gone
// after the return. make-man-pages writes one page per entry, so a program left out here gets no
// page.
std::span<const ProgramHelp* const> Programs() {
    static constexpr std::array<const ProgramHelp*, 3> all{&ClockProgram, &SunTableProgram,
                                                           &FaceProgram};
    return all;
}

} // namespace tesmira
