/*
 * Pins down the lookups that turn a mode and an index into a title, note, long text or action
 * line. Worked examples fix single entries, a second test checks spacing and dashes across the
 * short tables, and the last compares the lookup functions with the tables behind them, index by
 * index, and then steps outside their ranges. The mode decides which table is read and how many
 * entries it has: 12 hours, 6 Dosha periods or 7 weekdays.
 */
#include "base/date_time.h"
#include "engine/periods.h"
#include "face/long_texts.h"
#include "face/text_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tesmira {
namespace {

// Copies a table into a vector. The tables are arrays of different lengths and so of different
// types; as vectors they can stand in one braced list.
template <std::size_t N> std::vector<std::string> all(const std::array<std::string, N>& t) {
    return {t.begin(), t.end()};
}

TEST(TextTables, WorkedExamples) {
    const int d = DayAnimal(DayNumber({2000, 1, 1}));
    EXPECT_EQ(DayTitle(AnimalMode, d), "День Лошади");
    // OfficerIndex takes the hour first, then the day animal, and gives their difference modulo
    // 12. Swapped arguments would go unnoticed with (0, 0), but (0, 11) gives 0 - 11 + 12 = 1 and
    // (11, 0) gives 11.
    EXPECT_EQ(PeriodNote(AnimalMode, OfficerIndex(0, 0)),
              "Установление: хорошо для основания чего-либо, желаний или планов.");
    EXPECT_EQ(PeriodNote(AnimalMode, OfficerIndex(0, 11)), OfficerNotes[1]);
    EXPECT_TRUE(OfficerNotes[1].starts_with("Избавление: "));
    EXPECT_EQ(PeriodNote(AnimalMode, OfficerIndex(11, 0)), OfficerNotes[11]);
    EXPECT_TRUE(OfficerNotes[11].starts_with("Закрытие: "));
    EXPECT_EQ(ActionLine(DoshaMode, 5), "Йога, снижение активности, подготовка ко сну");
    // Meridian and Animal modes share one table of twelve action lines; Dosha mode has its own
    // with six.
    for (int v : {MeridianMode, AnimalMode}) {
        for (int h : {0, 1, 2}) {
            EXPECT_EQ(ActionLine(v, h), "Время сна");
        }
    }
    // Months count from 1, unlike the weekdays below, which count from 0 for Sunday.
    EXPECT_EQ(MonthNameGenitive(5), "мая");
    EXPECT_EQ(MonthNameGenitive(12), "декабря");
    EXPECT_EQ(WeekdayAbbrevs[0], "ВС");
    EXPECT_EQ(WeekdayNames[0], "Воскресенье");
    EXPECT_EQ(DayTitle(MeridianMode, 0), "ВОСКРЕСЕНЬЕ — ДЕНЬ СОЛНЦА");
    EXPECT_EQ(PeriodTitle(DoshaMode, 0), "Период «Питта»");
    EXPECT_EQ(PeriodTitle(DoshaMode, 3), "Период «Питта»");
    EXPECT_EQ(MeridianNotes[7], "Наступает снижение работоспособности.\r\nМожно немного поспать.");
    EXPECT_EQ(HourTitles[7], "Час Барана");
    EXPECT_EQ(MeridianTitles[11], "Меридиан Тройного обогревателя");
}

TEST(TextTables, SpacingAndDashes) {
    for (const std::string& note : WeekdayNotes) {
        // Exactly three spaces of indent. note[3] is read only once the first three characters are
        // known to exist, and for a note of just three it would be the terminating null.
        EXPECT_TRUE(note.starts_with("   ") && note[3] != ' ') << note;
    }

    // No double space or edge space, line breaks only as CR LF, and a dash between words is an
    // em dash: a hyphen or an en dash set between spaces is a typing slip.
    std::vector<std::string> texts;
    for (const auto& t :
         {all(WeekdayTitles), all(DayAnimalTitles), all(DayAnimalNotes), all(MeridianTitles),
          all(HourTitles), all(DoshaTitles), all(MeridianNotes), all(OfficerNotes),
          all(ActionLines), all(DoshaActionLines), all(WeekdayAbbrevs), all(WeekdayNames),
          all(MonthNamesGenitive)}) {
        texts.insert(texts.end(), t.begin(), t.end());
    }
    for (const std::string& note : WeekdayNotes) {
        // The indent is cut off first, or the checks for edge spaces and double spaces would
        // reject each weekday note.
        texts.push_back(note.substr(3));
    }
    for (const std::string& t : texts) {
        // This has to stop the test, since front() and back() are undefined on an empty string.
        ASSERT_FALSE(t.empty());
        EXPECT_NE(t.front(), ' ') << t;
        EXPECT_NE(t.back(), ' ') << t;
        EXPECT_EQ(t.find("  "), std::string::npos) << t;
        EXPECT_EQ(t.find(" - "), std::string::npos) << t;
        EXPECT_EQ(t.find(" \u2013 "), std::string::npos) << t;
        for (std::size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 1)) {
            // The test for i > 0 comes first, so a line feed at the very start fails without
            // reading before the string.
            EXPECT_TRUE(i > 0 && t[i - 1] == '\r') << t;
        }
    }
}

