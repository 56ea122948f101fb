// The clock's tick as a state machine: at each new second (or minute, without seconds) it is
// given the local and UTC time and says what the face must show; once a minute it runs the pass
// that recomputes the sun, the sectors and the marks; on a change of the current sector it names
// the period to show and the sound to play. The window only applies the result.
#pragma once

#include "astronomy/solar_day.h"
#include "base/date_time.h"
#include "engine/dial_geometry.h"
#include "engine/notifications.h"
#include "engine/sectors.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tesmira {

// The settings the tick reads on every pass.
struct TickSettings {
    int latitudeArcmin = 3345;  // north positive
    int longitudeArcmin = 2255; // east positive
    int hourLength = VariableHours;
    int sunriseHorizon = UpperLimb;
    bool seconds = false; // the time with seconds, else hours and minutes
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
    std::string weekdayAbbrev;
    std::string dateText;
    double utcOffsetHours = 0;
    SolarDay sun;
    SunMarksVisibility visible;
    SunMarkPlaces marks;
    std::string sunriseText;
    std::string sunsetText;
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
    // The time as shown, with seconds or without, and the minute hand's turn; both or neither.
    std::optional<std::string> timeText;
    std::optional<double> minuteRotation;
    std::optional<MinutePass> pass;
    // Set when a sector became current (or a refresh found it anew, or a new UTC offset moved
    // its times): the period k to show in mode v, and the slot its start plays (-1 for none).
    std::optional<int> newPeriod;
    int mode = 0;
    int periodSoundSlot = -1;
};

// Milliseconds from `local` to the next tick: the next whole second when the time shows seconds;
// else the next whole minute, when the face changes, or the minute's second `taskSecond`, from
// which on the tick lets the task runner fire the minute's tasks.
int MillisecondsToNextTick(const DateTime& local, bool seconds, int taskSecond);

class ClockTick {
public:
    // The tick for local time `local` (with its UTC counterpart), the view selector's value.
    TickResult advance(const DateTime& local, const DateTime& utc, double viewValue,
                       const TickSettings& settings, const TickGeometry& geometry);

    // The next tick runs a full pass, finds the current period anew and plays nothing.
    void refresh();

    // A paused tick changes nothing (while the window is dragged); a new tick starts paused.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }
    // The next tick plays nothing: at start, after a refresh.
    bool quiet() const { return quiet_; }
    // Minutes since 30 December 1899 of the last pass; 0 before the first.
    std::int32_t minuteStamp() const { return minuteStamp_; }
    // The last pass, kept for the readers between passes (summary, sector clicks).
    const MinutePass& lastPass() const { return lastPass_; }

private:
    bool paused_ = true;
    bool quiet_ = true;
    std::int32_t minuteStamp_ = 0;
    std::int32_t currentPeriod_ = -2; // none found yet
    MinutePass lastPass_;
    double minuteRotation_ = 0; // the minute hand's turn at the last pass
};

} // namespace tesmira
