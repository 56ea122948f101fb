// Everything the face's period panel shows for the current period: texts, which day labels
// are shown, the tops and heights of the panel's rows, and the frame of the period picture.
#pragma once

#include "engine/modes.h"
#include "engine/periods.h"
#include "engine/sectors.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tesmira {

// The period picture: a frame of the mode's strip drawn over the panel colour.
struct PeriodPicture {
    std::uint32_t background = 0xFF4C5465;
    PictureStrip strip = PictureStrip::Meridians;
    int frame = 0;
};

struct PeriodView {
    CurrentPeriods periods;
    std::string periodTitle;
    std::string timeSpan;
    bool dayShown = true;                // the day's title and note
    std::optional<std::string> dayTitle; // empty optional: keep the last text
    std::optional<std::string> dayNote;  // likewise
    std::string periodNote;
    int noteHeight = 0;
    int lineTop = 0; // the line above the action, in panel coordinates
    int actionTop = 0;
    int actionHeight = 0;
    std::string action;
    PeriodPicture picture;
};

// The panel for `period` of `mode` (double-hour 0..11, or dosha period 0..5) on the day
// `dayNumber`, with the sector times of the current layout.
PeriodView ShowPeriod(int mode, int period, int dayNumber, const SectorTimeTable& times);

} // namespace tesmira
