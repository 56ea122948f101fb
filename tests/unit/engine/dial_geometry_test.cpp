/*
 * Checks the geometry of a 24-hour dial on which a time is a fraction of a day. Fractions become
 * angles and points on a circle, and from these come the places of the sun marks and the hour dot.
 * Hand rotations and the fills of the sky behind the dial follow the same fractions. The status of
 * the day decides which marks are shown and whether the sky has two fills or one.
 */
#include "engine/dial_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tesmira {
namespace {

constexpr double kEps = 1e-9;

TEST(DialGeometry, TimesRunClockwiseFromMidnightAtTheBottom) {
    const PointF c{166, 166.5};
    struct Case {
        double f;
        double angle;
        PointF point;
    };
    // The angle is 270 - 360 x f and is not brought back into one turn, so 1.5 gives -270. Since y
    // grows downwards, midnight at the bottom has the larger y, 166.5 + 100.
    const Case cases[] = {
        {0.0, 270, {166, 266.5}}, // midnight: bottom
        {0.25, 180, {66, 166.5}}, // 06:00: left
        {0.5, 90, {166, 66.5}},   // noon: top
        {0.75, 0, {266, 166.5}},  // 18:00: right
        {1.5, -270, {166, 66.5}}, // a day and a half: noon again
    };
    for (const Case& k : cases) {
        EXPECT_NEAR(DialAngle(k.f), k.angle, kEps) << k.f;
        const PointF p = DialPoint(k.f, c, 100);
        EXPECT_NEAR(p.x, k.point.x, kEps) << k.f;
        EXPECT_NEAR(p.y, k.point.y, kEps) << k.f;
    }
}

TEST(DialGeometry, MarkVisibilityByStatus) {
    const SunMarksVisibility normal = SunMarksVisible(NormalDay);
    EXPECT_TRUE(normal.riseAndSet && normal.noon && normal.midnight);
    const SunMarksVisibility night = SunMarksVisible(PolarNight);
    EXPECT_FALSE(night.riseAndSet || night.noon);
    EXPECT_TRUE(night.midnight);
    const SunMarksVisibility day = SunMarksVisible(PolarDay);
    EXPECT_FALSE(day.riseAndSet || day.midnight);
    EXPECT_TRUE(day.noon);
}

TEST(DialGeometry, SunMarksStandOnOrCentreOnTheRingLine) {
    // The dial picture 332 x 333 and the ring 342 wide with a 9 px stroke.
    const DialFrame frame{{332, 333}, 342, 9};
    // 342 / 2 less half the stroke, 171 - 4.5, is the middle of the ring line.
    EXPECT_DOUBLE_EQ(frame.markRadius(), 166.5);
    EXPECT_DOUBLE_EQ(frame.hourDotRadius(), 158);
    const SunMarkSizes sizes{{34, 20}, {35, 20}, {41, 40}, {21, 20}};
    const SunMarkPlaces m = PlaceSunMarks({NormalDay, 0.25, 0.75}, frame, sizes);
    const double cx = 166, cy = 166.5, r = 166.5;
    // Places are top-left corners. Sunrise and sunset are moved by half their width and their full
    // height, noon and midnight by half of both.
    EXPECT_NEAR(m.sunrise.x, cx - r - 17, kEps); // 06:00 at the left, bottom edge on the point
    EXPECT_NEAR(m.sunrise.y, cy - 20, kEps);
    EXPECT_NEAR(m.sunset.x, cx + r - 17.5, kEps);
    EXPECT_NEAR(m.sunset.y, cy - 20, kEps);
    EXPECT_NEAR(m.noon.x, cx - 20.5, kEps); // noon at the top, centred
    EXPECT_NEAR(m.noon.y, cy - r - 20, kEps);
    EXPECT_NEAR(m.midnight.x, cx - 10.5, kEps);
    EXPECT_NEAR(m.midnight.y, cy + r - 10, kEps);

    // A late noon moves noon and midnight off the vertical, opposite each other.
    const SunMarkPlaces late = PlaceSunMarks({NormalDay, 0.3, 0.8}, frame, sizes);
    // Adding half the width gives back the centre of each mark. The middle of 0.3 and 0.8 is 0.55,
    // at an angle of 72 degrees, which is right of the top.
    const double nx = late.noon.x + 20.5 - cx, mx = late.midnight.x + 10.5 - cx;
    EXPECT_GT(nx, 0); // after noon the sun has moved clockwise, to the right of the top
    EXPECT_NEAR(nx, -mx, kEps);
}

TEST(DialGeometry, SunTimeLabelsRoundToTheNearestMinute) {
    // Unlike HourMinuteOf, which drops seconds, this label rounds: 07:37:40 shows 07:38, and
    // 23:59:45 wraps to 00:00.
    EXPECT_EQ(SunTimeLabel((7 * 3600 + 37 * 60 + 40) / 86400.0), "07:38");
    EXPECT_EQ(SunTimeLabel((7 * 3600 + 38 * 60 + 29) / 86400.0), "07:38");
    EXPECT_EQ(SunTimeLabel((23 * 3600 + 59 * 60 + 45) / 86400.0), "00:00");
}

TEST(DialGeometry, HandsAndHourDot) {
    // Rotation is clockwise from the top. The hour hand makes one turn a day starting at the
    // bottom, 180 + 360 x f; the minute hand moves 6 degrees a minute and 0.1 a second, so 30:30
    // gives 183.
    EXPECT_DOUBLE_EQ(HourHandRotation(0), 180);
    EXPECT_DOUBLE_EQ(HourHandRotation(0.5), 360);
    EXPECT_DOUBLE_EQ(HourHandRotation(0.25), 270);
    EXPECT_DOUBLE_EQ(MinuteHandRotation(15, 0), 90);
    EXPECT_DOUBLE_EQ(MinuteHandRotation(30, 30), 183);

    const DialFrame frame{{332, 333}, 342, 9};
    // The corner is half the dot's size, 5, left of and above its centre.
    const PointF dot = PlaceHourDot(0.5, frame, {10, 10});
    EXPECT_NEAR(dot.x, 166 - 5, kEps);
    EXPECT_NEAR(dot.y, 166.5 - 158 - 5, kEps);
}

TEST(DialGeometry, SkyBandCases) {
    const double w = 342, h = 342, r = 166.5;
    // The height is r x (1 - cos(pi x night)), where night is the share of the day without sun.
    // From 0.2 to 0.8 that share is 0.4, giving about 115 of the 333 pixels.
    EXPECT_NEAR(SkyChordHeight(r, 0.25, 0.75), r, kEps);   // twelve hours: the diameter
    EXPECT_NEAR(SkyChordHeight(r, 0.5, 0.5), 2 * r, kEps); // no day: all of it night
    EXPECT_NEAR(SkyChordHeight(r, 0, 1), 0, kEps);         // no night
    EXPECT_NEAR(SkyChordHeight(r, 0.2, 0.8), r * (1 - std::cos(0.4 * std::numbers::pi)), kEps);

    const SkyBand normal = SkyBandFills({NormalDay, 0.25, 0.75}, w, h, r);
    // The fills are read by index below, so a wrong count must end the test.
    ASSERT_EQ(normal.count, 2);
    const GradientFill& night = normal.fills[0];
    EXPECT_NEAR(night.rect.top, h - r, kEps);
    EXPECT_EQ(night.rect.bottom, h);
    EXPECT_EQ(night.colour0, 0xFFF46521U);
    EXPECT_EQ(night.colour1, 0xFF464671U);
    EXPECT_EQ(night.offset1, 0.4);
    const GradientFill& sky = normal.fills[1];
    EXPECT_EQ(sky.rect.top, 0);
    EXPECT_NEAR(sky.rect.bottom, h - r + 1, kEps); // overlaps the night by a pixel
    EXPECT_EQ(sky.colour0, 0xFFFFF0C8U);
    EXPECT_EQ(sky.offset0, 0.6);
    // The sky ends in the colour with which the night begins, so no edge shows where they meet.
    EXPECT_EQ(sky.colour1, 0xFFF46521U);

    struct Case {
        int status;
        std::uint32_t colour;
    };
    // The status alone decides here: the rise and set times passed are those of a normal day, yet
    // one fill covers the whole area. Its two colours are equal, which makes the gradient a flat
    // colour.
    for (const Case& c : {Case{PolarNight, 0xFF464671U}, Case{PolarDay, 0xFFFFF0C8U}}) {
        const SkyBand band = SkyBandFills({c.status, 0.25, 0.75}, w, h, r);
        ASSERT_EQ(band.count, 1);
        EXPECT_EQ(band.fills[0].rect.bottom, h);
        EXPECT_EQ(band.fills[0].rect.right, w);
        EXPECT_EQ(band.fills[0].colour0, c.colour);
        EXPECT_EQ(band.fills[0].colour1, c.colour);
    }
}

} // namespace
} // namespace tesmira
