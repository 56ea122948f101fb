/*
 * Counts down the idle seconds of an open popup menu.
 */
#include "desktop/menu_idle.h"

namespace tesmira {

bool MenuIdle::painted() {
    if (!justOpened_) {
        return false;
    }
    justOpened_ = false;
    ticks_ = kIdleStart;
    return true;
}

bool MenuIdle::second(bool pointerOnItem) {
    if (pointerOnItem) {
        return false;
    }
    // From 4 the count runs 3, 2, 1, 0, -1, so the fifth idle second returns true.
    --ticks_;
    return ticks_ < 0;
}

} // namespace tesmira
