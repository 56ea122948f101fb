/*
 * Holds one constant row per interpretation mode and converts between the dial's twelve sectors
 * and a mode's periods. ModeOf is the way into the table, and the sector helpers divide, multiply
 * or take the remainder by its row's sectorsPerPeriod, so the three agree on where a period
 * begins.
 */
#include "engine/modes.h"

#include "engine/notifications.h"

#include <algorithm>

namespace tesmira {
namespace {

// Rows are picked by mode number, so their order must follow the InterpretationMode values. In
// each row periods times sectorsPerPeriod makes 12: 12 x 1, 12 x 1 and 6 x 2.
constexpr ModeRow kModes[kModeCount] = {
    // meridians
    {12,
     1,
     {0xFF487C3D, 0xFFAFA340, 0xFFA7A9AC, 0xFF939598, 0xFFB77A20, 0xFFFFCE64, 0xFFFB724D,
      0xFFD53825, 0xFF5A9EDC, 0xFF8FC3F5, 0xFFFB724D, 0xFFD53825},
     kFirstMeridianSlot,
     SoundGroup::Meridians,
     DayLore::Weekday,
     false,
     PictureStrip::Meridians,
     {88, 245, 252, 31},
     31},
    // animal signs
    {12,
     1,
     {0xFF5A9EDC, 0xFFFFCE64, 0xFF487C3D, 0xFFAFA340, 0xFFB77A20, 0xFFFB724D, 0xFFD53825,
      0xFFFFCE64, 0xFF939598, 0xFFA7A9AC, 0xFFB77A20, 0xFF8FC3F5},
     kFirstHourSlot,
     SoundGroup::Hours,
     DayLore::DayAnimal,
     true,
     PictureStrip::Animals,
     {44, 245, 252, 31},
     31},
    // dosha periods: both halves of a period share a colour; no day rows, more room for the note
    // and the action
    {6,
     2,
     {0xFFD53825, 0xFFD53825, 0xFF487C3D, 0xFF487C3D, 0xFF8FC3F5, 0xFF8FC3F5, 0xFFFB724D,
      0xFFFB724D, 0xFFAFA340, 0xFFAFA340, 0xFF5A9EDC, 0xFF5A9EDC},
     kFirstDoshaSlot,
     SoundGroup::Doshas,
     DayLore::None,
     false,
     PictureStrip::Doshas,
     {110, 225, 232, 51},
     41},
};

} // namespace

const ModeRow& ModeOf(int mode) {
    return kModes[std::clamp(mode, 0, kModeCount - 1)];
}

int PeriodOfSector(int mode, int sector) {
    return sector / ModeOf(mode).sectorsPerPeriod;
}

// With two sectors per period, period 3 begins at sector 6; sectors 6 and 7 both divide back to 3.
int FirstSectorOfPeriod(int mode, int period) {
    return period * ModeOf(mode).sectorsPerPeriod;
}

bool OpensPeriod(int mode, int sector) {
    return sector % ModeOf(mode).sectorsPerPeriod == 0;
}

} // namespace tesmira
