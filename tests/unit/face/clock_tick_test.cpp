/*
 * Runs a ClockTick through chosen local times and checks what each TickResult reports: the
 * minute's pass, a newly entered period, sound slots, texts and the minute hand's turn. UTC is
 * worked out from the local time and a fixed offset, so no test depends on the machine's clock or
 * zone. A clock remembers earlier ticks, so the order of calls matters: the first tick after
 * resume() is silent, and tests about sounds spend it first. The waiting time to the next tick and
 * the snapping of the view selector are checked as plain functions, without a clock.
 */
#include "face/clock_tick.h"

#include "engine/periods.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// No expectation below reads a coordinate back; advance() just needs some geometry.
const TickGeometry kGeometry{
    {{332, 333}, 342, 9}, {{34, 20}, {35, 20}, {41, 40}, {21, 20}}, {10, 10}};

DateTime at(int y, int mo, int d, int h, int mi, int s = 0) {
    return DateTime{y, mo, d, h, mi, s, 0};
}

// UTC for a fixed offset in whole hours.
DateTime utcOf(const DateTime& local, int offsetHours) {
    // The serial counts days, so hours are divided by 24. A whole-hour offset leaves the second
    // unchanged, so it is copied from the local time and cannot be shifted by rounding in the day
    // fraction.
    DateTime u = DateTimeOf(DaySerial(local) - offsetHours / 24.0);
    u.second = local.second;
    u.millisecond = 0;
    return u;
}

struct Place {
    int latitudeArcmin, longitudeArcmin, offset;
};
// Arcminutes: 3345 is 55° 45' and 2255 is 37° 35'.
const Place kMoscow{3345, 2255, 3};
// The offset of 2 hours is summer time; the winter half of the polar test builds its own Place
// with 1.
const Place kTromso{69 * 60 + 39, 18 * 60 + 58, 2};

// With these sounds enabled, a slot of -1 in a test comes from the tick's own decision and not
// from a sound switched off here.
TickSettings allSoundsOn(const Place& p) {
    TickSettings s;
    s.latitudeArcmin = p.latitudeArcmin;
    s.longitudeArcmin = p.longitudeArcmin;
    s.sounds.hourSounds = s.sounds.meridianSounds = s.sounds.daySounds = s.sounds.doshaSounds =
        true;
    s.sounds.checked.fill(true);
    return s;
}

class Ticker {
public:
    explicit Ticker(Place p) : place_(p), settings_(allSoundsOn(p)) { tick_.resume(); }
    TickResult at(const DateTime& local, double view = 0) {
        // The offset is read at each call, so a test can change place_.offset between ticks to
        // imitate a clock change. The coordinates were copied into settings_ at construction and
        // do not follow later changes to place_.
        return tick_.advance(local, utcOf(local, place_.offset), view, settings_, kGeometry);
    }
    ClockTick tick_;
    Place place_;
    TickSettings settings_;
};

TEST(ClockTick, FirstTickRunsAQuietPass) {
    Ticker t(kMoscow);
    // 03:44 is the minute of sunrise on that day: the first tick still plays nothing.
    const TickResult r = t.at(at(2024, 6, 21, 3, 44, 20));
    ASSERT_TRUE(r.pass);
    EXPECT_EQ(r.pass->daySoundSlot, -1);
    ASSERT_TRUE(r.newPeriod);
    EXPECT_EQ(r.periodSoundSlot, -1);
    EXPECT_EQ(r.pass->dateText, "21.06.2024");
    // The text is rounded to the nearest minute, while the sound belongs to the minute in which
    // the Sun rises, 03:44 (see DayEventSoundsInItsMinute). Both hold because sunrise falls in the
    // second half of 03:44.
    EXPECT_EQ(r.pass->sunriseText, "03:45");
    // The settings carry no offset here; it has to come from the two times given to advance().
    EXPECT_DOUBLE_EQ(r.pass->utcOffsetHours, 3.0);
    EXPECT_FALSE(t.tick_.quiet());
}

TEST(ClockTick, OnePassPerMinuteAndOneAtMidnight) {
    Ticker t(kMoscow);
    EXPECT_TRUE(t.at(at(2024, 6, 21, 23, 59, 57)).pass);
    EXPECT_FALSE(t.at(at(2024, 6, 21, 23, 59, 58)).pass);
    EXPECT_FALSE(t.at(at(2024, 6, 21, 23, 59, 59)).pass);
    const TickResult midnight = t.at(at(2024, 6, 22, 0, 0, 0));
    ASSERT_TRUE(midnight.pass);
    EXPECT_EQ(midnight.pass->dateText, "22.06.2024");
    EXPECT_EQ(midnight.pass->weekdayAbbrev, "СБ");
    EXPECT_FALSE(t.at(at(2024, 6, 22, 0, 0, 1)).pass);
    // A clock set back runs a pass at once.
    EXPECT_TRUE(t.at(at(2024, 6, 21, 12, 0, 0)).pass);
}

