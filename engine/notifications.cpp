/*
 * Decides which sound slot, if any, a minute's day event or a newly current period plays, and
 * builds the tray tip. Both decisions pass the same gates: the group switch, the quiet flag and
 * the slot's own switch; failing one gives -1. The functions keep no state and play nothing
 * themselves, they only return the slot.
 */
#include "notifications.h"

#include "base/date_time.h"
#include "base/utf8.h"
#include "dial_geometry.h"
#include "modes.h"

namespace tesmira {
namespace {

bool groupOn(const SoundSwitches& switches, SoundGroup group) {
    switch (group) {
    case SoundGroup::Hours:
        return switches.hourSounds;
    case SoundGroup::Meridians:
        return switches.meridianSounds;
    case SoundGroup::DayEvents:
        return switches.daySounds;
    case SoundGroup::Doshas:
        return switches.doshaSounds;
    }
    return false;
}

// The range test runs before the array access, so a slot computed from an odd period number reads
// as switched off instead of indexing outside the array.
bool slotChecked(const SoundSwitches& switches, int slot) {
    return slot >= 0 && slot < kSoundSlotCount && switches.checked[static_cast<size_t>(slot)];
}

} // namespace

DayEvent DayEventInMinute(const SolarDay& day, int hour, int minute) {
    const SunMarksVisibility marks = SunMarksVisible(day.status);
    const struct {
        double time;
        // The rows stand in the order of the DayEvent values, because the loop index is cast
        // straight to the event.
        bool visible;
    } events[] = {
        {day.sunrise, marks.riseAndSet},
        {day.sunset, marks.riseAndSet},
        {day.noon(), marks.noon},
        {day.midnight(), marks.midnight},
    };
    DayEvent found = NoDayEvent;
    // The loop runs on after a match, which is how a later event replaces an earlier one in the
    // same minute.
    for (int e = 0; e < 4; ++e) {
        if (events[e].visible && HourMinuteOf(events[e].time) == HourMinute{hour, minute}) {
            found = static_cast<DayEvent>(e);
        }
    }
    return found;
}

int DayEventSoundSlot(const SolarDay& day, int hour, int minute, const SoundSwitches& switches,
                      bool quiet) {
    if (!groupOn(switches, SoundGroup::DayEvents) || quiet) {
        return -1;
    }
    const DayEvent e = DayEventInMinute(day, hour, minute);
    // NoDayEvent is -1 and must be ruled out before the addition: 24 - 1 would give 23, the last
    // meridian slot.
    if (e == NoDayEvent || !slotChecked(switches, kSunriseSlot + e)) {
        return -1;
    }
    return kSunriseSlot + e;
}

int PeriodSlot(int mode, int period) {
    return ModeOf(mode).firstSoundSlot + period;
}

int PeriodSoundSlot(int mode, int period, const SoundSwitches& switches, bool quiet) {
    const int slot = PeriodSlot(mode, period);
    if (!groupOn(switches, ModeOf(mode).sounds) || quiet || !slotChecked(switches, slot)) {
        return -1;
    }
    return slot;
}

std::string TrayTipText(std::string_view hourName, std::string_view timeSpan,
                        std::string_view action) {
    std::string tip = "Тесмира 1.0\r\n";
    tip.append(hourName).append(" ").append(timeSpan).append("\r\n").append(action);
    // The cut is made on the joined text, so an overlong tip loses the end of its action line
    // first.
    return CutToUtf16Units(tip, kTrayTipUnits);
}

} // namespace tesmira
