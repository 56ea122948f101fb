/*
 * Describes a clicked sector in two steps: SectorRequestOf reduces the click, the selector and the
 * day number to indexes and a time span, and SectorTexts looks up the texts from those alone.
 */
#include "description_texts.h"

#include "base/date_time.h"
#include "engine/periods.h"
#include "text_tables.h"

namespace tesmira {

SectorRequest SectorRequestOf(int i, double viewValue, int dayNumber,
                              const SectorTimeTable& times) {
    SectorRequest r;
    r.mode = ModeFromSelector(viewValue);
    r.dayIndex =
        ModeOf(r.mode).day == DayLore::DayAnimal ? DayAnimal(dayNumber) : WeekdayIndex(dayNumber);
    r.period = PeriodOfSector(r.mode, i);
    // Only the time lookup is guarded here; a sector outside the table leaves the span empty.
    if (i >= 0 && i < kSectorCount) {
        r.timeSpan = TimeSpanText(times[static_cast<size_t>(i)]);
    }
    return r;
}

DescriptionTexts SectorTexts(const SectorRequest& r) {
    const ModeRow& mode = ModeOf(r.mode);
    // In a mode with officer notes the text depends on both the period and the day, so dayIndex
    // has to be the one SectorRequestOf chose for that same mode.
    const int note = mode.officerNotes ? OfficerIndex(r.period, r.dayIndex) : r.period;
    DescriptionTexts texts;
    texts.periodTitle = PeriodTitle(r.mode, r.period);
    texts.timeSpan = r.timeSpan;
    texts.periodText = PeriodText(r.mode, note);
    texts.dayShown = mode.day != DayLore::None;
    if (texts.dayShown) {
        texts.dayTitle = DayTitle(r.mode, r.dayIndex);
        texts.dayText = DayText(r.mode, r.dayIndex);
    }
    texts.action = ActionLine(r.mode, r.period);
    return texts;
}

} // namespace tesmira
