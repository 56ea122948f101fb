// The interpretation text tables of the face and the description window, and where each
// interpretation mode reads them. Texts are UTF-8, line breaks CR LF.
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

// The texts by interpretation mode, empty for an index outside a table or a mode without them.
// dayIndex is the weekday (meridians) or the day animal (animal signs); period is the double-hour
// or the dosha period; noteIndex is the period, or the officer of the hour for the animal signs.
const std::string& PeriodTitle(int mode, int period);
const std::string& ActionLine(int mode, int period);
const std::string& DayTitle(int mode, int dayIndex);
const std::string& DayNote(int mode, int dayIndex);
const std::string& DayText(int mode, int dayIndex);
const std::string& PeriodNote(int mode, int noteIndex);
const std::string& PeriodText(int mode, int noteIndex);

// Genitive name of month m = 1..12 ("января"); empty outside.
const std::string& MonthNameGenitive(int m);

} // namespace tesmira
