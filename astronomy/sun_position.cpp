/*
 * Computes the Sun's longitude and distance by summing one trigonometric series, and supplies the
 * time scale, obliquity, sidereal time and rotation that turn them into a place in the sky.
 * DaysFromJ2000 produces the day count x that the other time-dependent functions take.
 * SunLongitude and SunDistance each run evaluateSeries in full and use one part of its result, so
 * a caller that needs many instants does better to interpolate. No state is kept between calls.
 */
#include "sun_position.h"

#include <array>
#include <cmath>

namespace tesmira {
namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kDegPerRad = 57.29577951308232;

// x mod m into [0, m): remainder with the sign of the dividend, then m added if negative.
double reduce(double x, double m) {
    double r = std::fmod(x, m);
    return r < 0 ? r + m : r;
}

// A mean element: c0 + c1 T + c2 T^2 + c3 T^3 arcseconds, as degrees in [0, 360).
double element(double T, double c0, double c1, double c2, double c3) {
    return reduce((c0 + T * (c1 + T * (c2 + T * c3))) / 3600.0, 360.0);
}

// One periodic term: the integers multiply the mean anomalies of the Earth, Venus, Mars, Jupiter
// and Saturn, and the sine and cosine of the summed angle are weighted separately for longitude
// and for log distance.
struct Term {
    int kE, kV, kMa, kJ, kS;
    double sinLon, cosLon;   // 1e-6 radian
    double sinLogR, cosLogR; // 1e-9
};

// Rows 0..3 carry T1-dependent coefficients; they are filled per call.
constexpr std::array<Term, 49> kTerms{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},          {1, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 0, 0, 0, 0, 0, 0, 0, 0},          {3, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 85},         {1, -1, 0, 0, 0, -20, 11, -1146, -2062},
    {1, -2, 0, 0, 0, 0, 0, 136, 84},      {2, -2, 0, 0, 0, 14, -23, 5822, 3593},
    {3, -2, 0, 0, 0, -8, 9, -632, -596},  {3, -3, 0, 0, 0, 0, -3, 1044, 0},
    {4, -3, 0, 0, 0, -2, 7, -1448, -381}, {5, -3, 0, 0, 0, -3, 4, 148, 126},
    {4, -4, 0, 0, 0, 0, -1, 337, -166},   {5, -4, 0, 0, 0, 0, 0, 189, 0},
    {6, -4, 0, 0, 0, 0, 1, -91, 0},       {5, -5, 0, 0, 0, 0, 0, 93, -134},
    {6, -6, 0, 0, 0, 0, 0, 0, -80},       {7, -5, 0, 0, 0, 0, 0, 136, 0},
    {8, -5, 0, 0, 0, 0, 1, 0, 0},         {1, 0, -1, 0, 0, 1, -1, -119, -92},
    {2, 0, -2, 0, 0, 3, 10, 1976, -573},  {1, 0, -2, 0, 0, 3, -8, 137, 0},
    {2, 0, -3, 0, 0, 1, 2, 201, -77},     {2, 0, -4, 0, 0, 1, 3, -96, 0},
    {3, 0, -4, 0, 0, -2, 0, -125, 461},   {3, 0, -5, 0, 0, -1, 0, 0, 87},
    {3, 0, -3, 0, 0, 0, 0, 0, -154},      {4, 0, -3, 0, 0, 0, 0, -94, -102},
    {4, 0, -5, 0, 0, 0, 0, 0, 87},        {0, 0, 0, 1, 0, -13, -1, -89, 227},
    {1, 0, 0, -3, 0, -1, 0, 0, 172},      {1, 0, 0, -2, 0, -7, -3, -486, 1376},
    {1, 0, 0, -1, 0, 0, -35, -7067, 0},   {1, 0, 0, 1, 0, 0, 0, 0, 79},
    {2, 0, 0, -4, 0, 0, 0, 0, 110},       {2, 0, 0, -3, 0, -3, 0, 104, 796},
    {2, 0, 0, -2, 0, -13, 0, 203, 4021},  {2, 0, 0, -1, 0, 0, -1, -193, -78},
    {3, 0, 0, -4, 0, 0, 0, -73, 0},       {3, 0, 0, -3, 0, 0, -1, -278, 0},
    {3, 0, 0, -2, 0, 0, 0, 0, 102},       {0, 0, 0, 0, 1, -2, 0, 0, 0},
    {1, 0, 0, 0, -2, 0, 0, 0, -103},      {1, 0, 0, 0, -1, -2, 0, -79, 422},
    {2, 0, 0, 0, -2, 0, 0, 0, -152},      {0, 0, 0, 0, 1, 0, 0, 0, 91},
    {1, 0, 0, 0, -2, 25, 18, 0, 0},       {1, 0, 0, 0, -1, 0, 0, 0, -91},
    {2, 0, 0, 0, -2, 0, -1, 0, 0},
}};

