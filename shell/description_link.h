// The clock's clicks that open the description window: a sector shows its period's description,
// the centre disc the summary of the day. Hiding the clock closes the window.
#pragma once

#include "shell/on_first_use.h"

namespace tesmira {

class Clock;
class ClockWindow;
class DescriptionWindow;

// Sector i (0..11) of the clock's current layout, described for today in the current mode.
void DescribeSector(ClockWindow& clock, DescriptionWindow& description, const Clock& time, int i);
// The summary of today with the sun the clock last computed.
void DescribeDay(ClockWindow& clock, DescriptionWindow& description, const Clock& time);

// Connects the clock's sector, centre-disc and close clicks to the description window, built at
// the first click that shows it. The window outlives the clock.
void LinkDescription(ClockWindow& clock, OnFirstUse<DescriptionWindow>& description,
                     const Clock& time);

} // namespace tesmira
