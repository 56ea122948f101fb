/*
 * Splits the compiled-in table files into entries on first use and serves them by index. LongText
 * and LongTextCount both go through table, which keeps the parsed vectors for the rest of the
 * program, so a returned reference stays valid.
 */
#include "long_texts.h"

#include <array>
#include <string_view>
#include <vector>

namespace tesmira {
namespace {

#include "DayAnimalTexts.inc"
#include "DoshaNotes.inc"
#include "DoshaTexts.inc"
#include "MeridianTexts.inc"
#include "OfficerTexts.inc"
#include "WeekdayTexts.inc"

// A table file holds entries in index order, separated by lines holding only "%%";
// its line breaks become CR LF.
std::vector<std::string> splitEntries(std::string_view file) {
    std::vector<std::string> entries;
    std::string entry;
    bool any = false;
    while (!file.empty()) {
        const size_t end = file.find('\n');
        const std::string_view line = file.substr(0, end);
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
        if (line == "%%") {
            entries.push_back(std::move(entry));
            entry.clear();
            any = false;
            continue;
        }
        // The flag, not entry.empty(), tells whether a line came before: an entry that opens with
        // a blank line still gets its CR LF.
        if (any) {
            entry += "\r\n";
        }
        entry += line;
        any = true;
    }
    // What follows the last separator is an entry too, even when empty: "a", "%%" gives two
    // entries, while an empty file gives none.
    if (any || !entries.empty()) {
        entries.push_back(std::move(entry));
    }
    return entries;
}

const std::vector<std::string>& table(LongTable t) {
    // The order must match LongTable, whose value is used as the index.
    static const std::array<std::vector<std::string>, 6> tables{
        splitEntries(DoshaNotes),    splitEntries(WeekdayTexts), splitEntries(DayAnimalTexts),
        splitEntries(MeridianTexts), splitEntries(OfficerTexts), splitEntries(DoshaTexts),
    };
    return tables[static_cast<size_t>(t)];
}

} // namespace

const std::string& LongText(LongTable t, int index) {
    static const std::string empty;
    const auto& entries = table(t);
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return empty;
    }
    return entries[static_cast<size_t>(index)];
}

int LongTextCount(LongTable t) {
    return static_cast<int>(table(t).size());
}

} // namespace tesmira
