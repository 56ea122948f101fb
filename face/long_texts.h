// The long interpretation texts, compiled in from resources/texts/<Table>.txt.
#pragma once

#include <string>

namespace tesmira {

enum class LongTable {
    DoshaNotes,
    WeekdayTexts,
    DayAnimalTexts,
    MeridianTexts,
    OfficerTexts,
    DoshaTexts,
};

// Entry `index` of a table, its paragraphs (lines) joined by CR LF, UTF-8.
// Empty for an index outside the table.
const std::string& LongText(LongTable table, int index);

// Number of entries in a table.
int LongTextCount(LongTable table);

} // namespace tesmira
