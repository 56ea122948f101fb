/*
 * Builds a manual page as one string of roff source, section by section, from a ProgramHelp table.
 * RoffText escapes plain text, and the other helpers put macros and font changes around its
 * result. Text must pass through it once, before the markup is added: a second pass would turn
 * "\-" into "\e\-". The page is only returned, and writing it to a file is left to the caller.
 */
#include "tools/make-man-pages/man_page.h"

#include <cctype>

namespace tesmira {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

// "--lat" with the value "DEG" becomes "\fB\-\-lat\fR \fIDEG\fR"; the closing \fR keeps the font
// from running on into later text.
std::string optionLabel(const OptionHelp& option) {
    std::string label = "\\fB" + RoffText(option.name) + "\\fR";
    if (!option.value.empty()) {
        label += " \\fI" + RoffText(option.value) + "\\fR";
    }
    return label;
}

// Paragraphs apart by an empty line, each as one input line.
void appendParagraphs(std::string& out, std::string_view text) {
    bool first = true;
    while (!text.empty()) {
        // Without a further empty line this is npos, so substr takes the rest and the loop ends
        // after this round.
        const std::size_t end = text.find("\n\n");
        if (!first) {
            out += ".PP\n";
        }
        out += RoffText(text.substr(0, end)) + "\n";
        first = false;
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    }
}

// "a(1), b(1)" with each name in bold.
std::string seeAlso(std::string_view list) {
    std::string out;
    while (!list.empty()) {
        const std::size_t comma = list.find(", ");
        const std::string_view item = list.substr(0, comma);
        const std::size_t paren = item.find('(');
        if (!out.empty()) {
            out += ",\n";
        }
        // .BR alternates bold and roman: "tesmira(1), tesmira-face(1)" gives ".BR tesmira (1),"
        // and ".BR tesmira\-face (1)", with the comma in the roman part. An item without '(' would
        // make substr throw std::out_of_range.
        out += ".BR " + RoffText(item.substr(0, paren)) + " " + std::string(item.substr(paren));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 2);
    }
    return out + "\n";
}

} // namespace

// Only the first character of the whole text is tested for a request, so callers pass one line at
// a time; a '.' after an inner newline would not be protected. Bytes of UTF-8 letters pass through
// unchanged.
std::string RoffText(std::string_view text) {
    std::string out;
    if (!text.empty() && (text.front() == '.' || text.front() == '\'')) {
        out += "\\&";
    }
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    return out;
}

std::string ManPage(const ProgramHelp& program) {
    // Upper-casing comes before the escaping, since it would also change the letter in an escape
    // such as "\e". The empty argument is the date field.
    std::string out = ".TH " + RoffText(upper(program.name)) + " 1 \"\" \"Tesmira " +
                      std::string(ProgramVersion()) + "\" \"User Commands\"\n";
    out += ".SH NAME\n" + RoffText(program.name) + " \\- " + RoffText(program.summary) + "\n";
    out += ".SH SYNOPSIS\n.B " + RoffText(program.name) + "\n" + RoffText(program.synopsis) + "\n";
    out += ".SH DESCRIPTION\n";
    appendParagraphs(out, program.description);
    out += ".SH OPTIONS\n";
    // The program's own options come first, then the common ones, as in UsageText. .TP takes the
    // next input line as the label and what follows as its indented text, so a label must stay on
    // one line.
    for (const auto options : {program.options, CommonOptions()}) {
        for (const OptionHelp& option : options) {
            out += ".TP\n" + optionLabel(option) + "\n" + RoffText(option.help) + "\n";
        }
    }
    // The 2 named here has to match what RefuseCommandLine returns.
    out += ".SH EXIT STATUS\n"
           "0 when the work is done or the usage or version was asked for; 2 when an option or its "
           "value is refused, with one line on standard error that says why; 1 when anything else "
           "fails.\n";
    if (!program.files.empty()) {
        out += ".SH FILES\n";
        for (const FileHelp& file : program.files) {
            out += ".TP\n.I \"" + RoffText(file.path) + "\"\n" + RoffText(file.help) + "\n";
        }
    }
    if (!program.examples.empty()) {
        out += ".SH EXAMPLES\n.nf\n";
        for (std::string_view example : program.examples) {
            const std::string lines = ShellLines(example, 0);
            // ShellLines ends each line with a newline, so find() always succeeds. RoffText turns
            // the backslash at the end of a broken line into "\e"; left bare, it would make roff
            // join the two lines.
            for (std::size_t start = 0, end; start < lines.size(); start = end + 1) {
                end = lines.find('\n', start);
                out += RoffText(std::string_view(lines).substr(start, end - start)) + "\n";
            }
        }
        out += ".fi\n";
    }
    if (!program.seeAlso.empty()) {
        out += ".SH SEE ALSO\n" + seeAlso(program.seeAlso);
    }
    return out;
}

} // namespace tesmira
