/*
 * Collects what the period panel needs into one PeriodView, keeping no state between calls. The
 * current periods are worked out first, because the day's index and the note's index are taken
 * from them; the texts then come from the tables and the row places from the mode's row.
 */
#include "face/show_period.h"

#include "face/text_tables.h"

#include <algorithm>

namespace tesmira {

PeriodView ShowPeriod(int mode, int period, int dayNumber, const SectorTimeTable& times) {
    // The lookups below all use the clamped mode: 7 is shown as mode 2.
    mode = std::clamp(mode, 0, kModeCount - 1);
    const ModeRow& row = ModeOf(mode);
    PeriodView view;
    view.periods = CurrentPeriodsOf(mode, period, dayNumber);

    // Times are kept per sector, so a period that spans several is looked up by its first.
    const int sector = FirstSectorOfPeriod(mode, period);
    if (sector >= 0 && sector < kSectorCount) {
        view.timeSpan = TimeSpanText(times[static_cast<size_t>(sector)]);
    }
    view.periodTitle = PeriodTitle(mode, period);
    view.dayShown = row.day != DayLore::None;
    if (view.dayShown) {
        const int day = DayIndex(view.periods);
        view.dayTitle = DayTitle(mode, day);
        view.dayNote = DayNote(mode, day);
    }
    view.periodNote = PeriodNote(mode, NoteIndex(view.periods));
    view.action = ActionLine(mode, period);

    view.noteHeight = row.panel.noteHeight;
    view.lineTop = row.panel.lineTop;
    view.actionTop = row.panel.actionTop;
    view.actionHeight = row.panel.actionHeight;
    view.picture.strip = row.strip;
    view.picture.frame = period;
    return view;
}

} // namespace tesmira
