/*
 * Stacks the window's rows from top to bottom, each place derived from the one above it, so that a
 * taller text pushes down everything below it and the client height with it.
 */
#include "description_geometry.h"

#include "engine/modes.h"

namespace tesmira {

DescriptionLayout LayOutDescription(int mode, int periodTextHeight, int dayTextHeight) {
    DescriptionLayout l;
    const int textBottom = kDescriptionTextTop + periodTextHeight;
    l.dayTitleTop = textBottom + 10;
    l.dayTextTop = l.dayTitleTop + kDescriptionDayTitleHeight + 10;
    if (mode >= 0 && mode < kModeCount) {
        const ModeRow& row = ModeOf(mode);
        // With texts 100 and 50 high the period's text ends at 154, the day's starts at 189 and
        // the line falls at 244; without a day it falls at 159.
        l.lineTop = (row.day != DayLore::None ? l.dayTextTop + dayTextHeight : textBottom) + 5;
        l.actionTop = l.lineTop + kDescriptionLineHeight - 5;
        l.actionHeight = row.descriptionActionHeight;
    } else {
        // The summary: no separator or action, the window ends 20 pixels below the text.
        l.lineTop = textBottom + 5;
        l.actionTop = l.lineTop;
        l.actionHeight = 15;
    }
    l.clientHeight = l.actionTop + l.actionHeight;
    return l;
}

} // namespace tesmira
