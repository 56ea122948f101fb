// The summary of a day shown when the centre disc is clicked.
#pragma once

#include "astronomy/solar_day.h"

#include <string>

namespace tesmira {

struct DaySummary {
    std::string heading;  // weekday name
    std::string dateLine; // "13 декабря 2026 года"
    std::string body; // sunrise, sunset, noon, midnight, day and night lengths; or the polar line
};

// Summary of the day `dayNumber` with its sun. Every time and length is shown rounded to the
// nearest minute.
DaySummary SummariseDay(int dayNumber, const SolarDay& day);

} // namespace tesmira
