/*
 * Checks the quantities behind the Sun's place: the day count from J2000, longitude, distance,
 * obliquity, sidereal time and the turn from ecliptic to equatorial coordinates. The ephemeris
 * functions take days from J2000, which is a noon, so midnights end in .5. Angles are in degrees,
 * sidereal time in hours and distance in astronomical units.
 */
#include "astronomy/sun_position.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tesmira {
namespace {

DateTime civil(int y, int mon, int d, int h = 0, int mi = 0, int s = 0) {
    return {y, mon, d, h, mi, s};
}

TEST(DaysFromJ2000, CivilDatesOnBothCalendars) {
    EXPECT_DOUBLE_EQ(DaysFromJ2000(civil(2000, 1, 1, 12)), 0.0);
    EXPECT_DOUBLE_EQ(DaysFromJ2000(civil(2013, 12, 24)), 5105.5);
    EXPECT_DOUBLE_EQ(DaysFromJ2000(civil(2024, 6, 21, 12)), 8938.0);
    // Gregorian leap rules: 1900 is not a leap year, 2000 is.
    EXPECT_DOUBLE_EQ(DaysFromJ2000(civil(1900, 3, 1)) - DaysFromJ2000(civil(1900, 2, 28)), 1.0);
    EXPECT_DOUBLE_EQ(DaysFromJ2000(civil(2000, 3, 1)) - DaysFromJ2000(civil(2000, 2, 28)), 2.0);
    EXPECT_DOUBLE_EQ(DaysFromJ2000(civil(2024, 3, 1)) - DaysFromJ2000(civil(2024, 2, 28)), 2.0);
}

TEST(Ephemeris, WorkedValues) {
    // Each tolerance is half a unit in the last digit of the value beside it.
    EXPECT_NEAR(SunLongitude(0), 280.3781, 0.00005);
    EXPECT_NEAR(SunDistance(0), 0.98333, 0.000005);
    EXPECT_NEAR(MeanObliquity(0), 23.4392911, 0.00000005);
    EXPECT_NEAR(SiderealTime(-0.5), 6.66452, 0.000005);
    EXPECT_NEAR(SunLongitude(8938), 90.6090, 0.00005);
    EXPECT_NEAR(SunDistance(8938), 1.01624, 0.000005);
}

TEST(Ephemeris, RangesOverCenturies) {
    // A century either way; the step is no whole number of days, so the samples move through the
    // hours as well as the seasons.
    for (double x = -36525; x <= 36525; x += 97.3) {
        const double lambda = SunLongitude(x);
        EXPECT_GE(lambda, 0);
        EXPECT_LT(lambda, 360);
        const double theta = SiderealTime(x);
        EXPECT_GE(theta, 0);
        EXPECT_LT(theta, 24);
        const double r = SunDistance(x);
        EXPECT_GT(r, 0.983);
        EXPECT_LT(r, 1.017);
    }
}

TEST(SiderealTime, FollowsTheAlmanacAndTheSiderealRate) {
    // 2013-12-24 0 h UT: the almanac's 6 h 39 m 52.2707 s of 2000-01-01 0 h UT plus 5106 days of
    // 3 min 56.5554 s.
    EXPECT_NEAR(SiderealTime(5105.5), 6.178883, 0.00001);
    // One solar day later sidereal time has gained about 3 min 56 s, six solar hours later six
    // sidereal hours and a minute.
    EXPECT_NEAR(SiderealTime(5106.5) - SiderealTime(5105.5), 0.065710, 0.00001);
    // A plain difference works because sidereal time does not pass 24 h in between: 6.1789 grows
    // to about 12.1953.
    EXPECT_NEAR(SiderealTime(5105.75) - SiderealTime(5105.5), 6 * 1.00273790935, 0.00001);
}

TEST(EclipticToEquatorial, WinterSolsticePointAndEquinox) {
    const double eps = 23.4392911;
    const Equatorial solstice = EclipticToEquatorial(270, 0, eps);
    // Declination comes back in the range 0 to 360, so 23.44 degrees south reads 336.56.
    EXPECT_NEAR(solstice.declination, 360 - eps, 1e-9);
    EXPECT_NEAR(solstice.rightAscension, 270, 1e-9);
    const Equatorial summer = EclipticToEquatorial(90, 0, eps);
    EXPECT_NEAR(summer.declination, eps, 1e-9);
    EXPECT_NEAR(summer.rightAscension, 90, 1e-9);
    const Equatorial equinox = EclipticToEquatorial(0, 0, eps);
    // The comparison does not wrap: a result just below 360 would fail.
    EXPECT_NEAR(equinox.declination, 0, 1e-9);
    EXPECT_NEAR(equinox.rightAscension, 0, 1e-9);
}

} // namespace
} // namespace tesmira