TEST(ClockTick, EachPeriodSoundsOnceWhenEntered) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Ticker t(kMoscow);
        t.at(at(2024, 6, 21, 0, 0, 5), mode);
        int changes = 0;
        for (int minute = 1; minute < 1440; ++minute) {
            // The tick at second 30 shows that a period is entered with a minute's first tick and
            // not reported again within that minute.
            for (int second : {0, 30}) {
                const TickResult r = t.at(at(2024, 6, 21, minute / 60, minute % 60, second), mode);
                if (r.newPeriod) {
                    ++changes;
                    EXPECT_EQ(r.periodSoundSlot, PeriodSlot(mode, *r.newPeriod));
                    EXPECT_EQ(second, 0);
                }
            }
        }
        // Twelve double-hours or six dosha periods a day, less the one current at the start.
        EXPECT_EQ(changes, mode == 2 ? 6 : 12);
    }
}

TEST(ClockTick, ForceRefreshShowsThePeriodAgainSilently) {
    Ticker t(kMoscow);
    const TickResult first = t.at(at(2024, 6, 21, 12, 0, 10));
    ASSERT_TRUE(first.newPeriod);
    EXPECT_FALSE(t.at(at(2024, 6, 21, 12, 0, 20)).newPeriod);
    t.tick_.refresh();
    // Still minute 12:00, so only refresh() can cause this pass. The view changes as well, and the
    // mode follows it without a sound.
    const TickResult refreshed = t.at(at(2024, 6, 21, 12, 0, 30), 1);
    ASSERT_TRUE(refreshed.pass);
    ASSERT_TRUE(refreshed.newPeriod);
    EXPECT_EQ(*refreshed.newPeriod, *first.newPeriod);
    EXPECT_EQ(refreshed.mode, 1);
    EXPECT_EQ(refreshed.periodSoundSlot, -1);
}

// Daylight saving moves every sector's clock times by an hour: the current period is shown again
// with its new times, without a sound, and only once.
TEST(ClockTick, NewUtcOffsetShowsTheSamePeriodAgainSilently) {
    Ticker t(kMoscow);
    const TickResult before = t.at(at(2024, 6, 21, 2, 59, 10));
    ASSERT_TRUE(before.newPeriod);
    t.place_.offset = 4;
    // Local time jumps from 02:59:10 to 04:00:10, but UTC moves on by just one minute, so the Sun
    // is still in the same sector.
    const TickResult after = t.at(at(2024, 6, 21, 4, 0, 10));
    ASSERT_TRUE(after.newPeriod);
    EXPECT_EQ(*after.newPeriod, *before.newPeriod);
    EXPECT_EQ(after.periodSoundSlot, -1);
    const int k = *after.newPeriod;
    // The added 60 is not wrapped at 1440, so this comparison needs a period whose start does not
    // cross midnight when shifted. The tolerance of 1 allows for rounding to whole minutes.
    EXPECT_NEAR(after.pass->times[k].startMinute, before.pass->times[k].startMinute + 60, 1);
    EXPECT_FALSE(t.at(at(2024, 6, 21, 4, 1, 10)).newPeriod);
}

TEST(ClockTick, DayEventSoundsInItsMinute) {
    Ticker t(kMoscow);
    // Uses up the silent first tick before the minute of sunrise.
    t.at(at(2024, 6, 21, 3, 40, 0));
    int sounded = 0;
    for (int minute = 41; minute < 50; ++minute) {
        const TickResult r = t.at(at(2024, 6, 21, 3, minute, 0));
        if (r.pass->daySoundSlot >= 0) {
            EXPECT_EQ(minute, 44);
            EXPECT_EQ(r.pass->daySoundSlot, kSunriseSlot + SunriseEvent);
            ++sounded;
        }
    }
    EXPECT_EQ(sounded, 1);
}

TEST(ClockTick, PolarDayAndNightShowTheirMarksAndSky) {
    Ticker summer(kTromso);
    // The pass is copied because the TickResult it belongs to is gone at the end of the statement.
    const MinutePass day = *summer.at(at(2024, 6, 21, 12, 0)).pass;
    EXPECT_EQ(day.sun.status, PolarDay);
    EXPECT_FALSE(day.visible.riseAndSet);
    EXPECT_TRUE(day.visible.noon);
    EXPECT_FALSE(day.visible.midnight);
    ASSERT_EQ(day.sky.count, 1);
    EXPECT_EQ(day.sky.fills[0].colour0, 0xFFFFF0C8u);

    Ticker winter(Place{kTromso.latitudeArcmin, kTromso.longitudeArcmin, 1});
    const MinutePass night = *winter.at(at(2024, 12, 21, 12, 0)).pass;
    EXPECT_EQ(night.sun.status, PolarNight);
    EXPECT_FALSE(night.visible.riseAndSet);
    EXPECT_FALSE(night.visible.noon);
    EXPECT_TRUE(night.visible.midnight);
    ASSERT_EQ(night.sky.count, 1);
    EXPECT_EQ(night.sky.fills[0].colour1, 0xFF464671u);
}

