#include "show_period.h"

#include "text_tables.h"

#include <algorithm>

namespace tesmira {
namespace {

struct PanelLayout {
    int intHeight;
    int line2Top;
    int actionTop;
    int actionHeight;
};

constexpr PanelLayout kLayouts[3] = {
    {88, 245, 252, 31},  // meridians
    {44, 245, 252, 31},  // animal signs
    {110, 225, 232, 51}, // dosha periods: no day labels, more room for the note and action
};

PeriodPicture picture(int v, int k) {
    PeriodPicture p;
    p.strip = static_cast<PictureStrip>(v);
    const int size = v == DoshaMode ? kDoshaStripFrame : kStripFrame;
    p.frame = k;
    p.left = k * size;
    p.right = (k + 1) * size;
    p.bottom = size;
    return p;
}

} // namespace

PeriodView ShowPeriod(int v, int k, int dayNumber, const SectorTimeTable& times) {
    v = std::clamp(v, 0, 2);
    PeriodView view;
    view.periods = CurrentPeriodsOf(v, k, dayNumber);
    const CurrentPeriods& p = view.periods;

    const int s = v == DoshaMode ? 2 * k : k;
    if (s >= 0 && s < kSectorCount) {
        view.timeSpan = TimeSpanText(times[static_cast<size_t>(s)]);
    }
    view.hourName = PeriodTitle(v, k);
    view.dayLabelsVisible = v != DoshaMode;
    if (v != DoshaMode) {
        const int dayIndex = v == MeridianMode ? p.w : p.d;
        view.dayName = DayTitle(v, dayIndex);
        view.intDay = DayNote(v, dayIndex);
    }
    view.intText = PeriodNote(v, v == AnimalMode ? p.o : k);
    view.action = ActionLine(v, k);

    const PanelLayout& layout = kLayouts[v];
    view.intHeight = layout.intHeight;
    view.line2Top = layout.line2Top;
    view.actionTop = layout.actionTop;
    view.actionHeight = layout.actionHeight;
    view.picture = picture(v, k);
    return view;
}

} // namespace tesmira
