// Where the tick puts things on the dial: points of times on circles, the sun and moon marks,
// the hands, the hour dot and the sky band of the ring. The window only places and draws.
#pragma once

#include "astronomy/solar_day.h"

#include <array>
#include <cstdint>
#include <string>

namespace tesmira {

struct PointF {
    double x = 0;
    double y = 0;
};

struct SizeF {
    double width = 0;
    double height = 0;
};

struct RectF {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const RectF&) const = default;
};

// Angle of a time of day f on the dial: (1 - f) x 360 - 90 degrees, counter-clockwise from the
// 3 o'clock direction with y up. Midnight is at the bottom, noon at the top.
double DialAngle(double f);

// Point at `angleDegrees` (counter-clockwise, y up) on a circle of radius r around centre, in
// screen coordinates (y down).
PointF PointAtAngle(double angleDegrees, PointF centre, double r);
// Point of time of day f on that circle.
PointF DialPoint(double f, PointF centre, double r);

// Which sun controls a day status shows.
struct SunMarksVisibility {
    bool riseAndSet = false; // sunrise and sunset marks, icons and time labels
    bool noon = false;
    bool midnight = false;
};
SunMarksVisibility SunMarksVisible(int status);

// The ring and the dial picture, in the dial picture's own coordinates.
struct DialFrame {
    SizeF dial;            // size of the dial picture
    double ringWidth = 0;  // width of the ring circle
    double ringStroke = 0; // stroke thickness of the ring
    PointF centre() const { return {dial.width / 2, dial.height / 2}; }
    // Middle line of the ring, where the marks sit.
    double markRadius() const { return ringWidth / 2 - ringStroke / 2; }
    // Where the hour dot runs.
    double hourDotRadius() const { return ringWidth / 2 - 1.5 * ringStroke + 0.5; }
};

// Top-left corners of the four marks for their sizes. The sunrise and sunset marks stand with
// their bottom edge centred on their point; noon and midnight are centred on theirs (noon
// halfway between the angles of sunrise and sunset, midnight opposite).
struct SunMarkPlaces {
    PointF sunrise;
    PointF sunset;
    PointF noon;
    PointF midnight;
};
struct SunMarkSizes {
    SizeF sunrise;
    SizeF sunset;
    SizeF noon;
    SizeF midnight;
};
SunMarkPlaces PlaceSunMarks(const SolarDay& day, const DialFrame& frame, const SunMarkSizes& sizes);

// Sunrise or sunset label text: the time plus half a minute as "hh:mm", so the minute is rounded.
std::string SunTimeLabel(double f);

// Clockwise rotations in degrees. Hour hand: t x 360 + 180 (midnight points down). Minute hand:
// (minute / 60 + second / 3600) x 360.
double HourHandRotation(double timeOfDay);
double MinuteHandRotation(int minute, int second);

// Top-left corner of the hour dot of the given size, centred on the point of time t.
PointF PlaceHourDot(double timeOfDay, const DialFrame& frame, SizeF dotSize);

// The sky band painted into the ring bitmap: one or two rectangles, each filled with a
// top-to-bottom linear gradient of two colour points, drawn in order.
struct GradientFill {
    RectF rect;
    std::uint32_t colour0 = 0; // #AARRGGBB at offset0 (0 = top of the rectangle)
    double offset0 = 0;
    std::uint32_t colour1 = 0; // at offset1 (1 = bottom)
    double offset1 = 1;
    bool operator==(const GradientFill&) const = default;
};
struct SkyBand {
    int count = 0;
    std::array<GradientFill, 2> fills{};
    bool operator==(const SkyBand&) const = default;
};

// Height above the ring's bottom of the chord joining the sunrise and sunset points:
// R x (1 - cos(pi x N)), N = 1 - (sunset - sunrise), the night's share of the day.
double SkyChordHeight(double ringRadius, double sunrise, double sunset);

// The fills for a bitmap of width x height pixels and ring radius R: night below the chord and
// day above it on a normal day (the day rectangle overlaps the night one by a pixel), plain
// night blue in polar night, plain cream in polar day.
SkyBand SkyBandFills(const SolarDay& day, double width, double height, double ringRadius);

} // namespace tesmira