TEST(ClockTick, TheMinuteHandTurnsWithTheMinutesPassInBothViews) {
    Ticker t(kMoscow);
    t.settings_.seconds = false;
    const TickResult pass = t.at(at(2024, 6, 21, 9, 15, 30));
    ASSERT_TRUE(pass.timeText);
    EXPECT_EQ(*pass.timeText, "09:15");
    // The fraction of the hour times 360: 90 degrees for 15 minutes plus 3 for 30 seconds, so 93.
    const double started = (15 / 60.0 + 30 / 3600.0) * 360;
    EXPECT_DOUBLE_EQ(*pass.minuteRotation, started);
    const TickResult quiet = t.at(at(2024, 6, 21, 9, 15, 31));
    EXPECT_FALSE(quiet.minuteRotation);
    EXPECT_FALSE(quiet.timeText);

    // With seconds the time changes every second, the hand only with the next minute.
    t.settings_.seconds = true;
    // Two-digit seconds only, since std::to_string adds no leading zero.
    for (const int second : {32, 35, 59}) {
        const TickResult seconds = t.at(at(2024, 6, 21, 9, 15, second));
        EXPECT_EQ(*seconds.timeText, "09:15:" + std::to_string(second));
        EXPECT_DOUBLE_EQ(*seconds.minuteRotation, started) << second;
    }
    const TickResult next = t.at(at(2024, 6, 21, 9, 16, 0));
    EXPECT_EQ(*next.timeText, "09:16:00");
    EXPECT_DOUBLE_EQ(*next.minuteRotation, 96);
}

// Without seconds the minute's second 2 is a wake-up too: the tasks of a minute fire from then on.
TEST(ClockTick, NextTickComesAtTheNextWholeSecondOrMinuteOrTheTasksSecond) {
    struct Case {
        int second, millisecond;
        bool seconds;
        int wait;
    } const cases[] = {
        {0, 0, false, 2000},  {0, 1, false, 1999},     {1, 999, false, 1},  {2, 0, false, 58000},
        {2, 1, false, 57999}, {30, 250, false, 29750}, {59, 999, false, 1}, {59, 0, false, 1000},
        {0, 0, true, 1000},   {1, 500, true, 500},     {59, 999, true, 1},  {17, 400, true, 600},
    };
    for (const Case& c : cases) {
        DateTime local = at(2024, 6, 21, 23, 59, c.second);
        local.millisecond = c.millisecond;
        // The last argument is the tasks' second. At 0.001 s the wait runs to second 2, 2000 - 1 =
        // 1999; at exactly 2.000 that wake-up is already reached, so it runs to the next minute,
        // 60000 - 2000 = 58000.
        EXPECT_EQ(MillisecondsToNextTick(local, c.seconds, 2), c.wait)
            << c.second << "." << c.millisecond << (c.seconds ? " with seconds" : "");
    }
}

TEST(ClockTick, PausedTickDoesNothing) {
    Ticker t(kMoscow);
    t.tick_.pause();
    const TickResult r = t.at(at(2024, 6, 21, 9, 15, 30));
    EXPECT_FALSE(r.ran);
    EXPECT_FALSE(r.pass);
    // A paused tick neither stamps the minute nor uses up the silent first pass.
    EXPECT_EQ(t.tick_.minuteStamp(), 0);
    EXPECT_TRUE(t.tick_.quiet());
}

TEST(ViewSelector, SnapsToTheNearestMode) {
    // The steps do not lie halfway between modes: 0.75 still gives 0 and 0.8 gives 1, while 1.2
    // gives 1 and 1.25 already gives 2.
    const std::pair<double, double> cases[] = {{0, 0},   {0.5, 0},  {0.75, 0}, {0.8, 1},
                                               {1.2, 1}, {1.25, 2}, {1.6, 2},  {2, 2}};
    for (auto [value, snapped] : cases) {
        EXPECT_EQ(SnapViewValue(value), snapped) << value;
        EXPECT_EQ(ModeFromSelector(SnapViewValue(value)), static_cast<int>(snapped));
    }
}

} // namespace
} // namespace tesmira
