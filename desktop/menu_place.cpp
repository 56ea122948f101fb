/*
 * Places the popup menu from the click, then fits it to the screen.
 */
#include "desktop/menu_place.h"

#include <algorithm>

namespace tesmira {

Point PopupMenuCorner(Point cursor, int items) {
    // A click at (1900, 1060) with 7 items gives (1770, 913).
    return {cursor.x - 130, cursor.y - 21 * items};
}

Point PopupMenuPlace(Point cursor, int width, int height, const Rect& screen, int items) {
    Point corner = PopupMenuCorner(cursor, items);
    if (corner.y < screen.top) {
        corner.y = cursor.y + 1;
    }
    const int right = screen.left + screen.width;
    const int bottom = screen.top + screen.height;
    // The max comes last, so the left and top edges win when the menu is too large.
    return {std::max(screen.left, std::min(corner.x, right - width)),
            std::max(screen.top, std::min(corner.y, bottom - height))};
}

} // namespace tesmira
