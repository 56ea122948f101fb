// The clock's tick as a state machine: once a second it is given the local and UTC time and
// says what the face must show; once a minute it runs the pass that recomputes the sun, the
// sectors and the marks; on a change of the current sector it names the period to show and the
// sound to play. The window only applies the result.
#pragma once

#include "astronomy/solar_day.h"
#include "engine/day_serial.h"
#include "engine/dial_geometry.h"
#include "engine/notifications.h"
#include "engine/sectors.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tesmira {

// The settings the tick reads on every pass.
struct TickSettings {
    int shirota = 3345; // latitude, arc minutes, north positive
    int dolgota = 2255; // longitude, arc minutes, east positive
    int hCalcNo = VariableHours;
    int vosxodCalcNo = UpperLimb;
    int timeView = 0; // 1 with seconds; 0 (or any other) hours and minutes
    SoundSwitches sounds;
};

// Sizes the pass places marks with, in the dial picture's coordinates.
struct TickGeometry {
    DialFrame frame;
    SunMarkSizes marks;
    SizeF hourDot;
};

// What a per-minute pass computed.
struct MinutePass {
    int dayNumber = 0;
    std::string weekdayAbbrev; // lbDay
    std::string dateText;      // lbDate
    double utcOffsetHours = 0;
    SolarDay sun;
    SunMarksVisibility visible;
    SunMarkPlaces marks;
    std::string sunriseText; // lbV
    std::string sunsetText;  // lbZ
    SectorLayout layout;
    SkyBand sky;
    int daySoundSlot = -1; // slot of the minute's day event, or -1
    double hourRotation = 0;
    PointF hourDot;
    SectorTimeTable times{};
};

struct TickResult {
    bool ran = false; // false while paused: nothing changes, no task runs
    HourMinute now;
    int dayNumber = 0;
    std::optional<double> minuteRotation; // iMin
    std::optional<std::string> timeText;  // lbTime1 (time view 1) or lbTime0 (any other)
    std::optional<MinutePass> pass;
    // Set when a sector became current (or a refresh found it anew, or a new UTC offset moved
    // its times): the period k to show in mode v, and the slot its start plays (-1 for none).
    std::optional<int> newPeriod;
    int mode = 0;
    int periodSoundSlot = -1;
};

class ClockTick {
public:
    // The tick for local time `local` (with its UTC counterpart), the view selector's value.
    TickResult TimerTimer(const DateTime& local, const DateTime& utc, double viewValue,
                          const TickSettings& settings, const TickGeometry& geometry);

    // The next tick runs a full pass, finds the current period anew and plays nothing.
    void ForceRefresh();

    bool TickPaused = true;
    bool QuietTick = true;
    std::int32_t FMinuteStamp = 0;
    std::int32_t FCurrentSector = -2;
    // The last pass, kept for the readers between passes (summary, sector clicks).
    const MinutePass& lastPass() const { return lastPass_; }

private:
    MinutePass lastPass_;
};

} // namespace tesmira
