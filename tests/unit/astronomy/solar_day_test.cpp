/*
 * Checks SolarDayAt and its arc-minute counterpart ComputeSolarDay by the status, sunrise and
 * sunset they give for a date, UTC offset, place and mode. Times are fractions of the local day:
 * sunrise lies in [0, 1) and sunset follows within one day, so it may exceed 1. Small helpers turn
 * the fractions into seconds or a rounded clock time. Some tests use outside reference values,
 * others compare two calls with each other. A polar status still carries usable times, so status
 * and times are checked separately.
 */
#include "astronomy/solar_day.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace tesmira {
namespace {

CivilDate date(int y, int mon, int d) {
    return {y, mon, d};
}

// The clock shows a time with half-minute rounding: time + 30 s, then hh:mm.
std::string shown(double dayFraction) {
    // The modulo brings a sunset past midnight, or a time rounded up to it, back onto the clock:
    // 23:59:45 is 86385 s, plus 30 gives 86415, minute 1440, shown as 00:00.
    const long minutes = std::lround(std::floor((dayFraction * 86400 + 30) / 60)) % 1440;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", minutes / 60, minutes % 60);
    return buf;
}

double seconds(double dayFraction) {
    return dayFraction * 86400;
}

// Raw seconds and clock strings are checked apart, because an error within the raw tolerance can
// still tip the rounding: 09:58:38 shows 09:59, but 9 s earlier it would show 09:58.
struct WorkedCase {
    const char* name;
    CivilDate day;
    double offset, lat, lon;
    int mode;
    double riseRaw, setRaw; // seconds of the local day, from the references
    const char* riseShown;
    const char* setShown;
};

TEST(SolarDay, AgreesWithPreciseReferences) {
    // The two Moscow rows differ only in mode: with the disc centre, the Sun rises 8 min 21 s
    // later and sets 8 min 21 s earlier.
    const WorkedCase cases[] = {
        {"London upper limb", date(2024, 3, 20), 0, 51.5, 0, UpperLimb, 6 * 3600 + 1 * 60 + 44,
         18 * 3600 + 13 * 60 + 53, "06:02", "18:14"},
        {"Moscow upper limb", date(2013, 12, 24), 4, 55.75, 37 + 37 / 60.0, UpperLimb,
         9 * 3600 + 58 * 60 + 38, 16 * 3600 + 59 * 60 + 39, "09:59", "17:00"},
        {"Moscow disc centre", date(2013, 12, 24), 4, 55.75, 37 + 37 / 60.0, DiscCentre,
         10 * 3600 + 6 * 60 + 59, 16 * 3600 + 51 * 60 + 18, "10:07", "16:51"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SolarDay day = SolarDayAt(c.day, c.offset, c.lat, c.lon, c.mode);
        // A polar status would come with substitute times, and comparing those with the references
        // would mean nothing, so stop here.
        ASSERT_EQ(day.status, NormalDay);
        EXPECT_NEAR(seconds(day.sunrise), c.riseRaw, 10);
        EXPECT_NEAR(seconds(day.sunset), c.setRaw, 10);
        EXPECT_EQ(shown(day.sunrise), c.riseShown);
        EXPECT_EQ(shown(day.sunset), c.setShown);
    }
}

TEST(SolarDay, ArcMinutesAreDegreesTimesSixty) {
    // 55.75 degrees is 3345 arc minutes and 37 degrees 37 minutes is 2257, so both calls describe
    // the same place.
    const SolarDay a = ComputeSolarDay(date(2013, 12, 24), 4, 3345, 2257, UpperLimb);
    const SolarDay b = SolarDayAt(date(2013, 12, 24), 4, 55.75, 2257 / 60.0, UpperLimb);
    EXPECT_DOUBLE_EQ(a.sunrise, b.sunrise);
    EXPECT_DOUBLE_EQ(a.sunset, b.sunset);
}

TEST(SolarDay, PolarStatesCarryTheTimesOfLatitudeThirty) {
    struct PolarCase {
        CivilDate day;
        double offset;
        int latitudeArcmin;
        int status;
        double substitute;
    };
    const int tromsoLat = 69 * 60 + 39, tromsoLon = 18 * 60 + 58;
    const PolarCase cases[] = {
        {date(2024, 6, 21), 2, tromsoLat, PolarDay, 30},
        {date(2024, 12, 21), 1, tromsoLat, PolarNight, 30},
        {date(2024, 12, 21), 1, -tromsoLat, PolarDay, -30},
        {date(2024, 6, 21), 2, -tromsoLat, PolarNight, -30},
    };
    for (const auto& c : cases) {
        const SolarDay day =
            ComputeSolarDay(c.day, c.offset, c.latitudeArcmin, tromsoLon, UpperLimb);
        EXPECT_EQ(day.status, c.status);
        // The expected times come from the same code at 30 degrees, so this pins the substitution,
        // not the accuracy of the times.
        const SolarDay sub = SolarDayAt(c.day, c.offset, c.substitute, tromsoLon / 60.0, UpperLimb);
        EXPECT_EQ(sub.status, NormalDay);
        EXPECT_DOUBLE_EQ(day.sunrise, sub.sunrise);
        EXPECT_DOUBLE_EQ(day.sunset, sub.sunset);
        EXPECT_NEAR(day.noon(), sub.noon(), 1e-12);
    }
}

TEST(SolarDay, TheEquatorIsNeverPolarAndTheSouthPoleHasItsDayInDecember) {
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(ComputeSolarDay(date(2024, m, 15), 0, 0, 0, UpperLimb).status, NormalDay);
    }
    const SolarDay south = SolarDayAt(date(2024, 12, 21), 0, -89.99, 0, UpperLimb);
    EXPECT_EQ(south.status, PolarDay);
    // The substitute keeps the southern sign, so the times are those of 30 degrees south.
    EXPECT_DOUBLE_EQ(south.sunrise, SolarDayAt(date(2024, 12, 21), 0, -30, 0, UpperLimb).sunrise);
}

TEST(SolarDay, HalfHourOffsetShiftsTheClockOnly) {
    // St. John's keeps UTC-3:30: the events are the same instants as at UTC-3, half an hour
    // earlier on the clock, although the noon instant is taken with the offset truncated.
    for (int m = 1; m <= 12; ++m) {
        const SolarDay a = SolarDayAt(date(2024, m, 10), -3.5, 47.56, -52.71, UpperLimb);
        const SolarDay b = SolarDayAt(date(2024, m, 10), -3.0, 47.56, -52.71, UpperLimb);
        // Plain subtraction needs the sunrise at UTC-3 to fall later than 00:30; an earlier one
        // would wrap to the end of the day and differ by 86400 s.
        EXPECT_NEAR(seconds(a.sunrise), seconds(b.sunrise) - 1800, 2);
        EXPECT_NEAR(seconds(a.sunset), seconds(b.sunset) - 1800, 2);
    }
}

TEST(SolarDay, EventsAreInOrderAndNeverNegative) {
    // Far from the zone's meridian, the events can fall before local midnight or after the next.
    for (double offset : {-12.0, -6.0, 0.0, 6.0, 14.0}) {
        // Offset 6 at longitude -90 is an extreme: the zone's meridian is 90 east, half a turn
        // away, so solar noon falls near clock midnight.
        for (double lon : {-179.0, -90.0, 0.0, 90.0, 179.0}) {
            for (double lat : {40.0, 66.0, -66.0}) {
                const SolarDay day = SolarDayAt(date(2024, 5, 1), offset, lat, lon, UpperLimb);
                EXPECT_GE(day.sunrise, 0);
                EXPECT_LT(day.sunrise, 1);
                EXPECT_GT(day.sunset, day.sunrise);
                EXPECT_LT(day.sunset - day.sunrise, 1);
            }
        }
    }
}

TEST(SolarDay, SunriseBeforeLocalMidnightKeepsTheDayInOrder) {
    // East of their zone's meridian, at the edges of polar day, the Sun rises before local
    // midnight: both events belong to the next day. The mean of sunrise and sunset leaves the
    // transit by up to a quarter of an hour there, as the declination changes between the two.
    struct FlipCase {
        const char* place;
        double lat, lon, offset;
        CivilDate day;
        int mode;
        const char* transit; // local, PyEphem
    };
    // Naryan-Mar lies 8 degrees east of 45, the meridian of UTC+3, so its Sun runs about 32
    // minutes ahead of the clock, before the equation of time. That is enough to push a sunrise
    // just after solar midnight back across clock midnight.
    const FlipCase cases[] = {
        {"Naryan-Mar", 67.64, 53.0, 3, date(2024, 5, 27), UpperLimb, "11:25:12"},
        {"Naryan-Mar", 67.64, 53.0, 3, date(2024, 7, 15), UpperLimb, "11:34:02"},
        {"Vorkuta", 67.5, 64.05, 3, date(2024, 5, 23), UpperLimb, "10:40:34"},
        {"Vorkuta", 67.5, 64.05, 3, date(2024, 7, 19), UpperLimb, "10:50:09"},
        {"Vardo", 70.37, 31.1, 1, date(2024, 5, 12), UpperLimb, "10:51:57"},
        {"Mirny", -66.55, 93.01, 6, date(2024, 12, 21), DiscCentre, "11:46:07"},
        {"Vostok", -78.46, 106.84, 5, date(2024, 2, 22), UpperLimb, "10:06:11"},
        {"Vostok", -78.46, 106.84, 5, date(2024, 10, 18), UpperLimb, "09:37:44"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.day.month) + "-" +
                     std::to_string(c.day.day));
        const SolarDay day = SolarDayAt(c.day, c.offset, c.lat, c.lon, c.mode);
        ASSERT_EQ(day.status, NormalDay);
        // 0.9 is 21:36. A sunrise left on the day before would be negative and one clamped to
        // midnight would be 0; both fail here.
        EXPECT_GT(day.sunrise, 0.9); // just before midnight, one day on
        EXPECT_GT(day.sunset - day.sunrise, 0);
        EXPECT_LT(day.sunset - day.sunrise, 1);
        int h = 0, m = 0, sec = 0;
        std::sscanf(c.transit, "%d:%d:%d", &h, &m, &sec);
        // The remainder folds the difference into half a day either way, because noon() may belong
        // to the next day: 1.48 is 127872 s, less 41112 s for 11:25:12 leaves 86760, which becomes
        // 360 s.
        const double offNoon =
            std::remainder(seconds(day.noon()) - (h * 3600 + m * 60 + sec), 86400);
        EXPECT_LT(std::fabs(offNoon), 16 * 60);
    }
}

