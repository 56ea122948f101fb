/*
 * Checks how a SolarDay becomes a dial and how the dial is read back as clock times. LayoutSectors
 * turns sunrise, sunset, an hour layout and a mode into sector angles, SectorTimes converts these
 * to day fractions and whole minutes, and FindCurrentSector searches that table for the period
 * holding a given minute. Sector times may exceed 1, so comparisons with a SolarDay go through
 * HourMinuteOf.
 */
#include "base/date_time.h"
#include "engine/sectors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tesmira {
namespace {

SolarDay normalDay(double sunrise, double sunset) {
    return {NormalDay, sunrise, sunset};
}

// "hh:mm-hh:mm" of every sector that takes part in the layout's mode.
std::vector<std::string> spans(const SectorLayout& layout) {
    const SectorTimeTable times = SectorTimes(layout);
    std::vector<std::string> out;
    // Dosha periods live at the even indices 0 to 10, so this gives six spans in that mode and
    // twelve in the others.
    for (int i = 0; i < kSectorCount; i += layout.mode == DoshaMode ? 2 : 1) {
        out.push_back(FormatHourMinute(times[i].start) + "-" + FormatHourMinute(times[i].end));
    }
    return out;
}

const std::vector<std::string> kConstantSpans = {
    "23:00-01:00", "01:00-03:00", "03:00-05:00", "05:00-07:00", "07:00-09:00", "09:00-11:00",
    "11:00-13:00", "13:00-15:00", "15:00-17:00", "17:00-19:00", "19:00-21:00", "21:00-23:00",
};

TEST(LayoutSectors, TwelveHourDayIsTheEqualDivisionInEveryLayout) {
    for (int hCalc : {ConstantHours, VariableHours, IntegralHours}) {
        const SectorLayout l = LayoutSectors(normalDay(0.25, 0.75), hCalc, MeridianMode);
        EXPECT_NEAR(l.dialOffset, 0, 1e-9);
        // Midnight sits at 90 degrees and noon at 270, and an equal sector is 30 degrees wide, so
        // sector 0 runs from 75 to 105. Angles keep growing through the table, which is why the
        // last one ends at 435, or 75 + 360.
        EXPECT_FLOAT_EQ(l.sectors[0].startAngle, 75);
        EXPECT_FLOAT_EQ(l.sectors[0].endAngle, 105);
        EXPECT_FLOAT_EQ(l.sectors[6].startAngle, 255);
        EXPECT_FLOAT_EQ(l.sectors[6].endAngle, 285);
        EXPECT_FLOAT_EQ(l.sectors[11].endAngle, 435);
        EXPECT_EQ(spans(l), kConstantSpans) << "layout " << hCalc;
    }
}

// Sunrise is 04:48 and sunset 19:12. Variable hours shrink the sector around midnight to about 83
// minutes and stretch the one around noon to about 157; integral hours do the same more mildly,
// about 101 and 139; constant hours ignore the day length. The texts drop seconds, which is why
// 23:18-00:41 looks off centre although the sector is symmetric about midnight.
TEST(LayoutSectors, SunriseAtFifthOfTheDay) {
    struct Case {
        int hCalc;
        int mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {VariableHours,
         MeridianMode,
         {"23:18-00:41", "00:41-02:09", "02:09-03:50", "03:50-05:50", "05:50-08:09", "08:09-10:41",
          "10:41-13:18", "13:18-15:50", "15:50-18:09", "18:09-20:09", "20:09-21:50",
          "21:50-23:18"}},
        {IntegralHours,
         AnimalMode,
         {"23:09-00:50", "00:50-02:34", "02:34-04:25", "04:25-06:25", "06:25-08:34", "08:34-10:50",
          "10:50-13:09", "13:09-15:25", "15:25-17:34", "17:34-19:34", "19:34-21:25",
          "21:25-23:09"}},
        {ConstantHours, MeridianMode, kConstantSpans},
        {VariableHours,
         DoshaMode,
         {"22:35-01:24", "01:24-04:48", "04:48-09:24", "09:24-14:35", "14:35-19:12",
          "19:12-22:35"}},
        {ConstantHours,
         DoshaMode,
         {"22:00-02:00", "02:00-06:00", "06:00-10:00", "10:00-14:00", "14:00-18:00",
          "18:00-22:00"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(spans(LayoutSectors(normalDay(0.2, 0.8), c.hCalc, c.mode)), c.expected)
            << "layout " << c.hCalc << " mode " << c.mode;
    }
}

TEST(LayoutSectors, DoshaBoundariesFallOnSunriseAndSunset) {
    const SolarDay day = normalDay(0.2, 0.8);
    const SectorTimeTable t = SectorTimes(LayoutSectors(day, VariableHours, DoshaMode));
    // Index 2 is dosha period 1 and index 4 is period 2, which meet at sunrise; 8 and 10 are
    // periods 4 and 5, which meet at sunset.
    EXPECT_EQ(HourMinuteOf(t[2].end), HourMinuteOf(day.sunrise));
    EXPECT_EQ(HourMinuteOf(t[4].start), HourMinuteOf(day.sunrise));
    EXPECT_EQ(HourMinuteOf(t[8].end), HourMinuteOf(day.sunset));
    EXPECT_EQ(HourMinuteOf(t[10].start), HourMinuteOf(day.sunset));
}

TEST(LayoutSectors, ColoursAndVisibilityFollowTheMode) {
    for (int mode : {MeridianMode, AnimalMode, DoshaMode}) {
        const SectorLayout l = LayoutSectors(normalDay(0.3, 0.7), VariableHours, mode);
        EXPECT_EQ(l.mode, mode);
        for (int i = 0; i < kSectorCount; ++i) {
            // Odd sectors are hidden in dosha mode but still receive the mode's colour, so this
            // check covers all twelve.
            EXPECT_EQ(l.sectors[i].colour, ModeOf(mode).colours[i]);
            EXPECT_EQ(l.sectors[i].visible, mode != DoshaMode || i % 2 == 0) << i;
        }
    }
    EXPECT_EQ(ModeOf(MeridianMode).colours[0], 0xFF487C3DU);
    EXPECT_EQ(ModeOf(AnimalMode).colours[11], 0xFF8FC3F5U);
    EXPECT_EQ(ModeOf(DoshaMode).colours[10], ModeOf(DoshaMode).colours[11]);
}

TEST(LayoutSectors, SolarNoonLateMovesEveryBoundary) {
    // Sunrise + sunset = 1.02 puts noon at 12:14:24: the dial turns by 3.6 degrees.
    const double shift = (14 * 60 + 24) / 86400.0;
    for (int hCalc : {ConstantHours, VariableHours, IntegralHours}) {
        const SectorLayout base = LayoutSectors(normalDay(0.2, 0.8), hCalc, MeridianMode);
        const SectorLayout late = LayoutSectors(normalDay(0.21, 0.81), hCalc, MeridianMode);
        EXPECT_NEAR(late.dialOffset, 3.6, 1e-9);
        const SectorTimeTable b = SectorTimes(base);
        const SectorTimeTable t = SectorTimes(late);
        for (int i = 0; i < kSectorCount; ++i) {
            // The tolerance is a little under a tenth of a second: angles pass through single
            // precision, so the shift is not exact.
            EXPECT_NEAR(t[i].start - b[i].start, shift, 1e-6) << hCalc << " " << i;
            EXPECT_NEAR(t[i].end - b[i].end, shift, 1e-6) << hCalc << " " << i;
        }
    }
    // Noon is again at 0.51, so the plain 23:00 to 01:00 moves by 14 min 24 s to 23:14:24 and
    // 01:14:24, and the text drops the seconds.
    const SectorLayout c = LayoutSectors(normalDay(0.26, 0.76), ConstantHours, MeridianMode);
    EXPECT_EQ(TimeSpanText(SectorTimes(c)[0]), "(23:14–01:14)");
}

TEST(LayoutSectors, ADayPastMidnightIsTheSameDialATurnFurther) {
    // A sunrise before local midnight moves both events a day on (values above 1): the dial
    // turns a whole turn further and every sector keeps its times of day.
    for (int hCalc : {ConstantHours, VariableHours, IntegralHours}) {
        for (int mode : {MeridianMode, DoshaMode}) {
            const SectorLayout base = LayoutSectors(normalDay(0.2, 0.8), hCalc, mode);
            const SectorLayout later = LayoutSectors(normalDay(1.2, 1.8), hCalc, mode);
            EXPECT_NEAR(later.dialOffset - base.dialOffset, 360, 1e-9);
            const SectorTimeTable b = SectorTimes(base);
            const SectorTimeTable t = SectorTimes(later);
            for (int i = 0; i < kSectorCount; ++i) {
                EXPECT_NEAR(later.sectors[i].startAngle - base.sectors[i].startAngle, 360, 1e-3);
                EXPECT_EQ(t[i].startMinute, b[i].startMinute) << hCalc << " " << mode << " " << i;
                EXPECT_EQ(t[i].endMinute, b[i].endMinute) << hCalc << " " << mode << " " << i;
            }
        }
    }
}

TEST(LayoutSectors, PolarDayAndNightCollapseTheirSectors) {
    // Polar states carry the 30-degree substitute times; only the status matters here.
    const SolarDay polarDay{PolarDay, 0.21, 0.79};
    const SectorLayout day = LayoutSectors(polarDay, VariableHours, MeridianMode);
    const SectorTimeTable dt = SectorTimes(day);
    const HourMinute trueMidnight = HourMinuteOf(polarDay.midnight());
    // Five sectors shrink to zero width at true midnight and leave sectors 3 to 9 to fill the day.
    // An empty sector holds no minute, so at 00:00 the search passes over 0, 1 and 2 and finds 3.
    for (int i : {0, 1, 2, 10, 11}) {
        EXPECT_FLOAT_EQ(day.sectors[i].endAngle - day.sectors[i].startAngle, 0) << i;
        EXPECT_EQ(HourMinuteOf(dt[i].start), trueMidnight) << i;
    }
    EXPECT_EQ(FindCurrentSector(dt, MeridianMode, trueMidnight.hour, trueMidnight.minute), 3);
    EXPECT_EQ(TimeSpanText(dt[3]), "(00:00–02:00)");

    const SolarDay polarNight{PolarNight, 0.29, 0.71};
    const SectorLayout night = LayoutSectors(polarNight, VariableHours, MeridianMode);
    const HourMinute trueNoon = HourMinuteOf(polarNight.noon());
    // The mirror case: the five sectors around noon become empty at 12:00, and the minute of noon
    // belongs to sector 9, which starts there.
    for (int i = 4; i <= 8; ++i) {
        EXPECT_FLOAT_EQ(night.sectors[i].endAngle - night.sectors[i].startAngle, 0) << i;
        EXPECT_EQ(HourMinuteOf(SectorTimes(night)[i].start), trueNoon) << i;
    }
    EXPECT_EQ(FindCurrentSector(SectorTimes(night), MeridianMode, 12, 0), 9);
}

// Bounds are whole minutes with the start included and the end excluded: 12:59 is still sector 6
// and 13:00 is sector 7. Sector 0 starts at minute 1380 and ends at 60, so it needs its own rule
// for crossing midnight.
TEST(FindCurrentSector, WholeMinutesAndMidnight) {
    const SectorTimeTable t = SectorTimes(LayoutSectors(normalDay(0.25, 0.75), ConstantHours, 0));
    struct Case {
        int hour, minute, expected;
    };
    const Case cases[] = {
        {0, 30, 0}, // through the midnight rule
        {23, 0, 0}, {23, 59, 0}, {0, 59, 0}, {1, 0, 1},
        {12, 0, 6}, {12, 59, 6}, {13, 0, 7}, {22, 59, 11},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindCurrentSector(t, MeridianMode, c.hour, c.minute), c.expected)
            << c.hour << ":" << c.minute;
    }
    const SectorTimeTable d = SectorTimes(LayoutSectors(normalDay(0.25, 0.75), ConstantHours, 2));
    EXPECT_EQ(FindCurrentSector(d, DoshaMode, 0, 30), 0);
    EXPECT_EQ(FindCurrentSector(d, DoshaMode, 5, 59), 1);
    EXPECT_EQ(FindCurrentSector(d, DoshaMode, 21, 0), 5);
}

// Sets the whole-minute fields by dropping seconds, so 360.01 and 360.3 both give minute 360.
SectorTime span(double startMinutes, double endMinutes) {
    const double start = startMinutes / 1440;
    const double end = endMinutes / 1440;
    return {start, end, HourMinuteOf(start).hour * 60 + HourMinuteOf(start).minute,
            HourMinuteOf(end).hour * 60 + HourMinuteOf(end).minute};
}

TEST(FindCurrentSector, SectorInsideOneMinuteOrReversedIsNeverCurrent) {
    SectorTimeTable t{};
    for (int i = 0; i < kSectorCount; ++i) {
        t[i] = span(i * 120, (i + 1) * 120);
    }
    t[3] = span(360.01, 360.3); // starts and ends in minute 06:00
    t[4] = span(360.3, 480);
    t[5] = span(600, 480); // ends before it starts
    EXPECT_EQ(FindCurrentSector(t, MeridianMode, 5, 59), 2);
    EXPECT_EQ(FindCurrentSector(t, MeridianMode, 6, 0), 4);
    EXPECT_EQ(FindCurrentSector(t, MeridianMode, 9, 0), -1);
    // 11:00 is minute 660, after the start at 600. Reading the reversed sector as one that crosses
    // midnight would put this minute, and 12:00 below, in sector 5; instead the gap from 08:00 to
    // 12:00 has no current sector.
    EXPECT_EQ(FindCurrentSector(t, MeridianMode, 11, 0), -1);
    EXPECT_EQ(FindCurrentSector(t, MeridianMode, 12, 0), 6);
    EXPECT_EQ(FindCurrentSector(t, MeridianMode, 23, 59), 11);
}

TEST(SectorTimes, AngleToTimeAndSpanText) {
    // These values fit angle / 360 + 0.75, so 75 degrees gives 0.958, or 23:00, and a sector
    // crossing midnight still ends at a larger value than it starts.
    EXPECT_DOUBLE_EQ(SectorTimeOfAngle(90), 1.0);  // midnight
    EXPECT_DOUBLE_EQ(SectorTimeOfAngle(270), 1.5); // noon
    EXPECT_EQ(TimeSpanText({SectorTimeOfAngle(75), SectorTimeOfAngle(105)}), "(23:00–01:00)");
    EXPECT_EQ(TimeSpanText({SectorTimeOfAngle(255), SectorTimeOfAngle(285)}), "(11:00–13:00)");
}

} // namespace
} // namespace tesmira
