/*
 * Turns an argument list into a list of options and prints the usage, the version or a refusal
 * from the same ProgramHelp table. ParseCommandLine only records: it prints nothing and leaves the
 * outcome in request, error and options. AnswerCommandLine then acts on that outcome and gives an
 * exit status, or nothing when the program should go on and read its values with last(). UsageText
 * lays out its text through appendWrapped and ShellLines, which count columns in bytes.
 */
#include "tools/cli/command_line.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace tesmira {

namespace {

// ParseCommandLine does not read these rows but matches the two names itself, so a row added here
// would be shown to users and still refused as an unknown option until the parser handles it too.
constexpr std::array<OptionHelp, 2> Common{{
    {"--help", "", "print this help and exit"},
    {"--version", "", "print the version and exit"},
}};

constexpr std::size_t HelpColumn = 24;
constexpr std::size_t LineWidth = 79;

// The pointer refers into the program's own table and is good only as long as that table lives;
// null means that no row has the name. Names compare whole, dashes included, so "--la" does not
// find "--lat".
const OptionHelp* findOption(const ProgramHelp& program, std::string_view name) {
    const auto found = std::find_if(program.options.begin(), program.options.end(),
                                    [name](const OptionHelp& o) { return o.name == name; });
    return found == program.options.end() ? nullptr : &*found;
}

// `text` in lines of at most `width` characters after an indent of `indent` (the first line's
// indent is already written), broken between words; a word longer than a line stands alone.
void appendWrapped(std::string& out, std::string_view text, std::size_t indent, std::size_t width) {
    std::size_t column = indent;
    bool lineStart = true;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (word.empty()) {
            continue;
        }
        // The 1 is the space before the word. With indent 24 and width 79 a line holds 55
        // characters; the lineStart test keeps a longer word at the start of a line from breaking
        // again and leaving an empty line.
        if (!lineStart && column + 1 + word.size() > width) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    out += '\n';
}

// The option's label, then its help from HelpColumn on.
void appendOption(std::string& out, const OptionHelp& option) {
    std::string label = "  " + std::string(option.name);
    if (!option.value.empty()) {
        label += " " + std::string(option.value);
    }
    out += label;
    // At least two spaces must part label and help. "  --lat DEG" has 11 characters and gets 13
    // spaces; "  --horizon limb|centre" has 23, so its help starts on the next line. The test also
    // keeps the subtraction below from wrapping around.
    if (label.size() + 2 > HelpColumn) {
        out += '\n';
        out.append(HelpColumn, ' ');
    } else {
        out.append(HelpColumn - label.size(), ' ');
    }
    appendWrapped(out, option.help, HelpColumn, LineWidth);
}

} // namespace

std::span<const OptionHelp> CommonOptions() {
    return Common;
}

std::string_view ProgramVersion() {
    return TESMIRA_VERSION;
}

std::optional<std::string> CommandLine::last(std::string_view name) const {
    // Searching from the back lets a repeated option override the earlier one: "--lat 1 --lat 2"
    // gives "2".
    for (auto it = options.rbegin(); it != options.rend(); ++it) {
        if (it->first == name) {
            return it->second;
        }
    }
    return std::nullopt;
}

