#include "tasks/calendar_layout.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// The tasks window's calendar: 369 x 160, so rows are 20 high and columns 52.714 wide.
constexpr double W = 369;
constexpr double H = 160;

TEST(CalendarLayout, TheFirstLiesInRowTwoInItsWeekdaysColumn) {
    // March 2025 begins on a Saturday (task weekday 5).
    EXPECT_EQ(CellOfDay(5, 1), (CalendarCell{2, 5}));
    EXPECT_EQ(CellOfDay(5, 3), (CalendarCell{3, 0}));
    EXPECT_EQ(CellOfDay(5, 31), (CalendarCell{7, 0}));
    // A month beginning on a Monday starts at the row's first cell.
    EXPECT_EQ(CellOfDay(0, 1), (CalendarCell{2, 0}));
    EXPECT_EQ(DayOfCell(5, {2, 0}), -4); // the 24th of February
    EXPECT_EQ(DayOfCell(5, {3, 0}), 3);
    EXPECT_EQ(DayOfCell(5, {7, 1}), 32); // the 1st of April
}

TEST(CalendarLayout, PointsFallInTheirCellAndNowhereOutside) {
    EXPECT_EQ(CellAt(0, 0, W, H), (CalendarCell{0, 0}));
    EXPECT_EQ(CellAt(52.7, 39.9, W, H), (CalendarCell{1, 0}));
    EXPECT_EQ(CellAt(52.8, 40, W, H), (CalendarCell{2, 1}));
    EXPECT_EQ(CellAt(368.9, 159.9, W, H), (CalendarCell{7, 6}));
    EXPECT_FALSE(CellAt(369, 10, W, H));
    EXPECT_FALSE(CellAt(-0.1, 10, W, H));
    EXPECT_FALSE(CellAt(10, 160, W, H));
}

TEST(CalendarLayout, MarkerBoxBesideTheDayNumber) {
    // Right edge (j + 1) x W/7 - 20 rounded, top p x 20 - p + 5, bottom (p + 1) x 20 - p + 3.
    EXPECT_EQ(DayMarkerBox({4, 2}, W, H), (MarkerBox{138, 81, 99}));
    EXPECT_EQ(DayMarkerBox({5, 3}, W, H), (MarkerBox{191, 100, 118}));
    // Halves round to even: 20.5 - 20 gives 0, 61.5 - 20 gives 42.
    EXPECT_EQ(DayMarkerBox({2, 0}, 143.5, H).right, 0);
    EXPECT_EQ(DayMarkerBox({2, 2}, 143.5, H).right, 42);
}

TEST(CalendarLayout, UpToThreeMarkersInOneRowCentredOnTheBox) {
    const MarkerBox box{138, 81, 99}; // middle 90
    EXPECT_TRUE(DayMarkers(box, 0, 9, 9).empty());
    EXPECT_EQ(DayMarkers(box, 2, 9, 9),
              (std::vector<CalendarRect>{{129, 86, 138, 94}, {119, 86, 128, 94}}));
    EXPECT_EQ(DayMarkers(box, 3, 9, 9).back(), (CalendarRect{109, 86, 118, 94}));
}

TEST(CalendarLayout, FourOrMoreMarkersFillRowsFromTheBottomUpToSix) {
    const MarkerBox box{191, 100, 118};
    const std::vector<CalendarRect> six{
        {182, 109, 191, 118}, {172, 109, 181, 118}, {162, 109, 171, 118},
        {182, 99, 191, 108},  {172, 99, 181, 108},  {162, 99, 171, 108},
    };
    EXPECT_EQ(DayMarkers(box, 8, 9, 9), six);
    EXPECT_EQ(DayMarkers(box, 6, 9, 9), six);
    EXPECT_EQ(DayMarkers(box, 4, 9, 9),
              (std::vector<CalendarRect>{six[0], six[1], six[2], six[3]}));
}

} // namespace
} // namespace tesmira
