#include "astronomy/solar_day.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tesmira {
namespace {

std::tm date(int y, int mon, int d) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = d;
    return t;
}

// The clock shows a time with half-minute rounding: time + 30 s, then hh:mm.
std::string shown(double dayFraction) {
    const long minutes = std::lround(std::floor((dayFraction * 86400 + 30) / 60)) % 1440;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", minutes / 60, minutes % 60);
    return buf;
}

double seconds(double dayFraction) {
    return dayFraction * 86400;
}

struct WorkedCase {
    const char* name;
    std::tm day;
    double offset, lat, lon;
    int mode;
    double riseRaw, setRaw; // seconds of the local day, from the references
    const char* riseShown;
    const char* setShown;
};

TEST(SolarDay, AgreesWithPreciseReferences) {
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
        ASSERT_EQ(day.status, NormalDay);
        EXPECT_NEAR(seconds(day.sunrise), c.riseRaw, 10);
        EXPECT_NEAR(seconds(day.sunset), c.setRaw, 10);
        EXPECT_EQ(shown(day.sunrise), c.riseShown);
        EXPECT_EQ(shown(day.sunset), c.setShown);
    }
}

TEST(SolarDay, ArcMinutesAreDegreesTimesSixty) {
    const SolarDay a = ComputeSolarDay(date(2013, 12, 24), 4, 3345, 2257, UpperLimb);
    const SolarDay b = SolarDayAt(date(2013, 12, 24), 4, 55.75, 2257 / 60.0, UpperLimb);
    EXPECT_DOUBLE_EQ(a.sunrise, b.sunrise);
    EXPECT_DOUBLE_EQ(a.sunset, b.sunset);
}

TEST(SolarDay, PolarStatesCarryTheTimesOfLatitudeThirty) {
    struct PolarCase {
        std::tm day;
        double offset;
        int shirota;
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
        const SolarDay day = ComputeSolarDay(c.day, c.offset, c.shirota, tromsoLon, UpperLimb);
        EXPECT_EQ(day.status, c.status);
        const SolarDay sub = SolarDayAt(c.day, c.offset, c.substitute, tromsoLon / 60.0, UpperLimb);
        EXPECT_EQ(sub.status, NormalDay);
        EXPECT_DOUBLE_EQ(day.sunrise, sub.sunrise);
        EXPECT_DOUBLE_EQ(day.sunset, sub.sunset);
        EXPECT_NEAR(day.noon(), sub.noon(), 1e-12);
    }
}

TEST(SolarDay, EquatorNeverPolarAndSubstituteIsSouthAtZero) {
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(ComputeSolarDay(date(2024, m, 15), 0, 0, 0, UpperLimb).status, NormalDay);
    }
    // Pole-near latitude in the southern summer is polar day; shirota 0 would pick -30.
    const SolarDay south = SolarDayAt(date(2024, 12, 21), 0, -89.99, 0, UpperLimb);
    EXPECT_EQ(south.status, PolarDay);
}

TEST(SolarDay, HalfHourOffsetShiftsTheClockOnly) {
    // St. John's keeps UTC-3:30: the events are the same instants as at UTC-3, half an hour
    // earlier on the clock, although the noon instant is taken with the offset truncated.
    for (int m = 1; m <= 12; ++m) {
        const SolarDay a = SolarDayAt(date(2024, m, 10), -3.5, 47.56, -52.71, UpperLimb);
        const SolarDay b = SolarDayAt(date(2024, m, 10), -3.0, 47.56, -52.71, UpperLimb);
        EXPECT_NEAR(seconds(a.sunrise), seconds(b.sunrise) - 1800, 2);
        EXPECT_NEAR(seconds(a.sunset), seconds(b.sunset) - 1800, 2);
    }
}

TEST(SolarDay, FractionsAreNeverNegative) {
    // Far from the zone's meridian, the events can fall before local midnight or after the next.
    for (double offset : {-12.0, -6.0, 0.0, 6.0, 14.0}) {
        for (double lon : {-179.0, -90.0, 0.0, 90.0, 179.0}) {
            const SolarDay day = SolarDayAt(date(2024, 5, 1), offset, 40, lon, UpperLimb);
            EXPECT_GE(day.sunrise, 0);
            EXPECT_GE(day.sunset, 0);
            EXPECT_FALSE(std::isnan(day.sunrise) || std::isnan(day.sunset));
        }
    }
}

} // namespace
} // namespace tesmira
