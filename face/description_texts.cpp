#include "description_texts.h"

#include "engine/day_serial.h"
#include "engine/periods.h"
#include "text_tables.h"

namespace tesmira {

SectorRequest SectorRequestOf(int i, double viewValue, int dayNumber,
                              const SectorTimeTable& times) {
    SectorRequest r;
    r.mode = ModeFromSelector(viewValue);
    r.dayIndex = r.mode == AnimalMode ? DayAnimal(dayNumber) : WeekdayIndex(dayNumber);
    r.s = r.mode == DoshaMode ? i / 2 : i;
    if (i >= 0 && i < kSectorCount) {
        r.timeSpan = TimeSpanText(times[static_cast<size_t>(i)]);
    }
    return r;
}

DescriptionTexts SectorTexts(const SectorRequest& r) {
    const int v = r.mode;
    // Only the animal signs read the officer of the hour; the other modes read the period itself.
    const int t = v == AnimalMode ? OfficerIndex(r.s, r.dayIndex) : r.s;
    DescriptionTexts texts;
    texts.hourName = PeriodTitle(v, r.s);
    texts.timeSpan = r.timeSpan;
    texts.intText = PeriodText(v, t);
    texts.dayShown = v != DoshaMode;
    if (texts.dayShown) {
        texts.dayName = DayTitle(v, r.dayIndex);
        texts.intDay = DayText(v, r.dayIndex);
    }
    texts.action = ActionLine(v, r.s);
    return texts;
}

} // namespace tesmira
