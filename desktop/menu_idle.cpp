#include "desktop/menu_idle.h"

namespace tesmira {

bool MenuIdle::Painted() {
    if (!MenuJustOpened) {
        return false;
    }
    MenuJustOpened = false;
    MenuIdleTicks = kIdleStart;
    return true;
}

bool MenuIdle::Second(bool pointerOnItem) {
    if (pointerOnItem) {
        return false;
    }
    --MenuIdleTicks;
    return MenuIdleTicks < 0;
}

} // namespace tesmira
