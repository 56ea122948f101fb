// The interpretation text tables of the face and the description window, and the two blocks
// through which the interpretation mode picks entries. Texts are UTF-8, line breaks CR LF.
#pragma once

#include <array>
#include <string>

namespace tesmira {

// Short tables, by weekday w (0 = Sunday), animal index, double-hour h, officer o or dosha
// period p.
extern const std::array<std::string, 7> WeekdayTitles;
extern const std::array<std::string, 12> DayAnimalTitles;
extern const std::array<std::string, 7> WeekdayNotes; // each begins with three spaces
extern const std::array<std::string, 12> DayAnimalNotes;
extern const std::array<std::string, 12> MeridianTitles;
extern const std::array<std::string, 12> HourTitles;
extern const std::array<std::string, 6> DoshaTitles;
extern const std::array<std::string, 12> MeridianNotes;
extern const std::array<std::string, 12> OfficerNotes;
extern const std::array<std::string, 12> ActionLines;
extern const std::array<std::string, 6> DoshaActionLines;

// Calendar names.
extern const std::array<std::string, 7> WeekdayAbbrevs;
extern const std::array<std::string, 7> WeekdayNames;
extern const std::array<std::string, 12> MonthNamesGenitive;

constexpr int kBlockRowSlots = 12;

// Rows of FaceTextBlock.
enum FaceRow : int {
    RowWeekdayTitles = 0,
    RowDayAnimalTitles = 1,
    RowWeekdayNotes = 2,
    RowDayAnimalNotes = 3,
    RowMeridianTitles = 4,
    RowHourTitles = 5,
    RowDoshaTitles = 6,
    RowMeridianNotes = 7,
    RowOfficerNotes = 8,
    RowDoshaNotes = 9,
    RowActionLines = 10,
    RowDoshaActionLines = 11,
    kFaceRows = 12,
};

// Rows of DescriptionTextBlock.
enum DescriptionRow : int {
    RowWeekdayTexts = 0,
    RowDayAnimalTexts = 1,
    RowMeridianTexts = 2,
    RowOfficerTexts = 3,
    RowDoshaTexts = 4,
    kDescriptionRows = 5,
};

// Entry `entry` counted from the first slot of `row`: the rows lie back to back, twelve slots
// each, so an entry past twelve reads on in the following rows. Unused slots, and anything
// outside the block, read as empty texts.
const std::string& FaceTextBlock(int row, int entry);
const std::string& DescriptionTextBlock(int row, int entry);

// The lookups by interpretation mode v. dayIndex is w in mode 0 and d in mode 1; s is h in
// modes 0 and 1 and p in mode 2; t is h in mode 0, the officer o in mode 1 and p in mode 2.
const std::string& DayTitle(int v, int dayIndex); // WeekdayTitles / DayAnimalTitles
const std::string& PeriodTitle(int v, int s);     // MeridianTitles / HourTitles / DoshaTitles
const std::string& ActionLine(int v, int s);      // ActionLines / ActionLines / DoshaActionLines
const std::string& DayText(int v, int dayIndex);  // WeekdayTexts / DayAnimalTexts
const std::string& PeriodText(int v, int t);      // MeridianTexts / OfficerTexts / DoshaTexts
const std::string& DayNote(int v, int dayIndex);  // WeekdayNotes / DayAnimalNotes
const std::string& PeriodNote(int v, int t);      // MeridianNotes / OfficerNotes / DoshaNotes

// Genitive name of month m = 1..12 ("января"); empty outside.
const std::string& MonthNameGenitive(int m);

} // namespace tesmira