CommandLine ParseCommandLine(const ProgramHelp& program, int argc, const char* const* argv) {
    CommandLine line;
    bool help = false, version = false;
    // Keeps the first message only. Parsing goes on after a refusal so that a later --help or
    // --version still counts.
    auto refuse = [&line](std::string message) {
        if (line.error.empty()) {
            line.error = std::move(message);
        }
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        if (!arg.starts_with("--") || arg.size() == 2) {
            refuse("unexpected argument '" + std::string(arg) + "'");
            continue;
        }
        // Without '=' the position is npos and substr takes the whole argument as the name. The
        // first '=' splits, so a value may contain another.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        // The bare forms were taken above, so here a value is attached, as in "--help=x"; without
        // this test it would be reported as an unknown option.
        if (name == "--help" || name == "--version") {
            refuse("option " + std::string(name) + " takes no value");
            continue;
        }
        const OptionHelp* option = findOption(program, name);
        if (!option) {
            refuse("unknown option '" + std::string(name) + "'");
            continue;
        }
        if (option->value.empty()) {
            if (equals != std::string_view::npos) {
                refuse("option " + std::string(name) + " takes no value");
                continue;
            }
            line.options.emplace_back(name, std::string());
            continue;
        }
        // The '=' form takes whatever follows, even an empty text or one that begins with "--".
        // The separate form looks at the next argument: "--lon -70.5" takes the negative number,
        // while "--lat --help" lacks a value and leaves --help for the next round, where it wins.
        if (equals != std::string_view::npos) {
            line.options.emplace_back(name, arg.substr(equals + 1));
        } else if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--")) {
            line.options.emplace_back(name, argv[++i]);
        } else {
            refuse("option " + std::string(name) + " needs a value (" + std::string(option->value) +
                   ")");
        }
    }
    // Help goes before version, and version before a recorded error. With none of them the request
    // keeps its default, Run.
    if (help) {
        line.request = CommandLine::Request::Help;
    } else if (version) {
        line.request = CommandLine::Request::Version;
    } else if (!line.error.empty()) {
        line.request = CommandLine::Request::Error;
    }
    return line;
}

std::string ShellLines(std::string_view command, std::size_t indent) {
    std::string out(indent, ' ');
    std::size_t column = indent;
    while (!command.empty()) {
        // A later piece begins with the " --" it was cut at, so the search starts at 1; from 0 it
        // would find that same place, cut an empty piece and never end.
        const std::size_t next = command.find(" --", 1);
        std::string_view piece = command.substr(0, next);
        command = next == std::string_view::npos ? std::string_view() : command.substr(next);
        // The 2 leaves room for " \". At indent 2 the tesmira-face example has reached column 65
        // before " --utc-offset 3", and 65 + 15 + 2 = 82 exceeds 79, so the line breaks there. The
        // first piece never breaks, because column still equals indent.
        if (column > indent && column + piece.size() + 2 > LineWidth) {
            out += " \\\n";
            out.append(indent + 2, ' ');
            column = indent + 2;
            piece.remove_prefix(1);
        }
        out += piece;
        column += piece.size();
    }
    return out + "\n";
}

std::string UsageText(const ProgramHelp& program) {
    // Its length is also the indent of the wrapped synopsis, so further lines start under the
    // first argument.
    const std::string lead = "Usage: " + std::string(program.name) + " ";
    std::string out = lead;
    appendWrapped(out, program.synopsis, lead.size(), LineWidth);
    std::string summary(program.summary);
    if (!summary.empty()) {
        summary[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(summary[0])));
    }
    appendWrapped(out, summary + ".", 0, LineWidth);
    out += "\nOptions:\n";
    for (const OptionHelp& option : program.options) {
        appendOption(out, option);
    }
    for (const OptionHelp& option : Common) {
        appendOption(out, option);
    }
    if (!program.examples.empty()) {
        out += program.examples.size() == 1 ? "\nExample:\n" : "\nExamples:\n";
        for (std::string_view example : program.examples) {
            out += ShellLines(example, 2);
        }
    }
    return out;
}

std::optional<int> AnswerCommandLine(const ProgramHelp& program, const CommandLine& line) {
    switch (line.request) {
    case CommandLine::Request::Run:
        return std::nullopt;
    case CommandLine::Request::Help:
        std::fputs(UsageText(program).c_str(), stdout);
        return 0;
    case CommandLine::Request::Version:
        // A string_view need not end in a null character, so %.*s gets the length as well, which
        // has to be an int.
        std::printf("%.*s %.*s\n", static_cast<int>(program.name.size()), program.name.data(),
                    static_cast<int>(ProgramVersion().size()), ProgramVersion().data());
        return 0;
    case CommandLine::Request::Error:
        return RefuseCommandLine(program, line.error);
    }
    return std::nullopt;
}

int RefuseCommandLine(const ProgramHelp& program, std::string_view message) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.name.size()), program.name.data(),
                 static_cast<int>(message.size()), message.data());
    return 2;
}

} // namespace tesmira
