// Geometry of the tasks window's month calendar: 8 equal rows (the month navigation, the weekday
// names with the weekday boxes, six weeks) and 7 equal columns, Monday first. The day markers
// sit at the right of each day's box, one pixel apart.
#pragma once

#include <optional>
#include <vector>

namespace tesmira {

inline constexpr int kCalendarRows = 8;
inline constexpr int kCalendarColumns = 7;
inline constexpr int kCalendarFirstWeekRow = 2;
inline constexpr int kCalendarMaxMarkers = 6;

struct CalendarCell {
    int row = 0;    // 0..7
    int column = 0; // Monday 0 ... Sunday 6
    bool operator==(const CalendarCell&) const = default;
};

struct CalendarRect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const CalendarRect&) const = default;
};

// The cell of day `day` (1..31) of a month whose 1st has the task weekday `firstWeekday`
// (Monday 0): the 1st lies in row 2, in its weekday's column.
CalendarCell CellOfDay(int firstWeekday, int day);
// Which day of that month a cell shows: 1..length for the month's own days, 0 or less for the
// days of the month before (0 is its last day), more than the length for the month after.
int DayOfCell(int firstWeekday, CalendarCell cell);

CalendarRect CellRect(CalendarCell cell, double width, double height);
// The cell under a point of the calendar, none outside it.
std::optional<CalendarCell> CellAt(double x, double y, double width, double height);

// The box the markers of a day align to: its right edge and its top and bottom.
struct MarkerBox {
    double right = 0;
    double top = 0;
    double bottom = 0;
    bool operator==(const MarkerBox&) const = default;
};

MarkerBox DayMarkerBox(CalendarCell cell, double width, double height);

// The rectangles of a day's markers for `taskCount` tasks, at most six: one row centred on the
// box for one to three tasks, rows from the bottom up for more. Markers run from the box's right
// edge leftwards.
std::vector<CalendarRect> DayMarkers(const MarkerBox& box, int taskCount, int markerWidth,
                                     int markerHeight);

} // namespace tesmira
