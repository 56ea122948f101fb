#include "solar_day.h"

#include "sun_position.h"

#include <cmath>

namespace tesmira {
namespace {

constexpr double kRadPerDeg = 0.017453292519943295;
constexpr double kHoursPerRad = 3.819718634205488; // 12 / pi
constexpr double kSolarPerSidereal = 0.9972695664;
constexpr double kSiderealDay = 24.0; // sidereal hours

// Zenith distance (degrees) of the event for the horizon mode; r is the distance in AU.
double zenithDistance(int mode, double r) {
    if (mode != UpperLimb) {
        return 90.0;
    }
    return 90.0 + 0.575 + (961.18 / r) / 3600.0 - (8.794 / r) / 3600.0;
}

struct SunPlace {
    double rightAscensionHours;
    double declinationRad;
};

SunPlace sunAt(double x) {
    const Equatorial eq = EclipticToEquatorial(SunLongitude(x), 0, MeanObliquity(x));
    return {eq.rightAscension / 15.0, eq.declination * kRadPerDeg};
}

// Cosine of the hour angle at which the Sun reaches zenith distance z (degrees).
double hourAngleCosine(double z, double latRad, double decRad) {
    return (std::cos(z * kRadPerDeg) - std::sin(latRad) * std::sin(decRad)) /
           (std::cos(latRad) * std::cos(decRad));
}

// Hours of UT after 0 h UT at which local sidereal time equals `siderealTarget`, choosing the
// sidereal day whose result lies nearest `nearUt`.
double utWhenSidereal(double siderealTarget, double s0, double nearUt) {
    const double base = (siderealTarget - s0) * kSolarPerSidereal;
    const double day = kSiderealDay * kSolarPerSidereal;
    return base + std::round((nearUt - base) / day) * day;
}

} // namespace

RiseSet SunRiseSet(const std::tm& calendar, double utcOffset, double latitude, double longitude,
                   int horizonMode) {
    std::tm t = calendar;
    t.tm_hour = 12 - static_cast<int>(std::trunc(utcOffset));
    t.tm_min = 0;
    t.tm_sec = 0;
    const double xNoon = DaysFromJ2000(t);
    t.tm_hour = 0;
    const double x0 = DaysFromJ2000(t);

    const double z = zenithDistance(horizonMode, SunDistance(xNoon));
    const double latRad = latitude * kRadPerDeg;
    const SunPlace noonSun = sunAt(xNoon);

    // Local sidereal time at 0 h UT, hours.
    double s0 = SiderealTime(x0) * 15.0 + longitude;
    if (s0 < 0) {
        s0 += 360.0;
    }
    s0 = std::fmod(s0, 360.0) / 15.0;

    const double c = hourAngleCosine(z, latRad, noonSun.declinationRad);
    if (c > 1) {
        return {PolarNight};
    }
    if (c < -1) {
        return {PolarDay};
    }

    // The Sun's hour angle grows by 24 h in a solar day: the half-arc is solar hours.
    const double localNoonUt = 12.0 - utcOffset;
    const double transitUt = utWhenSidereal(noonSun.rightAscensionHours, s0, localNoonUt);
    const double halfArc = std::acos(c) * kHoursPerRad;

    auto event = [&](double sign) {
        const double estimate = transitUt + sign * halfArc;
        const SunPlace sun = sunAt(x0 + estimate / 24.0);
        const double ce = hourAngleCosine(z, latRad, sun.declinationRad);
        if (ce > 1 || ce < -1) {
            return estimate; // grazing: the Sun barely reaches the horizon; keep the estimate
        }
        const double h = std::acos(ce) * kHoursPerRad;
        return utWhenSidereal(sun.rightAscensionHours + sign * h, s0, estimate);
    };

    RiseSet result;
    result.sunrise = utcOffset + event(-1);
    result.sunset = utcOffset + event(+1);
    if (result.sunrise < 0) {
        result.sunrise += 24.0;
    }
    if (result.sunset < 0) {
        result.sunset += 24.0;
    }
    return result;
}

SolarDay SolarDayAt(const std::tm& calendar, double utcOffset, double latitude, double longitude,
                    int horizonMode) {
    RiseSet r = SunRiseSet(calendar, utcOffset, latitude, longitude, horizonMode);
    const int status = r.status;
    if (status != NormalDay) {
        r = SunRiseSet(calendar, utcOffset, latitude > 0 ? 30.0 : -30.0, longitude, horizonMode);
    }
    // SunRiseSet never returns a negative hour, so the fractions are never negative either.
    return SolarDay{status, r.sunrise / 24.0, r.sunset / 24.0};
}

SolarDay ComputeSolarDay(const std::tm& calendar, double utcOffsetHours, int shirota, int dolgota,
                         int vosxodCalcNo) {
    return SolarDayAt(calendar, utcOffsetHours, shirota / 60.0, dolgota / 60.0, vosxodCalcNo);
}

} // namespace tesmira
