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
    int mode = 0;
    int dayIndex = 0; // the day animal for the animal signs, else the weekday
    int period = 0;   // the double-hour, or the dosha period
    std::string timeSpan;
};

// Sector i (0..11) of the current layout clicked on the day `dayNumber`, with the view selector at
// `viewValue` and the layout's sector times.
SectorRequest SectorRequestOf(int i, double viewValue, int dayNumber, const SectorTimeTable& times);

struct DescriptionTexts {
    std::string periodTitle;
    std::string timeSpan;
    std::string periodText;
    std::string dayTitle;
    std::string dayText;
    std::string action;
    bool dayShown = true; // the day's title and text
};

// The texts of a sector description in mode 0, 1 or 2.
DescriptionTexts SectorTexts(const SectorRequest& request);

} // namespace tesmira
