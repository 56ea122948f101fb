// The dial's twelve double-hour sectors: where each begins and ends on the current day, the
// clock times they stand for, and which one holds a given minute.
#pragma once

#include "astronomy/solar_day.h"
#include "engine/periods.h"

#include <array>
#include <cstdint>
#include <string>

namespace tesmira {

// Duration of the double-hours, the setting HCalcNo.
enum HCalc : int {
    ConstantHours = 0,
    VariableHours = 1,
    IntegralHours = 2,
};

constexpr int kSectorCount = 12;

// Fill colours #AARRGGBB, twelve per interpretation mode: sector i in mode v takes v * 12 + i.
extern const std::array<std::uint32_t, 36> SectorColours;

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
    int mode = MeridianMode; // v the layout was made for
    double dialOffset = 0;   // 360 x noon - 180 degrees: how far the ring and dial are turned
};

// Sector i is double-hour i (0 Rat, around midnight). In mode 2 the even sector 2k is widened
// over its odd neighbour and carries dosha period k; the odd sectors are hidden.
SectorLayout LayoutSectors(const SolarDay& day, int hCalcNo, int v);

// Time a sector angle stands for: (a + 360 - 90) / 360 days; only its time of day counts.
double SectorTimeOfAngle(float angle);

struct SectorTime {
    double start = 0; // day fractions from SectorTimeOfAngle; end - start is the width in days
    double end = 0;
    int startMinute = 0; // minutes since midnight of start and end, seconds dropped
    int endMinute = 0;
};
using SectorTimeTable = std::array<SectorTime, kSectorCount>;

// Start and end time of every sector; in mode 2 the even sectors hold the dosha periods.
SectorTimeTable SectorTimes(const SectorLayout& layout);

// The sector current at hour:minute, compared in whole minutes: double-hour 0..11, or dosha
// period 0..5 in mode 2; -1 when none. A sector whose start and end fall into the same minute,
// or whose end lies before its start, is never current.
int FindCurrentSector(const SectorTimeTable& times, int v, int hour, int minute);

// "(hh:nn–hh:nn)" with an en dash, the start and end times of a sector, seconds dropped.
std::string TimeSpanText(const SectorTime& time);

} // namespace tesmira
