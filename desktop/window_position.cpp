/*
 * Rectangle arithmetic for placing windows. A stored position is only tested against the screens
 * and is used as it stands or dropped, whereas the other placements work out a wished corner and
 * let KeptInside clamp it.
 */
#include "desktop/window_position.h"

#include <algorithm>
#include <cstdint>

namespace tesmira {

namespace {

// Computed in 64 bits: a stored coordinate may be anywhere in the 32-bit range.
bool Overlap(const Rect& a, const Rect& b) {
    auto aRight = std::int64_t{a.left} + a.width;
    auto aBottom = std::int64_t{a.top} + a.height;
    auto bRight = std::int64_t{b.left} + b.width;
    auto bBottom = std::int64_t{b.top} + b.height;
    // The comparisons are strict, so rectangles that merely touch do not overlap: a window
    // starting at x = 1920 is off a screen covering 0 to 1919.
    return std::max<std::int64_t>(a.left, b.left) < std::min(aRight, bRight) &&
           std::max<std::int64_t>(a.top, b.top) < std::min(aBottom, bBottom);
}

} // namespace

bool LiesOffScreen(const Rect& window, const std::vector<Rect>& screens) {
    return std::none_of(screens.begin(), screens.end(),
                        [&](const Rect& screen) { return Overlap(window, screen); });
}

std::optional<Point> StartPosition(const StoredPosition& stored, Point current, int width,
                                   int height, const std::vector<Rect>& screens) {
    if (!stored.Left && !stored.Top)
        return std::nullopt;
    Point p{stored.Left.value_or(current.x), stored.Top.value_or(current.y)};
    if (LiesOffScreen({p.x, p.y, width, height}, screens))
        return std::nullopt;
    return p;
}

Point KeptInside(Point p, int width, int height, const Rect& area) {
    const auto keep = [](int v, int size, int start, int length) {
        // The max is applied last so that the start edge wins for an oversized window: 500 wide in
        // an area from 0 to 400, the min gives at most -100 and the max brings it back to 0.
        return std::max(start, std::min(v, start + length - size));
    };
    return {keep(p.x, width, area.left, area.width), keep(p.y, height, area.top, area.height)};
}

Point CentredIn(const Rect& area, int width, int height) {
    return KeptInside({area.left + (area.width - width) / 2, area.top + (area.height - height) / 2},
                      width, height, area);
}

Point BesideClock(const Rect& clock, int width, int height, const Rect& area) {
    const int left = clock.left - width;
    const int right = clock.left + clock.width;
    // The left is also taken when neither side has room; KeptInside then moves the window to the
    // area's left edge. With a clock at 100, 200 wide, and a window 300 wide, left is -200, so x
    // becomes 300 if the area reaches 600.
    const int x = left >= area.left || right + width > area.left + area.width ? left : right;
    return KeptInside({x, clock.top + 30}, width, height, area);
}

} // namespace tesmira