// A date d days after 1 March 2024.
CivilDate dayOfWindow(int d) {
    // Arithmetic through sys_days carries over month ends and the new year: d = 31 gives 1 April
    // 2024, d = 306 gives 1 January 2025.
    const std::chrono::year_month_day ymd{
        std::chrono::sys_days{std::chrono::year{2024} / std::chrono::March / 1} +
        std::chrono::days{d}};
    return date(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                static_cast<int>(static_cast<unsigned>(ymd.day())));
}

TEST(SolarDay, PolarDaysAndNightsBeginAndEndOnTheReferenceDates) {
    // Every day from 1 March 2024 for a year at longitude 0 on UTC: the status is the range's,
    // or a normal day outside every range. From make_reference.py --polar-ranges (PyEphem).
    struct Range {
        int status;
        CivilDate first, last;
    };
    struct Latitude {
        double lat;
        int mode;
        std::vector<Range> ranges;
    };
    // At 66.6 the upper limb has no polar night in its list, so every December day there must come
    // out normal; the disc centre shortens the polar day and adds a polar night.
    const Latitude cases[] = {
        {66.6, UpperLimb, {{PolarDay, date(2024, 6, 4), date(2024, 7, 6)}}},
        {66.6,
         DiscCentre,
         {{PolarDay, date(2024, 6, 17), date(2024, 6, 24)},
          {PolarNight, date(2024, 12, 18), date(2024, 12, 24)}}},
        {-66.6, UpperLimb, {{PolarDay, date(2024, 12, 6), date(2025, 1, 5)}}},
        {-66.6,
         DiscCentre,
         {{PolarNight, date(2024, 6, 18), date(2024, 6, 23)},
          {PolarDay, date(2024, 12, 18), date(2024, 12, 24)}}},
        {68,
         UpperLimb,
         {{PolarDay, date(2024, 5, 25), date(2024, 7, 16)},
          {PolarNight, date(2024, 12, 9), date(2025, 1, 2)}}},
        {68,
         DiscCentre,
         {{PolarDay, date(2024, 5, 31), date(2024, 7, 11)},
          {PolarNight, date(2024, 12, 2), date(2025, 1, 9)}}},
        {-68,
         UpperLimb,
         {{PolarNight, date(2024, 6, 8), date(2024, 7, 3)},
          {PolarDay, date(2024, 11, 26), date(2025, 1, 14)}}},
        {-68,
         DiscCentre,
         {{PolarNight, date(2024, 5, 31), date(2024, 7, 10)},
          {PolarDay, date(2024, 12, 2), date(2025, 1, 9)}}},
        {78.5,
         UpperLimb,
         {{PolarDay, date(2024, 4, 17), date(2024, 8, 24)},
          {PolarNight, date(2024, 10, 25), date(2025, 2, 15)}}},
        {78.5,
         DiscCentre,
         {{PolarDay, date(2024, 4, 19), date(2024, 8, 22)},
          {PolarNight, date(2024, 10, 23), date(2025, 2, 17)}}},
        {-78.5,
         UpperLimb,
         {{PolarNight, date(2024, 4, 22), date(2024, 8, 19)},
          {PolarDay, date(2024, 10, 20), date(2025, 2, 20)}}},
        {-78.5,
         DiscCentre,
         {{PolarNight, date(2024, 4, 20), date(2024, 8, 22)},
          {PolarDay, date(2024, 10, 23), date(2025, 2, 18)}}},
    };
    // Packs the date as yyyymmdd, which sorts correctly across the new year (20241231 < 20250101)
    // but cannot be used to count days.
    auto serial = [](const CivilDate& t) { return (t.year * 100 + t.month) * 100 + t.day; };
    for (const auto& c : cases) {
        for (int d = 0; d < 366; ++d) {
            const CivilDate day = dayOfWindow(d);
            int expected = NormalDay;
            for (const Range& r : c.ranges) {
                if (serial(r.first) <= serial(day) && serial(day) <= serial(r.last)) {
                    expected = r.status;
                }
            }
            // Days just outside a range are checked as strictly as those inside, so a boundary off
            // by one day fails.
            EXPECT_EQ(SolarDayAt(day, 0, c.lat, 0, c.mode).status, expected)
                << c.lat << " mode " << c.mode << " " << day.year << "-" << day.month << "-"
                << day.day;
        }
    }
}

} // namespace
} // namespace tesmira
