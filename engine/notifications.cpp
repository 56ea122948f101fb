#include "notifications.h"

#include "day_serial.h"
#include "dial_geometry.h"
#include "utf16.h"

namespace tesmira {
namespace {

bool slotChecked(const SoundSwitches& switches, int slot) {
    return slot >= 0 && slot < kEventSlotCount && switches.checked[static_cast<size_t>(slot)];
}

} // namespace

DayEvent DayEventInMinute(const SolarDay& day, int hour, int minute) {
    const SunMarksVisibility marks = SunMarksVisible(day.status);
    const struct {
        double time;
        bool visible;
    } events[] = {
        {day.sunrise, marks.riseAndSet},
        {day.sunset, marks.riseAndSet},
        {day.noon(), marks.noon},
        {day.midnight(), marks.midnight},
    };
    DayEvent found = NoDayEvent;
    for (int e = 0; e < 4; ++e) {
        if (events[e].visible && HourMinuteOf(events[e].time) == HourMinute{hour, minute}) {
            found = static_cast<DayEvent>(e);
        }
    }
    return found;
}

int DayEventSoundSlot(const SolarDay& day, int hour, int minute, const SoundSwitches& switches,
                      bool quietTick) {
    if (!switches.dayEvents || quietTick) {
        return -1;
    }
    const DayEvent e = DayEventInMinute(day, hour, minute);
    if (e == NoDayEvent || !slotChecked(switches, kDayEventSlot + e)) {
        return -1;
    }
    return kDayEventSlot + e;
}

int PeriodSlot(int v, int k) {
    switch (v) {
    case 0:
        return 12 + k;
    case 1:
        return k;
    default:
        return 28 + k;
    }
}

int PeriodSoundSlot(int v, int k, const SoundSwitches& switches, bool quietTick) {
    const bool groupOn = v == 0   ? switches.meridEvents
                         : v == 1 ? switches.hourEvents
                                  : switches.auverdEvents;
    const int slot = PeriodSlot(v, k);
    if (!groupOn || quietTick || !slotChecked(switches, slot)) {
        return -1;
    }
    return slot;
}

std::string TrayTipText(std::string_view hourName, std::string_view timeSpan,
                        std::string_view action) {
    std::string tip = "Тесмира 1.0\r\n";
    tip.append(hourName).append(" ").append(timeSpan).append("\r\n").append(action);
    return CutToUtf16Units(tip, kTrayTipUnits);
}

} // namespace tesmira
