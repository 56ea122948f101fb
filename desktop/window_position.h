// Where the clock window goes at start: the stored position, unless it is lost off every screen.
#pragma once

#include <optional>
#include <vector>

namespace tesmira {

// The stored "Left" and "Top"; each may be absent on its own.
struct StoredPosition {
    std::optional<int> Left;
    std::optional<int> Top;
};

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// True when `window` shares no pixel with any of `screens` (also when there is no screen).
// A window partly off a screen is not off-screen.
bool LiesOffScreen(const Rect& window, const std::vector<Rect>& screens);

// The position to move the window to before it is first shown: the stored Left and Top over
// `current` (the window's unplaced position). Nothing when neither is stored, or when the window
// there would lie wholly off every screen; the system then places it.
std::optional<Point> StartPosition(const StoredPosition& stored, Point current, int width,
                                   int height, const std::vector<Rect>& screens);

// `p` moved the least so that a window of width x height lies inside `area`; a window larger
// than the area keeps its top-left corner in it.
Point KeptInside(Point p, int width, int height, const Rect& area);

// A window of width x height centred in `area` (a screen's available part), kept inside it.
Point CentredIn(const Rect& area, int width, int height);

// Where a window of width x height opens beside the clock: its right edge on the clock's left
// edge, 30 pixels below the clock's top; on the clock's right when the left has no room within
// `area` (the available part of the clock's screen); else as far left as fits. Always inside
// `area`, never above or below it.
Point BesideClock(const Rect& clock, int width, int height, const Rect& area);

} // namespace tesmira
