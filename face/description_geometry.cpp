#include "description_geometry.h"

#include "engine/periods.h"

namespace tesmira {

DescriptionLayout LayOutDescription(int mode, int intHeight, int intDayHeight) {
    DescriptionLayout l;
    const int intBottom = kDescriptionTextTop + intHeight;
    l.dayNameTop = intBottom + 10;
    l.intDayTop = l.dayNameTop + kDescriptionDayNameHeight + 10;
    if (mode == MeridianMode || mode == AnimalMode) {
        l.line2Top = l.intDayTop + intDayHeight + 5;
        l.actionTop = l.line2Top + kDescriptionLineHeight - 5;
        l.actionHeight = 31;
    } else if (mode == DoshaMode) {
        l.line2Top = intBottom + 5;
        l.actionTop = l.line2Top + kDescriptionLineHeight - 5;
        l.actionHeight = 41;
    } else {
        // The summary: no separator or action, the window ends 20 pixels below the text.
        l.line2Top = intBottom + 5;
        l.actionTop = l.line2Top;
        l.actionHeight = 15;
    }
    l.clientHeight = l.actionTop + l.actionHeight;
    return l;
}

ScreenPoint DescriptionPlace(ScreenPoint clock, int clockWidth, int outerWidth) {
    ScreenPoint p{clock.x - outerWidth, clock.y + 30};
    if (p.x < 0) {
        p.x = clock.x + clockWidth;
    }
    if (p.y < 0) {
        p.y = 0;
    }
    return p;
}

} // namespace tesmira
