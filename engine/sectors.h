// The dial's twelve double-hour sectors: where each begins and ends on the current day, the
// clock times they stand for, and which one holds a given minute.
#pragma once

#include "astronomy/solar_day.h"
#include "engine/modes.h"

#include <array>
#include <cstdint>
#include <string>

namespace tesmira {

// Duration of the double-hours, the setting hourLength.
enum HCalc : int {
    ConstantHours = 0,
    VariableHours = 1,
    IntegralHours = 2,
};

constexpr int kSectorCount = 12;

// One pie sector. Angles are degrees clockwise from the 3 o'clock direction (90 is midnight,
// 270 noon), kept in single precision like the pie shapes they drive, and not reduced to one
// turn: the last sector ends one full turn after the first begins.
struct Sector {
    float startAngle = 0;
    float endAngle = 0;
    bool visible = true;
    std::uint32_t colour = 0;
};

struct SectorLayout {
    std::array<Sector, kSectorCount> sectors{};
    int mode = MeridianMode; // the interpretation mode the layout was made for
    double dialOffset = 0;   // 360 x noon - 180 degrees: how far the ring and dial are turned
};

// Sector i is double-hour i (0 Rat, around midnight), in the colours of `mode`. Where a mode's
// period takes two sectors (the dosha periods), the first is widened over the second, which is
// hidden.
SectorLayout LayoutSectors(const SolarDay& day, int hourLength, int mode);

// Time a sector angle stands for: (a + 360 - 90) / 360 days; only its time of day counts.
double SectorTimeOfAngle(float angle);

struct SectorTime {
    double start = 0; // day fractions from SectorTimeOfAngle; end - start is the width in days
    double end = 0;
    int startMinute = 0; // minutes since midnight of start and end, seconds dropped
    int endMinute = 0;
};
using SectorTimeTable = std::array<SectorTime, kSectorCount>;

// Start and end time of every sector; a widened sector holds its whole period.
SectorTimeTable SectorTimes(const SectorLayout& layout);

// The period of `mode` current at hour:minute, compared in whole minutes by the times of its
// sector: double-hour 0..11, or dosha period 0..5; -1 when none. A sector whose start and end fall
// into the same minute, or whose end lies before its start, is never current.
int FindCurrentSector(const SectorTimeTable& times, int mode, int hour, int minute);

// "(hh:nn–hh:nn)" with an en dash, the start and end times of a sector, seconds dropped.
std::string TimeSpanText(const SectorTime& time);

} // namespace tesmira
