// Where the popup menu opens: its top-left corner 130 pixels left of the click and 21 pixels
// above it for each of its items, so that it rises from a notification area at the bottom.
#pragma once

#include "desktop/window_position.h"

namespace tesmira {

constexpr int kMenuItemCount = 7; // the separator counts

// The corner before any adjustment to the screen.
Point PopupMenuCorner(Point cursor, int items = kMenuItemCount);

// The corner of a menu of `width` x `height` opened by a click at `cursor` on `screen`. When the
// menu would rise above the screen's top (a notification area at the top) it opens just below
// the pointer instead, so that it neither hides the icon under the pointer nor keeps itself open
// by lying under it. Then it moves just enough to lie wholly on the screen; a menu larger than
// the screen keeps its left and top edges on the screen's.
Point PopupMenuPlace(Point cursor, int width, int height, const Rect& screen,
                     int items = kMenuItemCount);

} // namespace tesmira
