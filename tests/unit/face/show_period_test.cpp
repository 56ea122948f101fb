/*
 * Tests ShowPeriod, which gathers in one PeriodView what the face shows for a period: titles,
 * notes, time span, row positions and picture. Each test builds the sector times for a mode and
 * must pass the same mode to ShowPeriod, because sector borders and text lookups both depend on
 * it. The day stays the same throughout.
 */
#include "base/date_time.h"
#include "face/long_texts.h"
#include "face/show_period.h"
#include "face/text_tables.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

const int kJan1 = DayNumber({2000, 1, 1}); // Saturday, day of the Horse

// Sunrise and sunset are fractions of a day: 0.2 is 04:48 and 0.8 is 19:12.
SectorTimeTable times(double sunrise, double sunset, int hCalc, int mode) {
    return SectorTimes(LayoutSectors({NormalDay, sunrise, sunset}, hCalc, mode));
}

TEST(ShowPeriod, AnimalModeOnFirstOfJanuary2000) {
    const SectorTimeTable t = times(0.25, 0.75, ConstantHours, AnimalMode);
    const PeriodView horse = ShowPeriod(AnimalMode, 6, kJan1, t);
    // The officer is the hour minus the day animal, modulo 12: 6 - 6 = 0 here, and 0 - 6 + 12 = 6
    // for the Rat below.
    EXPECT_EQ(horse.periods.officer, 0);
    EXPECT_EQ(horse.timeSpan, "(11:00–13:00)");
    EXPECT_EQ(horse.periodTitle, "Час Лошади");
    EXPECT_TRUE(horse.dayShown);
    EXPECT_EQ(horse.dayTitle, "День Лошади");
    EXPECT_EQ(horse.dayNote, DayAnimalNotes[6]);
    EXPECT_EQ(horse.periodNote, OfficerNotes[0]);
    EXPECT_EQ(horse.action, "Время обеденного перерыва");
    EXPECT_EQ(horse.noteHeight, 44);
    // The line does not follow the note's height: it is at 245 for a height of 44 here and of 88
    // in Meridian mode.
    EXPECT_EQ(horse.lineTop, 245);
    EXPECT_EQ(horse.actionTop, 252);
    EXPECT_EQ(horse.actionHeight, 31);
    EXPECT_EQ(horse.picture.strip, PictureStrip::Animals);
    EXPECT_EQ(horse.picture.background, 0xFF4C5465U);
    EXPECT_EQ(horse.picture.frame, 6);

    const PeriodView rat = ShowPeriod(AnimalMode, 0, kJan1, t);
    EXPECT_EQ(rat.periods.officer, 6);
    EXPECT_EQ(rat.periodNote, OfficerNotes[6]);
    EXPECT_EQ(rat.timeSpan, "(23:00–01:00)"); // ends on the next day's clock
}

TEST(ShowPeriod, MeridianModeShowsTheWeekday) {
    const PeriodView v =
        ShowPeriod(MeridianMode, 6, kJan1, times(0.25, 0.75, ConstantHours, MeridianMode));
    EXPECT_EQ(v.periodTitle, "Меридиан Сердца");
    EXPECT_EQ(v.dayTitle, "СУББОТА — ДЕНЬ САТУРНА");
    EXPECT_EQ(v.dayNote, WeekdayNotes[6]);
    EXPECT_EQ(v.periodNote, MeridianNotes[6]);
    EXPECT_EQ(v.action, ActionLines[6]);
    EXPECT_EQ(v.noteHeight, 88);
    EXPECT_EQ(v.lineTop, 245);
    EXPECT_EQ(v.picture.strip, PictureStrip::Meridians);
    EXPECT_EQ(v.picture.frame, 6);
}

TEST(ShowPeriod, DoshaModeMergesSectorsAndHidesTheDay) {
    // In Dosha mode the second argument counts periods, not sectors. Period 1 ends at 04:48, the
    // sunrise passed in.
    const PeriodView v = ShowPeriod(DoshaMode, 1, kJan1, times(0.2, 0.8, VariableHours, DoshaMode));
    EXPECT_EQ(v.timeSpan, "(01:24–04:48)"); // sector 2's start to sector 3's end
    EXPECT_EQ(v.periodTitle, DoshaTitles[1]);
    EXPECT_FALSE(v.dayShown);
    EXPECT_FALSE(v.dayTitle.has_value()); // the hidden labels keep their last texts
    EXPECT_FALSE(v.dayNote.has_value());
    EXPECT_EQ(v.periodNote, LongText(LongTable::DoshaNotes, 1));
    EXPECT_EQ(v.action, DoshaActionLines[1]);
    EXPECT_EQ(v.noteHeight, 110);
    EXPECT_EQ(v.lineTop, 225);
    EXPECT_EQ(v.actionTop, 232);
    // The action row is taller but starts higher, so it ends where the other modes end: 232 + 51 =
    // 252 + 31 = 283.
    EXPECT_EQ(v.actionHeight, 51);
    EXPECT_EQ(v.picture.strip, PictureStrip::Doshas);
    EXPECT_EQ(v.picture.frame, 1);
}

} // namespace
} // namespace tesmira
