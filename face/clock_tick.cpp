/*
 * Turns each pair of local and UTC times into what the face must show. A stamp of day, hour and
 * minute decides whether a tick runs the full pass; the pass result is stored whole, then searched
 * for the current period. Between passes, ticks reuse the stored hand rotation. Sounds depend on a
 * quiet flag that outlasts paused ticks and is dropped by the first one that runs.
 */
#include "clock_tick.h"

#include "engine/periods.h"
#include "face/text_tables.h"

#include <cmath>

namespace tesmira {
namespace {

double timeOfDay(const DateTime& t) {
    return (t.hour * 3600000.0 + t.minute * 60000.0 + t.second * 1000.0 + t.millisecond) /
           double(kMsPerDay);
}

// The order matters: the offset feeds the sun, the sun feeds the marks, labels, sectors and day
// sound, and the layout feeds the times.
MinutePass runPass(const DateTime& local, const DateTime& utc, int dayNumber, int mode, bool quiet,
                   const TickSettings& s, const TickGeometry& g) {
    MinutePass p;
    p.dayNumber = dayNumber;
    p.weekdayAbbrev = WeekdayAbbrevs[WeekdayIndex(dayNumber)];
    p.dateText = FormatDate(local.date());
    // Both times lose their milliseconds, so unequal fractions cannot alter the offset, which
    // advance() compares exactly.
    DateTime localNoMs = local, utcNoMs = utc;
    localNoMs.millisecond = utcNoMs.millisecond = 0;
    p.utcOffsetHours = UtcOffsetHours(localNoMs, utcNoMs);
    p.sun = ComputeSolarDay(local.date(), p.utcOffsetHours, s.latitudeArcmin, s.longitudeArcmin,
                            s.sunriseHorizon);
    p.visible = SunMarksVisible(p.sun.status);
    p.marks = PlaceSunMarks(p.sun, g.frame, g.marks);
    p.sunriseText = SunTimeLabel(p.sun.sunrise);
    p.sunsetText = SunTimeLabel(p.sun.sunset);
    p.layout = LayoutSectors(p.sun, s.hourLength, mode);
    p.sky = SkyBandFills(p.sun, std::trunc(g.frame.ringWidth), std::trunc(g.frame.ringWidth),
                         g.frame.markRadius());
    p.daySoundSlot = DayEventSoundSlot(p.sun, local.hour, local.minute, s.sounds, quiet);
    const double t = timeOfDay(local);
    p.hourRotation = HourHandRotation(t);
    p.hourDot = PlaceHourDot(t, g.frame, g.hourDot);
    p.times = SectorTimes(p.layout);
    return p;
}

} // namespace

int MillisecondsToNextTick(const DateTime& local, bool seconds, int taskSecond) {
    if (seconds) {
        return 1000 - local.millisecond;
    }
    // With taskSecond 5, second 2.300 waits 2700 ms; second 5.000 already aims at the minute's end
    // and waits 55000 ms.
    const int next = local.second < taskSecond ? taskSecond : 60;
    return (next - local.second) * 1000 - local.millisecond;
}

void ClockTick::refresh() {
    minuteStamp_ = 0;
    // No period has this value, so the next one found counts as new even if unchanged.
    currentPeriod_ = -2;
    quiet_ = true;
}

TickResult ClockTick::advance(const DateTime& local, const DateTime& utc, double viewValue,
                              const TickSettings& settings, const TickGeometry& geometry) {
    TickResult r;
    if (paused_) {
        return r;
    }
    r.ran = true;
    r.now = {local.hour, local.minute};
    r.dayNumber = DayNumber(local.date());
    r.mode = ModeFromSelector(viewValue);

    const std::int32_t stamp = r.dayNumber * 1440 + local.hour * 60 + local.minute;
    // Any difference counts, so a clock set back also runs a pass. A changed viewValue alone does
    // not; that takes refresh().
    if (stamp != minuteStamp_) {
        minuteStamp_ = stamp;
        // Read before the pass overwrites it.
        const double previousOffset = lastPass_.utcOffsetHours;
        lastPass_ = runPass(local, utc, r.dayNumber, r.mode, quiet_, settings, geometry);
        r.pass = lastPass_;
        minuteRotation_ = MinuteHandRotation(local.minute, local.second);
        const int k = FindCurrentSector(lastPass_.times, r.mode, local.hour, local.minute);
        // When no sector matches, k is -1 and the previous period stays current.
        if (k >= 0 && k != currentPeriod_) {
            currentPeriod_ = k;
            r.newPeriod = k;
            r.periodSoundSlot = PeriodSoundSlot(r.mode, k, settings.sounds, quiet_);
        } else if (k >= 0 && lastPass_.utcOffsetHours != previousOffset) {
            // A new UTC offset (daylight saving, another zone) moves every sector's clock
            // times: the same period is shown again with its new times, silently.
            r.newPeriod = k;
        }
    }
    // The minute hand turns with the minute's pass in both views, as the hour hand does: turned
    // between passes, its repaint would cost more than all else the running clock does.
    if (settings.seconds || r.pass) {
        r.minuteRotation = minuteRotation_;
        r.timeText =
            settings.seconds ? FormatClockTime(local) : FormatClockTime(local).substr(0, 5);
    }
    quiet_ = false;
    return r;
}

} // namespace tesmira
