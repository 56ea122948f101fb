/*
 * Maps between days of a month, cells of the calendar grid, points and pixel rectangles. CellOfDay
 * and DayOfCell are inverses, as CellRect and CellAt are for points inside the calendar. Markers
 * take two steps: DayMarkerBox gives the area in a day's cell, then DayMarkers fills it from the
 * right.
 */
#include "tasks/calendar_layout.h"

#include <algorithm>
#include <cmath>

namespace tesmira {

// With firstWeekday 2, day 6 has slot 7, so it lands in row 3, column 0.
CalendarCell CellOfDay(int firstWeekday, int day) {
    const int slot = firstWeekday + day - 1;
    return {kCalendarFirstWeekRow + slot / kCalendarColumns, slot % kCalendarColumns};
}

int DayOfCell(int firstWeekday, CalendarCell cell) {
    return (cell.row - kCalendarFirstWeekRow) * kCalendarColumns + cell.column - firstWeekday + 1;
}

CalendarRect CellRect(CalendarCell cell, double width, double height) {
    const double w = width / kCalendarColumns;
    const double h = height / kCalendarRows;
    return {cell.column * w, cell.row * h, (cell.column + 1) * w, (cell.row + 1) * h};
}

// The negated test also turns away NaN and, since no x is both >= 0 and < 0, an empty calendar
// before the divisions below.
std::optional<CalendarCell> CellAt(double x, double y, double width, double height) {
    if (!(x >= 0 && y >= 0 && x < width && y < height)) {
        return std::nullopt;
    }
    // The cap guards against a product that rounds up to the full width, which would give column
    // 7.
    const int column =
        std::min(kCalendarColumns - 1, static_cast<int>(x * kCalendarColumns / width));
    const int row = std::min(kCalendarRows - 1, static_cast<int>(y * kCalendarRows / height));
    return CalendarCell{row, column};
}

// The offsets place the box beside the day's number, which is drawn at the cell's right.
MarkerBox DayMarkerBox(CalendarCell cell, double width, double height) {
    const double w = width / kCalendarColumns;
    const double h = height * 0.125;
    // Each row down moves the box up one more pixel: at height 400, row 2 spans 103 to 151.
    const int p = cell.row;
    return {std::nearbyint((cell.column + 1) * w - 20), p * h - p + 5, (p + 1) * h - p + 3};
}

std::vector<CalendarRect> DayMarkers(const MarkerBox& box, int taskCount, int markerWidth,
                                     int markerHeight) {
    std::vector<CalendarRect> markers;
    const double w = markerWidth;
    const double h = markerHeight;
    const double middle = box.top + (box.bottom - box.top) * 0.5;
    for (int n = 0; n < std::min(taskCount, kCalendarMaxMarkers); ++n) {
        const int r = n / 3;
        const int i = n % 3;
        // From right edge 680 with width 5, marker 0 spans 675 to 680 and marker 1 spans 669 to
        // 674.
        const double left = box.right - (i + 1) * w - i;
        const double right = box.right - i * w - i;
        if (taskCount <= 3) {
            markers.push_back({left, middle - markerHeight / 2, right, middle + markerHeight / 2});
        } else {
            markers.push_back({left, box.bottom - (r + 1) * h - r, right, box.bottom - r * h - r});
        }
    }
    return markers;
}

} // namespace tesmira