struct LunarTerm {
    int kl, klp, kF, kD;
    double sinLon;  // 1e-6 radian
    double cosLogR; // 1e-9
};

constexpr std::array<LunarTerm, 4> kLunar{{
    {0, 0, 0, 1, 31, 13360},
    {1, 0, 0, 1, 1, 0},
    {1, 0, 0, -1, 2, -1330},
    {0, 1, 0, -1, -1, 0},
}};

// Sums of the series at x: longitude perturbation (radians) and log10 of the distance.
struct SeriesSums {
    double longitude = 0;
    double logDistance = 0;
    double meanLongitude = 0; // L0, degrees
};

SeriesSums evaluateSeries(double x) {
    const double T = x / 36525.0;
    // T counts centuries from J2000 and T1 from one century earlier, so T1 is 1 when T is 0. The
    // mean elements take T, the varying amplitudes T1; swapping them shifts the result.
    const double T1 = (x + 36525.0) / 36525.0;

    const double l = element(T, 485866.733, 1717915922.633, 31.31, 0.064);
    const double lp = element(T, 1287099.804, 129596581.224, -0.577, -0.012);
    const double F = element(T, 335778.877, 1739527263.137, -13.257, 0.011);
    const double D = element(T, 1072261.307, 1602961601.328, -6.891, 0.019);
    const double LV = element(T, 655127.283, 210669166.909, 1.1182, 0.0001);
    const double pV = element(T, 473629.346, 5047.994, -3.8618, -0.0189);
    const double LMa = element(T, 1279559.789, 68910107.309, 1.1195, 0.0001);
    const double pMa = element(T, 1209816.842, 6627.759, 0.4864, 0.001);
    const double LJ = element(T, 123665.342, 10930690.04, 0.8055, 0.0001);
    const double pJ = element(T, 51592.713, 5805.497, 3.7132, -0.0159);
    const double LS = element(T, 180278.897, 4404639.651, 1.8703, 0);
    const double pS = element(T, 335004.434, 7069.538, 3.015, 0.0181);
    const double L0 = element(T, 1009667.85, 129602771.27, 1.089, 0);

    // The element lp already is an anomaly. For the planets it is the mean longitude minus the
    // longitude of perihelion.
    const double ME = lp * kRadPerDeg;
    const double MV = (LV - pV) * kRadPerDeg;
    const double MMa = (LMa - pMa) * kRadPerDeg;
    const double MJ = (LJ - pJ) * kRadPerDeg;
    const double MS = (LS - pS) * kRadPerDeg;

    // The shared table is constant, so the time-dependent amplitudes go into a local copy. At T1 =
    // 1 the main longitude term is 33502 - 83.58 - 0.25 = 33418.17 millionths of a radian, about
    // 1.915 degrees.
    std::array<Term, 49> terms = kTerms;
    // Row 0 has no multipliers, so its angle is 0 and its cosine 1: this is the constant part of
    // the log distance.
    terms[0].cosLogR = 30570 - 150 * T1;
    terms[1].sinLon = 33502 - 83.58 * T1 - 0.25 * T1 * T1;
    terms[1].cosLogR = -7274120 + 18140 * T1 + 5 * T1 * T1;
    terms[2].sinLon = 351 - 1.75 * T1;
    terms[2].cosLogR = -91380 + 460 * T1;
    terms[3].sinLon = 5;
    terms[3].cosLogR = -1450 + 10 * T1;

    double lon = 0;
    double logR = 0;
    for (const Term& t : terms) {
        const double a = t.kE * ME + t.kV * MV + t.kMa * MMa + t.kJ * MJ + t.kS * MS;
        const double s = std::sin(a);
        const double c = std::cos(a);
        lon += t.sinLon * s + t.cosLon * c;
        logR += t.sinLogR * s + t.cosLogR * c;
    }

    // This term has a phase of its own and a drift with T1, which the integer multipliers of the
    // table can't express. The constants are radians, like the anomalies.
    const double g = 13 * ME - 8 * MV + 3.8990655 + 0.0785398 * T1;
    lon += 6 * std::cos(g) + 7 * std::sin(g);

    const double lr = l * kRadPerDeg, lpr = lp * kRadPerDeg, Fr = F * kRadPerDeg,
                 Dr = D * kRadPerDeg;
    for (const LunarTerm& t : kLunar) {
        const double b = t.kl * lr + t.klp * lpr + t.kF * Fr + t.kD * Dr;
        lon += t.sinLon * std::sin(b);
        logR += t.cosLogR * std::cos(b);
    }

    // The sums return to radians and log10 units here, while L0 stays in degrees; SunLongitude
    // converts before adding them.
    return {lon * 1e-6, logR * 1e-9, L0};
}

} // namespace

