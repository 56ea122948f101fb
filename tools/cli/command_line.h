// The command line as tesmira, tesmira-sun and tesmira-face take it: long options ("--lat 55.75"
// or "--lat=55.75"), switches, --help and --version, described by one table per program that
// also gives the usage text and the manual page.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tesmira {

struct OptionHelp {
    std::string_view name;  // "--lat"
    std::string_view value; // what follows it ("DEG"); empty for a switch
    std::string_view help;  // meaning, unit, range and default, as one sentence
};

struct FileHelp {
    std::string_view path;
    std::string_view help;
};

struct ProgramHelp {
    std::string_view name;     // "tesmira-sun"
    std::string_view summary;  // what it does, in a few words without a capital or a full stop
    std::string_view synopsis; // the arguments after the name
    // Paragraphs for the manual page, separated by empty lines.
    std::string_view description;
    std::span<const OptionHelp> options; // without --help and --version, which every program has
    std::span<const std::string_view> examples;
    std::span<const FileHelp> files;
    std::string_view seeAlso; // "tesmira(1), tesmira-face(1)"
};

// The options every program takes besides its own.
std::span<const OptionHelp> CommonOptions();

// The version of the programs, "1.0".
std::string_view ProgramVersion();

struct CommandLine {
    enum class Request { Run, Help, Version, Error };
    Request request = Request::Run;
    std::string error; // why the line is refused, for Request::Error
    std::vector<std::pair<std::string, std::string>> options; // name and value, in order

    // The value of the last `name`, or nothing when it was not given (a switch: an empty text).
    std::optional<std::string> last(std::string_view name) const;
};

// Reads argv[1..argc-1] against the program's options. --help (or -h) anywhere asks for the usage
// and --version for the version, even beside mistakes; otherwise an unknown option, a missing
// value, a value for a switch or an argument that is no option refuses the whole line.
CommandLine ParseCommandLine(const ProgramHelp& program, int argc, const char* const* argv);

// The usage that --help prints: synopsis, summary, options with their units, examples; lines of
// at most 79 columns.
std::string UsageText(const ProgramHelp& program);

// An example command as shell lines of at most 79 columns after `indent` spaces, broken before an
// option with a backslash; each line ends with a newline.
std::string ShellLines(std::string_view command, std::size_t indent);

// Answers a line that is not to run: the usage or the version on stdout with status 0, or the
// refusal as one line "name: message" on stderr with status 2. Nothing for a line to run.
std::optional<int> AnswerCommandLine(const ProgramHelp& program, const CommandLine& line);

// A value the program itself finds wrong: one line "name: message" on stderr; returns 2.
int RefuseCommandLine(const ProgramHelp& program, std::string_view message);

} // namespace tesmira
