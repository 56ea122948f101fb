#include "solar_day.h"

#include "apparent_sun.h"

#include <algorithm>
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

// The Sun's apparent place at x; distance in AU (for the aberration).
SunPlace sunAt(double x, double distance) {
    const Equatorial eq = ApparentSun(x, distance);
    // A southern declination comes as 360 + d; signed, it interpolates across the equator.
    const double declination = eq.declination > 180 ? eq.declination - 360 : eq.declination;
    return {eq.rightAscension / 15.0, declination * kRadPerDeg};
}

// The Sun's place through one solar day, as a parabola through the ephemeris at three instants
// 12 hours apart: the iterations below then cost no further series. Over a day the Sun's motion
// is that smooth to far below an arcsecond.
class SunTrack {
public:
    SunTrack(double x0, double centreUt, double distance) : centreUt_(centreUt) {
        for (int i = 0; i < 3; ++i) {
            const SunPlace p = sunAt(x0 + (centreUt + (i - 1) * kHalfDay) / 24.0, distance);
            ra_[i] = p.rightAscensionHours;
            dec_[i] = p.declinationRad;
        }
        // Right ascension passes 24 h once a year; keep the three samples continuous.
        for (int i : {0, 2}) {
            ra_[i] += 24.0 * std::round((ra_[1] - ra_[i]) / 24.0);
        }
    }

    // The place at ut hours of UT after 0 h UT of the date.
    SunPlace at(double ut) const {
        const double u = (ut - centreUt_) / kHalfDay;
        return {parabola(ra_, u), parabola(dec_, u)};
    }

private:
    static constexpr double kHalfDay = 12.0;

    static double parabola(const double (&f)[3], double u) {
        return f[1] + u * (f[2] - f[0]) / 2 + u * u * (f[2] + f[0] - 2 * f[1]) / 2;
    }

    double centreUt_;
    double ra_[3];
    double dec_[3];
};

// Cosine of the hour angle at which the Sun reaches zenith distance z (degrees). Above 1 the Sun
// stays below that circle all day, below -1 above it.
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

// Repeats step(t) from `start` until the result moves by less than a second, at most
// kMaxPasses times; grazing events converge slowest.
template <typename Step> double settle(double start, Step step) {
    constexpr double kSecond = 1.0 / 3600.0;
    constexpr int kMaxPasses = 8;
    double t = start;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        const double next = step(t);
        const bool settled = std::fabs(next - t) < kSecond;
        t = next;
        if (settled) {
            break;
        }
    }
    return t;
}

} // namespace

RiseSet SunRiseSet(const CivilDate& date, double utcOffset, double latitude, double longitude,
                   int horizonMode) {
    DateTime t{date.year, date.month, date.day};
    t.hour = 12 - static_cast<int>(std::trunc(utcOffset));
    const double xNoon = DaysFromJ2000(t);
    t.hour = 0;
    const double x0 = DaysFromJ2000(t);

    const double distance = SunDistance(xNoon);
    const double z = zenithDistance(horizonMode, distance);
    const double latRad = latitude * kRadPerDeg;

    // Local sidereal time at 0 h UT, hours.
    double s0 = ApparentSiderealTime(x0) * 15.0 + longitude;
    if (s0 < 0) {
        s0 += 360.0;
    }
    s0 = std::fmod(s0, 360.0) / 15.0;

    // The day is the Sun's circuit from the lower transit before the transit nearest local noon
    // to the lower transit after it.
    const double localNoonUt = 12.0 - utcOffset;
    const double transitEstimate =
        utWhenSidereal(sunAt(xNoon, distance).rightAscensionHours, s0, localNoonUt);
    const SunTrack track(x0, transitEstimate, distance);
    // When the Sun's hour angle is `hours` (0 at the transit, 12 at the lower transit), near ut.
    auto atHourAngle = [&](double hours, double near) {
        return settle(near, [&](double ut) {
            return utWhenSidereal(track.at(ut).rightAscensionHours + hours, s0, ut);
        });
    };
    const double transitUt = atHourAngle(0, transitEstimate);
    const double halfDay = 12.0 * kSolarPerSidereal;
    const double lowerBeforeUt = atHourAngle(12, transitUt - halfDay);
    const double lowerAfterUt = atHourAngle(12, transitUt + halfDay);

    // The Sun rises and sets within the day when it is above the horizon at the transit and
    // below it at both lower transits. When it stays up through one of them, it dips below the
    // horizon for less than an hour around the other and has one event at most: that counts as
    // polar day.
    auto cosineAt = [&](double ut) {
        return hourAngleCosine(z, latRad, track.at(ut).declinationRad);
    };
    const double transitCosine = cosineAt(transitUt);
    if (transitCosine > 1) {
        return {PolarNight};
    }
    if (cosineAt(lowerBeforeUt) < -1 || cosineAt(lowerAfterUt) < -1) {
        return {PolarDay};
    }

    // Each event: the hour angle for the Sun's place at the estimate, until it settles. The
    // Sun's hour angle grows by 24 h in a solar day, so the first estimate takes the half-arc as
    // solar hours.
    auto event = [&](double sign) {
        const double halfArc = std::acos(std::max(transitCosine, -1.0)) * kHoursPerRad;
        return settle(transitUt + sign * halfArc, [&](double ut) {
            const SunPlace sun = track.at(ut);
            // Next to a lower transit the Sun's place at an estimate may not reach the horizon:
            // the estimate then goes to the lower transit, and the next pass comes back.
            const double c = std::clamp(hourAngleCosine(z, latRad, sun.declinationRad), -1.0, 1.0);
            return utWhenSidereal(sun.rightAscensionHours + sign * std::acos(c) * kHoursPerRad, s0,
                                  ut);
        });
    };

    // A sunrise before local midnight moves both events to the next day, so they stay in order.
    RiseSet result{NormalDay, utcOffset + event(-1), utcOffset + event(+1)};
    if (result.sunrise < 0) {
        result.sunrise += 24.0;
        result.sunset += 24.0;
    }
    return result;
}

SolarDay SolarDayAt(const CivilDate& date, double utcOffset, double latitude, double longitude,
                    int horizonMode) {
    RiseSet r = SunRiseSet(date, utcOffset, latitude, longitude, horizonMode);
    const int status = r.status;
    if (status != NormalDay) {
        r = SunRiseSet(date, utcOffset, latitude > 0 ? 30.0 : -30.0, longitude, horizonMode);
    }
    // SunRiseSet never returns a negative hour, so the fractions are never negative either.
    return SolarDay{status, r.sunrise / 24.0, r.sunset / 24.0};
}

SolarDay ComputeSolarDay(const CivilDate& date, double utcOffsetHours, int latitudeArcmin,
                         int longitudeArcmin, int horizonMode) {
    return SolarDayAt(date, utcOffsetHours, latitudeArcmin / 60.0, longitudeArcmin / 60.0,
                      horizonMode);
}

} // namespace tesmira
