#include "engine/day_serial.h"
#include "face/long_texts.h"
#include "face/show_period.h"
#include "face/text_tables.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

const int kJan1 = DayNumber({2000, 1, 1}); // Saturday, day of the Horse

SectorTimeTable times(double sunrise, double sunset, int hCalc, int mode) {
    return SectorTimes(LayoutSectors({NormalDay, sunrise, sunset}, hCalc, mode));
}

TEST(ShowPeriod, AnimalModeOnFirstOfJanuary2000) {
    const SectorTimeTable t = times(0.25, 0.75, ConstantHours, AnimalMode);
    const PeriodView horse = ShowPeriod(AnimalMode, 6, kJan1, t);
    EXPECT_EQ(horse.periods.o, 0);
    EXPECT_EQ(horse.timeSpan, "(11:00–13:00)");
    EXPECT_EQ(horse.hourName, "Час Лошади");
    EXPECT_TRUE(horse.dayLabelsVisible);
    EXPECT_EQ(horse.dayName, "День Лошади");
    EXPECT_EQ(horse.intDay, DayAnimalNotes[6]);
    EXPECT_EQ(horse.intText, OfficerNotes[0]);
    EXPECT_EQ(horse.action, "Время обеденного перерыва");
    EXPECT_EQ(horse.intHeight, 44);
    EXPECT_EQ(horse.line2Top, 245);
    EXPECT_EQ(horse.actionTop, 252);
    EXPECT_EQ(horse.actionHeight, 31);
    EXPECT_EQ(horse.picture.strip, PictureStrip::Animals);
    EXPECT_EQ(horse.picture.background, 0xFF4C5465U);
    EXPECT_EQ(horse.picture.left, 6 * 256);
    EXPECT_EQ(horse.picture.right, 7 * 256);
    EXPECT_EQ(horse.picture.top, 0);
    EXPECT_EQ(horse.picture.bottom, 256);

    const PeriodView rat = ShowPeriod(AnimalMode, 0, kJan1, t);
    EXPECT_EQ(rat.periods.o, 6);
    EXPECT_EQ(rat.intText, OfficerNotes[6]);
    EXPECT_EQ(rat.timeSpan, "(23:00–01:00)"); // ends on the next day's clock
}

TEST(ShowPeriod, MeridianModeShowsTheWeekday) {
    const PeriodView v =
        ShowPeriod(MeridianMode, 6, kJan1, times(0.25, 0.75, ConstantHours, MeridianMode));
    EXPECT_EQ(v.hourName, "Меридиан Сердца");
    EXPECT_EQ(v.dayName, "СУББОТА — ДЕНЬ САТУРНА");
    EXPECT_EQ(v.intDay, WeekdayNotes[6]);
    EXPECT_EQ(v.intText, MeridianNotes[6]);
    EXPECT_EQ(v.action, ActionLines[6]);
    EXPECT_EQ(v.intHeight, 88);
    EXPECT_EQ(v.line2Top, 245);
    EXPECT_EQ(v.picture.strip, PictureStrip::Meridians);
    EXPECT_EQ(v.picture.frame, 6);
}

TEST(ShowPeriod, DoshaModeMergesSectorsAndHidesTheDay) {
    const PeriodView v = ShowPeriod(DoshaMode, 1, kJan1, times(0.2, 0.8, VariableHours, DoshaMode));
    EXPECT_EQ(v.timeSpan, "(01:24–04:48)"); // sector 2's start to sector 3's end
    EXPECT_EQ(v.hourName, DoshaTitles[1]);
    EXPECT_FALSE(v.dayLabelsVisible);
    EXPECT_FALSE(v.dayName.has_value()); // the hidden labels keep their last texts
    EXPECT_FALSE(v.intDay.has_value());
    EXPECT_EQ(v.intText, LongText(LongTable::DoshaNotes, 1));
    EXPECT_EQ(v.action, DoshaActionLines[1]);
    EXPECT_EQ(v.intHeight, 110);
    EXPECT_EQ(v.line2Top, 225);
    EXPECT_EQ(v.actionTop, 232);
    EXPECT_EQ(v.actionHeight, 51);
    EXPECT_EQ(v.picture.strip, PictureStrip::Doshas);
    EXPECT_EQ(v.picture.left, 150);
    EXPECT_EQ(v.picture.right, 300);
    EXPECT_EQ(v.picture.bottom, 150);
}

} // namespace
} // namespace tesmira
