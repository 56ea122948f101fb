/*
 * Corrects the Sun's geometric longitude for nutation and aberration, then rotates it with the
 * nutated obliquity. Sidereal time takes its correction from the same NutationAt, so an hour angle
 * formed from both results refers to one equinox.
 */
#include "apparent_sun.h"

#include <cmath>

namespace tesmira {
namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kAberration = 20.4898 / 3600.0; // degrees at 1 AU

} // namespace

Nutation NutationAt(double x) {
    const double t = x / 36525.0;
    const double node = (125.04452 - 1934.136261 * t) * kRadPerDeg;  // the Moon's ascending node
    const double sun = 2 * (280.4665 + 36000.7698 * t) * kRadPerDeg; // twice the mean longitudes
    const double moon = 2 * (218.3165 + 481267.8813 * t) * kRadPerDeg;
    return {(-17.20 * std::sin(node) - 1.32 * std::sin(sun) - 0.23 * std::sin(moon) +
             0.21 * std::sin(2 * node)) /
                3600.0,
            (9.20 * std::cos(node) + 0.57 * std::cos(sun) + 0.10 * std::cos(moon) -
             0.09 * std::cos(2 * node)) /
                3600.0};
}

Equatorial ApparentSun(double x, double distance) {
    const Nutation n = NutationAt(x);
    const double longitude = SunLongitude(x) + n.longitude - kAberration / distance;
    return EclipticToEquatorial(longitude, 0, MeanObliquity(x) + n.obliquity);
}

double ApparentSiderealTime(double x) {
    const Nutation n = NutationAt(x);
    // Nutation runs along the ecliptic; the cosine projects it onto the equator, and 15 degrees
    // make one hour.
    const double equinoxes = n.longitude * std::cos((MeanObliquity(x) + n.obliquity) * kRadPerDeg);
    const double s = std::fmod(SiderealTime(x) + equinoxes / 15.0, 24.0);
    // The correction can cross either end of the day: 0.0001 h less 0.0003 h becomes 23.9998 h.
    return s < 0 ? s + 24.0 : s;
}

} // namespace tesmira
