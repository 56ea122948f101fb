// The shared command line: values after the option or after '=', negative numbers as values,
// what refuses a line, and --help and --version winning over mistakes.
#include "tools/cli/command_line.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// The middle text names the option's value and comes back in the error message as "(DEG)". An
// empty one makes the option a switch, which refuses a value.
constexpr std::array<OptionHelp, 2> Options{{
    {"--lon", "DEG", "longitude"},
    {"--seconds", "", "show seconds"},
}};
const ProgramHelp Program{"tool", "do a thing", "[OPTION]...", "", Options, {}, {}, ""};

// Puts the program name first, where argv has it, so that the cases list just the arguments. The
// array has no closing null pointer as the one given to main has, so the parser must go by the
// count.
CommandLine Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tool");
    return ParseCommandLine(Program, static_cast<int>(args.size()), args.data());
}

using Request = CommandLine::Request;
using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(CommandLine, TakesValuesAfterTheOptionOrAnEqualsSign) {
    // Pairs keep the order of the line, repeats included. "--lon=" is a value that happens to be
    // empty, not a missing one.
    const struct {
        std::vector<const char*> args;
        Pairs options;
    } cases[] = {
        {{"--lon", "-37.5", "--seconds"}, {{"--lon", "-37.5"}, {"--seconds", ""}}},
        {{"--lon=-1"}, {{"--lon", "-1"}}},
        {{"--lon="}, {{"--lon", ""}}},
        {{"--lon", "1", "--lon", "2"}, {{"--lon", "1"}, {"--lon", "2"}}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.request, Request::Run) << line.error;
        EXPECT_EQ(line.options, c.options);
    }
    // The later of two values wins. A switch that was given yields an empty text and an absent one
    // yields nullopt, so callers must test for presence, not for emptiness.
    EXPECT_EQ(Parse({"--lon", "1", "--lon", "2"}).last("--lon"), "2");
    EXPECT_EQ(Parse({"--seconds"}).last("--seconds"), "");
    EXPECT_EQ(Parse({}).last("--seconds"), std::nullopt);
}

TEST(CommandLine, RefusesWithTheFirstMistake) {
    // With two mistakes on a line the earlier is reported, as for "-x" before "--nope". A known
    // option name is not taken as the value of the option before it, although "-37.5" is.
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--lon"}, "option --lon needs a value (DEG)"},
        {{"--lon", "--seconds"}, "option --lon needs a value (DEG)"},
        {{"--seconds=1"}, "option --seconds takes no value"},
        {{"--version=2"}, "option --version takes no value"},
        {{"--lat", "1"}, "unknown option '--lat'"},
        {{"--lon", "1", "2"}, "unexpected argument '2'"},
        {{"-x", "--nope"}, "unexpected argument '-x'"},
        {{"--"}, "unexpected argument '--'"},
    };
    for (const auto& c : cases) {
        const CommandLine line = Parse(c.args);
        EXPECT_EQ(line.request, Request::Error) << c.error;
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, HelpAndVersionWinOverMistakes) {
    // The request stands after the mistake, so parsing cannot simply stop at the first error.
    EXPECT_EQ(Parse({"--nope", "--help"}).request, Request::Help);
    EXPECT_EQ(Parse({"-h"}).request, Request::Help);
    EXPECT_EQ(Parse({"--version", "stray"}).request, Request::Version);
    // Help also wins over version, whichever comes first.
    EXPECT_EQ(Parse({"--version", "--help"}).request, Request::Help);
    // A value is never read as a request.
    EXPECT_EQ(Parse({"--lon=--help"}).request, Request::Run);
}

} // namespace
} // namespace tesmira
