// Which notification sound is due, and the text of the tray icon's tip.
#pragma once

#include "astronomy/solar_day.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tesmira {

// The sound slots: each event that can sound has one, with its file and switch in the settings.
constexpr int kSoundSlotCount = 34;
constexpr int kFirstHourSlot = 0;      // double-hours 0..11, Rat..Pig
constexpr int kFirstMeridianSlot = 12; // the meridian of double-hour i at 12 + i
constexpr int kSunriseSlot = 24;       // then sunset, noon and midnight
constexpr int kSunsetSlot = 25;
constexpr int kNoonSlot = 26;
constexpr int kMidnightSlot = 27;
constexpr int kFirstDoshaSlot = 28; // dosha periods 0..5

enum DayEvent : int {
    NoDayEvent = -1,
    SunriseEvent = 0,
    SunsetEvent = 1,
    NoonEvent = 2,
    MidnightEvent = 3,
};

// The group switches and the switch of every slot.
struct SoundSwitches {
    bool hourSounds = false;
    bool meridianSounds = false;
    bool daySounds = false;
    bool doshaSounds = false;
    std::array<bool, kSoundSlotCount> checked{};
};

// The day event whose time (whole minutes, seconds dropped) is hour:minute and whose mark the
// day shows; of two in one minute the later in the order sunrise, sunset, noon, midnight wins.
DayEvent DayEventInMinute(const SolarDay& day, int hour, int minute);

// The slot the minute's day event plays, or -1; none while `quiet`.
int DayEventSoundSlot(const SolarDay& day, int hour, int minute, const SoundSwitches& switches,
                      bool quiet);

// The slot of period `period` in mode `mode` (the mode's first slot plus the period).
int PeriodSlot(int mode, int period);

// The slot played when the period becomes current, or -1: only the mode's own group sounds, and
// nothing while `quiet`.
int PeriodSoundSlot(int mode, int period, const SoundSwitches& switches, bool quiet);

// The tip's room: 128 UTF-16 units with the terminating zero.
constexpr std::size_t kTrayTipUnits = 127;

// "Тесмира 1.0", CR LF, hour name, space, time span, CR LF, action line; cut to 127 UTF-16
// units.
std::string TrayTipText(std::string_view hourName, std::string_view timeSpan,
                        std::string_view action);

} // namespace tesmira
