// Where the Sun appears from the Earth's centre: the ephemeris' geometric place (mean equinox of
// date) moved by nutation and by the annual aberration, and the sidereal time of the true equinox
// that goes with it. Near the polar circles sunrise hangs on these few arcseconds.
#pragma once

#include "sun_position.h"

namespace tesmira {

// Nutation in longitude and in obliquity, degrees: the four largest terms of the IAU 1980
// series (within 0.5" and 0.1").
struct Nutation {
    double longitude;
    double obliquity;
};
Nutation NutationAt(double x);

// The Sun's apparent right ascension and declination at x days from J2000, as
// EclipticToEquatorial gives them; distance is the Sun's distance in AU (for the aberration).
Equatorial ApparentSun(double x, double distance);

// Greenwich apparent sidereal time at x days from J2000 (UT), hours in [0, 24).
double ApparentSiderealTime(double x);

} // namespace tesmira