double DaysFromJ2000(const DateTime& ut) {
    // Months counted from March of year -4800 (Fliegel-Van Flandern style day number).
    const double a = (ut.year - 1900) * 12.0 + (ut.month - 1) + 80398.0;
    // The inner bracket is the month within a year that starts in March, so January is 10. For
    // January 2000, a is 81598 and b is 2481941.
    const double b = std::floor((2 * (a - 12 * std::floor(a / 12)) + 7 + 365 * a) / 12);
    double d = b + ut.day + std::floor(a / 48) - 32083;
    if (d > 2299171) {
        // Replaces the Julian leap years by the Gregorian ones. For 1 January 2000 the Julian
        // count is 2451558 and the correction 16 - 67 + 38 = -13, which gives 2451545.
        d += std::floor(a / 4800) - std::floor(a / 1200) + 38;
    }
    // A Julian day begins at noon, hence the half day taken off: 2000-01-01 gives -0.5 at 0 h and
    // 0 at 12 h.
    return d - 2451545 + ut.hour / 24.0 + ut.minute / 1440.0 + ut.second / 86400.0 - 0.5;
}

double MeanObliquity(double x) {
    return element(x / 36525.0, 84381.448, -46.815, -0.00059, 0.001813);
}

double SunLongitude(double x) {
    const SeriesSums s = evaluateSeries(x);
    return reduce(s.meanLongitude + s.longitude * kDegPerRad, 360.0);
}

double SunDistance(double x) {
    return std::pow(10.0, evaluateSeries(x).logDistance);
}

double SiderealTime(double x) {
    // The polynomial holds for 0 h UT, where x ends in .5. So x is split into such an instant b
    // and the remainder c in days, with b + c equal to x in both branches: 0.75 gives 0.5 and
    // 0.25, 0.25 gives -0.5 and 0.75.
    const double n = std::trunc(x);
    const double f = x - n;
    double b, c;
    if (f >= 0.5) {
        c = f - 0.5;
        b = n + 0.5;
    } else {
        c = f + 0.5;
        b = n - 0.5;
    }
    const double T0 = b / 36525.0;
    const double s =
        24110.54841 + 8640184.812866 * T0 + 0.093104 * T0 * T0 - 0.0000062 * T0 * T0 * T0;
    // The polynomial is in seconds of time. The remainder is scaled because sidereal time gains on
    // UT by about 0.27 percent.
    return reduce(s / 3600.0 + 24.0 * c * 1.0027379093, 24.0);
}

Equatorial EclipticToEquatorial(double lambda, double beta, double epsilon) {
    const double l = lambda * kRadPerDeg, b = beta * kRadPerDeg, e = epsilon * kRadPerDeg;
    const double sinDec = std::cos(e) * std::sin(b) + std::sin(e) * std::cos(b) * std::sin(l);
    // This is the arcsine, signed; the final reduce turns -23.4 into 336.6, which a caller must
    // undo before interpolating or comparing declinations.
    const double dec = 90.0 - std::acos(sinDec) * kDegPerRad;
    // The arguments of atan2 are swapped and the result is taken from 90, which gives the right
    // ascension in its proper quadrant: longitude 0 gives 90 - 90 = 0.
    const double ra =
        90.0 - std::atan2(std::cos(b) * std::cos(l),
                          std::cos(e) * std::cos(b) * std::sin(l) - std::sin(e) * std::sin(b)) *
                   kDegPerRad;
    return {reduce(ra, 360.0), reduce(dec, 360.0)};
}

} // namespace tesmira