TEST(TextTables, ModeLookups) {
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(PeriodTitle(MeridianMode, i), MeridianTitles[i]);
        EXPECT_EQ(PeriodTitle(AnimalMode, i), HourTitles[i]);
        EXPECT_EQ(ActionLine(AnimalMode, i), ActionLines[i]);
        EXPECT_EQ(DayTitle(AnimalMode, i), DayAnimalTitles[i]);
        EXPECT_EQ(DayNote(AnimalMode, i), DayAnimalNotes[i]);
        EXPECT_EQ(PeriodNote(MeridianMode, i), MeridianNotes[i]);
        EXPECT_EQ(DayText(AnimalMode, i), LongText(LongTable::DayAnimalTexts, i));
        EXPECT_EQ(PeriodText(MeridianMode, i), LongText(LongTable::MeridianTexts, i));
        EXPECT_EQ(PeriodText(AnimalMode, i), LongText(LongTable::OfficerTexts, i));
    }
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(PeriodTitle(DoshaMode, p), DoshaTitles[p]);
        // Dosha notes come from the long texts, while the other two modes read theirs from the
        // short tables.
        EXPECT_EQ(PeriodNote(DoshaMode, p), LongText(LongTable::DoshaNotes, p));
        EXPECT_EQ(PeriodText(DoshaMode, p), LongText(LongTable::DoshaTexts, p));
    }
    for (int w = 0; w < 7; ++w) {
        EXPECT_EQ(DayTitle(MeridianMode, w), WeekdayTitles[w]);
        EXPECT_EQ(DayNote(MeridianMode, w), WeekdayNotes[w]);
        EXPECT_EQ(DayText(MeridianMode, w), LongText(LongTable::WeekdayTexts, w));
    }
    // Dosha mode has no day texts; out-of-range indices read empty rather than a neighbour.
    EXPECT_EQ(DayTitle(DoshaMode, 0), "");
    EXPECT_EQ(DayNote(DoshaMode, 0), "");
    EXPECT_EQ(DayText(DoshaMode, 0), "");
    // Each index here is one past the end for its mode: 12 for meridians, 6 for Dosha periods, 7
    // for weekdays.
    EXPECT_EQ(PeriodTitle(MeridianMode, 12), "");
    EXPECT_EQ(PeriodTitle(DoshaMode, 6), "");
    EXPECT_EQ(ActionLine(DoshaMode, 6), "");
    EXPECT_EQ(PeriodNote(DoshaMode, 6), "");
    EXPECT_EQ(PeriodText(DoshaMode, 6), "");
    EXPECT_EQ(DayTitle(MeridianMode, 7), "");
    EXPECT_EQ(DayText(MeridianMode, 7), "");
    EXPECT_EQ(DayNote(AnimalMode, -1), "");
    // One below the first mode and one above the last. A lookup that treats whatever is not
    // DoshaMode as one of the other two would return a real text here.
    for (int mode : {-1, kModeCount}) {
        EXPECT_EQ(PeriodTitle(mode, 0), "") << mode;
        EXPECT_EQ(ActionLine(mode, 0), "") << mode;
        EXPECT_EQ(DayTitle(mode, 0), "") << mode;
    }
    EXPECT_EQ(MonthNameGenitive(0), "");
    EXPECT_EQ(MonthNameGenitive(13), "");
}

} // namespace
} // namespace tesmira
