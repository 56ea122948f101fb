// What the description window says for a clicked sector: which period of which mode on which
// day, and the texts of each of its rows.
#pragma once

#include "engine/sectors.h"

#include <string>

namespace tesmira {

// The mode of the day summary layout.
constexpr int kSummaryMode = -1;

// The inputs of a sector description.
struct SectorRequest {
    int mode = 0;     // interpretation mode v
    int dayIndex = 0; // weekday w in modes 0 and 2, day animal d in mode 1
    int s = 0;        // double-hour h in modes 0 and 1, dosha period p in mode 2
    std::string timeSpan;
};

// Sector i (0..11) of the current layout clicked on the day `dayNumber`, with the view selector at
// `viewValue` and the layout's sector times.
SectorRequest SectorRequestOf(int i, double viewValue, int dayNumber, const SectorTimeTable& times);

struct DescriptionTexts {
    std::string hourName; // lbHourName
    std::string timeSpan; // lbTimeSpan
    std::string intText;  // tInt
    std::string dayName;  // lbDayName
    std::string intDay;   // tIntDay
    std::string action;   // lbAction
    bool dayShown = true; // lbDayName and tIntDay
};

// The texts of a sector description in mode 0, 1 or 2.
DescriptionTexts SectorTexts(const SectorRequest& request);

} // namespace tesmira
