// The user's settings as the clock holds them in memory, with their built-in defaults.
#pragma once

#include <array>
#include <string>

namespace tesmira {

// One sound notification.
struct EVENTDATA {
    std::string WavFile; // UTF-8; a bare name (program folder) or a full path; empty: none chosen
    bool Check = false;
    bool operator==(const EVENTDATA&) const = default;
};

// Event slots: the index into ClockSettings::Events.
constexpr int EventSlotCount = 34;
constexpr int FirstHourSlot = 0;      // double-hours 0..11, Rat..Pig
constexpr int FirstMeridianSlot = 12; // meridian of double-hour i at 12 + i
constexpr int SunriseSlot = 24;
constexpr int SunsetSlot = 25;
constexpr int NoonSlot = 26;
constexpr int MidnightSlot = 27;
constexpr int FirstDoshaSlot = 28; // dosha periods 0..5

struct ClockSettings {
    int Dolgota = 2255;   // longitude, arc minutes, east positive (37 35' E)
    int Shirota = 3345;   // latitude, arc minutes, north positive (55 45' N)
    int HCalcNo = 1;      // double-hours: 0 constant, 1 variable, 2 integral
    int IntNo = 0;        // stored interpretation mode: 0 meridians, 1 animal signs, 2 dosha
    int VosxodCalcNo = 0; // sunrise by the upper limb (0) or the centre (1)
    int TimeView = 0;     // 0 hours and minutes, 1 with seconds
    bool DayEvents = false;
    bool HourEvents = false;
    bool MeridEvents = false;
    bool AuverdEvents = false;
    std::array<EVENTDATA, EventSlotCount> Events{};
    bool operator==(const ClockSettings&) const = default;
};

} // namespace tesmira
