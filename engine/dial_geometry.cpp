/*
 * Turns times of day, held as fractions of a day, into places and rotations on the clock's dial. A
 * fraction becomes an angle in DialAngle, then a point on a circle, and last the top-left corner
 * of the picture to be drawn there. The sky band is worked out apart from this, from the length of
 * the night.
 */
#include "dial_geometry.h"

#include "base/date_time.h"

#include <cmath>
#include <numbers>

namespace tesmira {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180;
constexpr double kHalfMinute = 1.0 / 2880;

constexpr std::uint32_t kDayCream = 0xFFFFF0C8;
constexpr std::uint32_t kHorizonOrange = 0xFFF46521;
constexpr std::uint32_t kNightBlue = 0xFF464671;

PointF centredOn(PointF p, SizeF size) {
    return {p.x - size.width / 2, p.y - size.height / 2};
}

PointF standingOn(PointF p, SizeF size) {
    return {p.x - size.width / 2, p.y - size.height};
}

} // namespace

double DialAngle(double f) {
    // Time runs clockwise with midnight at the bottom: 0 gives 270 degrees, 0.25 gives 180 (left),
    // 0.5 gives 90 (top) and 0.75 gives 0 (right).
    return (1 - f) * 360 - 90;
}

PointF PointAtAngle(double angleDegrees, PointF centre, double r) {
    const double a = angleDegrees * kRadPerDeg;
    // The sine is subtracted because y grows downwards on the screen while angles grow
    // counter-clockwise.
    return {centre.x + r * std::cos(a), centre.y - r * std::sin(a)};
}

PointF DialPoint(double f, PointF centre, double r) {
    return PointAtAngle(DialAngle(f), centre, r);
}

SunMarksVisibility SunMarksVisible(int status) {
    return {status >= 0, status >= 0 || status == PolarDay, status >= 0 || status == PolarNight};
}

SunMarkPlaces PlaceSunMarks(const SolarDay& day, const DialFrame& frame,
                            const SunMarkSizes& sizes) {
    const PointF c = frame.centre();
    const double r = frame.markRadius();
    // Noon is halfway between sunrise and sunset, not at 12:00: sunrise at 0.2 (198 degrees) and
    // sunset at 0.7 (18) give 108, the angle of 0.45. Midnight lies opposite.
    const double noonAngle = (DialAngle(day.sunrise) + DialAngle(day.sunset)) / 2;
    return {
        standingOn(DialPoint(day.sunrise, c, r), sizes.sunrise),
        standingOn(DialPoint(day.sunset, c, r), sizes.sunset),
        centredOn(PointAtAngle(noonAngle, c, r), sizes.noon),
        centredOn(PointAtAngle(noonAngle + 180, c, r), sizes.midnight),
    };
}

std::string SunTimeLabel(double f) {
    // FormatHourMinute drops the seconds, so adding half a minute first rounds to the nearest
    // minute: 06:29:40 becomes 06:30:10 and shows 06:30.
    return FormatHourMinute(f + kHalfMinute);
}

double HourHandRotation(double timeOfDay) {
    return timeOfDay * 360 + 180;
}

double MinuteHandRotation(int minute, int second) {
    // The hand creeps with the seconds: 30 minutes 30 seconds gives 183 degrees.
    return (minute / 60.0 + second / 3600.0) * 360;
}

PointF PlaceHourDot(double timeOfDay, const DialFrame& frame, SizeF dotSize) {
    return centredOn(DialPoint(timeOfDay, frame.centre(), frame.hourDotRadius()), dotSize);
}

double SkyChordHeight(double ringRadius, double sunrise, double sunset) {
    const double night = 1 - (sunset - sunrise);
    // The height of the circle segment that the night's arc cuts off; half that arc is pi x night.
    // A night of 0.5 gives the full radius, one of 0.25 about 0.29 of it.
    return ringRadius * (1 - std::cos(std::numbers::pi * night));
}

SkyBand SkyBandFills(const SolarDay& day, double width, double height, double ringRadius) {
    SkyBand band;
    if (day.status == PolarNight) {
        band.count = 1;
        band.fills[0] = {{0, 0, width, height}, kNightBlue, 0, kNightBlue, 1};
    } else if (day.status == PolarDay) {
        band.count = 1;
        band.fills[0] = {{0, 0, width, height}, kDayCream, 0, kDayCream, 1};
    } else {
        const double h = SkyChordHeight(ringRadius, day.sunrise, day.sunset);
        band.count = 2;
        band.fills[0] = {{0, height - h, width, height}, kHorizonOrange, 0, kNightBlue, 0.4};
        // The upper fill reaches one unit into the lower one, so no gap opens between them. With
        // height 200 and h 100, they cover 0 to 101 and 100 to 200.
        band.fills[1] = {{0, 0, width, height - h + 1}, kDayCream, 0.6, kHorizonOrange, 1};
    }
    return band;
}

} // namespace tesmira
