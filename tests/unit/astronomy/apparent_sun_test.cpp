#include "astronomy/apparent_sun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tesmira {
namespace {

TEST(ApparentSun, NutationOfTheWorkedExample) {
    // 1987 April 10, 0 h TT: -3.788" and +9.443" by the full series.
    const Nutation n = NutationAt(-4649.5);
    EXPECT_NEAR(n.longitude * 3600, -3.788, 0.5);
    EXPECT_NEAR(n.obliquity * 3600, 9.443, 0.1);
}

TEST(ApparentSun, PlaceAndSiderealTimeAgreeWithPyEphem) {
    // PyEphem 4.1.4: the Sun's apparent geocentric place of date at x read as TT, and the
    // apparent sidereal time at x read as UT. The geometric place is off by 18" to 30" in right
    // ascension and 5" to 10" in declination; the mean sidereal time by up to 0.27 s.
    struct Case {
        double x;
        double rightAscension, declination; // degrees
        double siderealTime;                // hours
    };
    const Case cases[] = {
        {8845, 0.336981, 0.146218, 23.9006986},     // 2024-03-20 12:00
        {8938, 90.655402, 23.436848, 6.0117275},    // 2024-06-21 12:00
        {9031, 179.972108, 0.012256, 12.1227612},   // 2024-09-22 12:00
        {9121, 270.122111, -23.438349, 18.0366774}, // 2024-12-21 12:00
        {-4649.5, 18.091186, 7.669351, 13.1794820}, // 1987-04-10 00:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        const Equatorial eq = ApparentSun(c.x, SunDistance(c.x));
        const double declination = eq.declination > 180 ? eq.declination - 360 : eq.declination;
        EXPECT_NEAR(eq.rightAscension * 3600, c.rightAscension * 3600, 6);
        EXPECT_NEAR(declination * 3600, c.declination * 3600, 3);
        EXPECT_NEAR(ApparentSiderealTime(c.x) * 3600, c.siderealTime * 3600, 0.02);
    }
}

} // namespace
} // namespace tesmira
