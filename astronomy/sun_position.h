// The Sun's geocentric position from an analytical theory of the Sun: elliptic motion with
// secularly varying coefficients, perturbations by Venus, Mars, Jupiter and Saturn, one
// long-period Venus term and four lunar terms (accuracy of a few arcseconds over 1900-2100).
// Obliquity: IAU 1976. Sidereal time: IAU 1982 Greenwich mean sidereal time.
// Every function is pure; angles are degrees unless a name says otherwise.
#pragma once

#include "base/date_time.h"

namespace tesmira {

// Days from J2000.0 (Julian date - 2451545.0) of a date and time read as UT, to the second (the
// hour may lie outside 0..23 and counts on into the days around). Julian calendar up to
// 1582-10-04, Gregorian after. 2000-01-01 12:00:00 gives 0.
double DaysFromJ2000(const DateTime& ut);

// Mean obliquity of the ecliptic (IAU 1976) at x days from J2000, degrees in [0, 360).
double MeanObliquity(double x);

// Geometric ecliptic longitude of the Sun at x days from J2000, degrees in [0, 360).
double SunLongitude(double x);

// Sun-Earth distance at x days from J2000, astronomical units.
double SunDistance(double x);

// Greenwich mean sidereal time (IAU 1982) at x days from J2000 (UT), hours in [0, 24).
double SiderealTime(double x);

struct Equatorial {
    double rightAscension; // degrees in [0, 360)
    double declination;    // degrees in [0, 360): a southern declination comes back as 360 + d
};

// Ecliptic longitude and latitude (degrees) to equatorial coordinates, for the obliquity
// epsilon (degrees). Standard rotation about the equinox direction.
Equatorial EclipticToEquatorial(double lambda, double beta, double epsilon);

} // namespace tesmira
