// Everything the face's period panel shows for the current period: texts, which day labels
// are shown, the tops and heights of the panel's rows, and the frame of the period picture.
#pragma once

#include "engine/periods.h"
#include "engine/sectors.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tesmira {

// The picture strips: 0 meridians, 1 animals, 2 dosha periods.
enum class PictureStrip {
    Meridians, // bla2
    Animals,   // bla
    Doshas,    // bla3
};

struct PeriodPicture {
    std::uint32_t background = 0xFF4C5465; // the picture is cleared to this first
    PictureStrip strip = PictureStrip::Meridians;
    int frame = 0;
    // Source rectangle in the strip, drawn scaled over the whole picture.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Frame sizes of the strips: 256 x 256 for meridians and animals, 150 x 150 for dosha periods.
constexpr int kStripFrame = 256;
constexpr int kDoshaStripFrame = 150;

struct PeriodView {
    CurrentPeriods periods;
    std::string timeSpan;               // lbTimeSpan
    std::string hourName;               // lbHourName
    bool dayLabelsVisible = true;       // lbDayName and lbIntDay
    std::optional<std::string> dayName; // lbDayName; empty optional: keep the last text
    std::optional<std::string> intDay;  // lbIntDay; likewise
    std::string intText;                // lbInt
    int intHeight = 0;
    int line2Top = 0; // Line2, in panel coordinates
    int actionTop = 0;
    int actionHeight = 0;
    std::string action; // lbAction
    PeriodPicture picture;
};

// The panel for period k of mode v (double-hour 0..11, or dosha period 0..5 in mode 2) on the
// day `dayNumber`, with the sector times of the current layout.
PeriodView ShowPeriod(int v, int k, int dayNumber, const SectorTimeTable& times);

} // namespace tesmira
