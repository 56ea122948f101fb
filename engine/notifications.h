// Which notification sound is due, and the text of the tray icon's tip.
#pragma once

#include "astronomy/solar_day.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tesmira {

// Event slots: 0..11 double-hours, 12..23 meridians, 24..27 day events, 28..33 dosha periods.
constexpr int kEventSlotCount = 34;
constexpr int kDayEventSlot = 24;

enum DayEvent : int {
    NoDayEvent = -1,
    SunriseEvent = 0,
    SunsetEvent = 1,
    NoonEvent = 2,
    MidnightEvent = 3,
};

// The group switches and the Check flag of every slot.
struct SoundSwitches {
    bool hourEvents = false;
    bool meridEvents = false;
    bool dayEvents = false;
    bool auverdEvents = false;
    std::array<bool, kEventSlotCount> checked{};
};

// The day event whose time (whole minutes, seconds dropped) is hour:minute and whose mark the
// day shows; of two in one minute the later in the order sunrise, sunset, noon, midnight wins.
DayEvent DayEventInMinute(const SolarDay& day, int hour, int minute);

// The slot the minute's day event plays, or -1.
int DayEventSoundSlot(const SolarDay& day, int hour, int minute, const SoundSwitches& switches,
                      bool quietTick);

// The slot of period k in mode v: 12 + k (meridians), k (double-hours), 28 + k (dosha periods).
int PeriodSlot(int v, int k);

// The slot played when period k of mode v becomes current, or -1. Only the mode's own group
// sounds.
int PeriodSoundSlot(int v, int k, const SoundSwitches& switches, bool quietTick);

// The tip's room: 128 UTF-16 units with the terminating zero.
constexpr std::size_t kTrayTipUnits = 127;

// "Тесмира 1.0", CR LF, hour name, space, time span, CR LF, action line; cut to 127 UTF-16
// units.
std::string TrayTipText(std::string_view hourName, std::string_view timeSpan,
                        std::string_view action);

} // namespace tesmira
