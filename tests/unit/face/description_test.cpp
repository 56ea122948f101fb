/*
 * Checks the way from a chosen sector to the description shown for it. SectorRequestOf turns the
 * sector, the selector position and the day number into a SectorRequest, SectorTexts looks up the
 * titles and texts for such a request, and LayOutDescription places the rows from the text
 * heights. The last two get hand-written input here, so a failure points to one stage.
 */
#include "base/date_time.h"
#include "face/description_geometry.h"
#include "face/description_texts.h"
#include "face/long_texts.h"
#include "face/text_tables.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// 1 January 2000 has day animal 6; seven days later it is (6 + 7) mod 12 = 1.
const int kOxDay = DayNumber({2000, 1, 8});    // day animal 1
const int kSunday = DayNumber({2026, 12, 13}); // weekday 0
const int kJan1 = DayNumber({2000, 1, 1});     // Saturday, day of the Horse

// Sunrise and sunset are fractions of a day, here 06:00 and 18:00. The mode matters because the
// Dosha sectors start an hour earlier: sector 4 begins at 06:00 there and at 07:00 in Animal mode.
SectorTimeTable constantTimes(int mode) {
    return SectorTimes(LayoutSectors({NormalDay, 0.25, 0.75}, ConstantHours, mode));
}

TEST(DescriptionRequest, ModeDayAndSectorFollowTheSelectorAndTheDate) {
    struct Case {
        double view;
        int sector;
        int day;
        SectorRequest expected;
    };
    // The selector position rounds to the nearest mode, halves upwards: 1.4 is still AnimalMode,
    // 1.5 is DoshaMode. In Dosha mode two sectors share a period, so sector 4 gives 4 / 2 = 2. Day
    // index 6 on kJan1 fits both Saturday and the Horse; kSunday, weekday 0 but day animal 9,
    // shows that Dosha mode takes the weekday.
    const Case cases[] = {
        {0.0, 6, kSunday, {MeridianMode, 0, 6, "(11:00–13:00)"}},
        {0.6, 0, kOxDay, {AnimalMode, 1, 0, "(23:00–01:00)"}},
        {1.4, 11, kJan1, {AnimalMode, 6, 11, "(21:00–23:00)"}},
        {1.5, 4, kJan1, {DoshaMode, 6, 2, "(06:00–10:00)"}},
        {2.0, 10, kSunday, {DoshaMode, 0, 5, "(18:00–22:00)"}},
    };
    for (const Case& c : cases) {
        const int mode = c.expected.mode;
        const SectorRequest r = SectorRequestOf(c.sector, c.view, c.day, constantTimes(mode));
        EXPECT_EQ(r.mode, mode) << c.view;
        EXPECT_EQ(r.dayIndex, c.expected.dayIndex) << c.view;
        EXPECT_EQ(r.period, c.expected.period) << c.view;
        EXPECT_EQ(r.timeSpan, c.expected.timeSpan) << c.view;
    }
}

TEST(DescriptionRequest, SpanOfASectorAcrossMidnight) {
    SectorTimeTable times{};
    // A full turn is 24 hours, so 15 degrees make an hour and these 30 degrees run from 23:00 to
    // 01:00. The end lies earlier on the clock than the start and still has to print in this
    // order.
    times[3] = {SectorTimeOfAngle(75), SectorTimeOfAngle(105), 0, 0};
    EXPECT_EQ(SectorRequestOf(3, 0, kJan1, times).timeSpan, "(23:00–01:00)");
}

TEST(DescriptionTexts, RatHourOnAnOxDayReadsTheLastOfficer) {
    const DescriptionTexts t = SectorTexts({AnimalMode, 1, 0, "(23:00–01:00)"});
    EXPECT_EQ(t.periodTitle, "Час Крысы");
    EXPECT_EQ(t.timeSpan, "(23:00–01:00)");
    // The officer is the hour minus the day animal, modulo 12: 0 - 1 wraps round to 11.
    EXPECT_EQ(t.periodText, LongText(LongTable::OfficerTexts, 11));
    EXPECT_TRUE(t.dayShown);
    EXPECT_EQ(t.dayTitle, "День Быка");
    EXPECT_EQ(t.dayText, LongText(LongTable::DayAnimalTexts, 1));
    EXPECT_EQ(t.action, "Время сна");
}

TEST(DescriptionTexts, HeartMeridianOnASunday) {
    const DescriptionTexts t = SectorTexts({MeridianMode, 0, 6, "(11:00–13:00)"});
    EXPECT_EQ(t.periodTitle, "Меридиан Сердца");
    EXPECT_EQ(t.periodText, LongText(LongTable::MeridianTexts, 6));
    EXPECT_EQ(t.dayTitle, "ВОСКРЕСЕНЬЕ — ДЕНЬ СОЛНЦА");
    EXPECT_EQ(t.dayText, LongText(LongTable::WeekdayTexts, 0));
    EXPECT_EQ(t.action, "Время обеденного перерыва");
}

TEST(DescriptionTexts, DoshaPeriodHasNoDay) {
    const DescriptionTexts t = SectorTexts({DoshaMode, 6, 2, "(06:00–10:00)"});
    EXPECT_EQ(t.periodTitle, "Период «Капха»");
    EXPECT_EQ(t.periodText, LongText(LongTable::DoshaTexts, 2));
    EXPECT_FALSE(t.dayShown);
    EXPECT_EQ(t.dayTitle, "");
    EXPECT_EQ(t.dayText, "");
    EXPECT_EQ(t.action, DoshaActionLines[2]);
}

TEST(DescriptionLayout, RowsFollowTheTextHeights) {
    struct Case {
        int mode, periodTextHeight, dayTextHeight;
        DescriptionLayout expected;
    };
    const Case cases[] = {
        // The period's text ends at 54 + 200 = 254; day title 10 below; day text 10 below the
        // title.
        {MeridianMode, 200, 100, {264, 289, 394, 397, 31, 428}},
        {AnimalMode, 30, 0, {94, 119, 124, 127, 31, 158}},
        {DoshaMode, 200, 999, {264, 289, 259, 262, 41, 303}},
        {kSummaryMode, 120, 999, {184, 209, 179, 179, 15, 194}},
    };
    // With a day text the line lies 5 below it: 289 + 100 + 5 = 394. Dosha and summary modes show
    // no day, so the line lies 5 below the period's text, 254 + 5 = 259, and the day height of 999
    // must have no effect. The client height is actionTop + actionHeight.
    for (const Case& c : cases) {
        const DescriptionLayout l = LayOutDescription(c.mode, c.periodTextHeight, c.dayTextHeight);
        EXPECT_EQ(l.dayTitleTop, c.expected.dayTitleTop) << c.mode;
        EXPECT_EQ(l.dayTextTop, c.expected.dayTextTop) << c.mode;
        EXPECT_EQ(l.lineTop, c.expected.lineTop) << c.mode;
        EXPECT_EQ(l.actionTop, c.expected.actionTop) << c.mode;
        EXPECT_EQ(l.actionHeight, c.expected.actionHeight) << c.mode;
        EXPECT_EQ(l.clientHeight, c.expected.clientHeight) << c.mode;
    }
    // The summary ends 20 pixels below its text.
    EXPECT_EQ(LayOutDescription(kSummaryMode, 120, 0).clientHeight, 54 + 120 + 20);
}

} // namespace
} // namespace tesmira
