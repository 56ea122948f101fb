#include "desktop/menu_idle.h"
#include "desktop/menu_place.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// Seconds of the idle timer with the pointer off the menu until it asks to close.
int IdleSecondsUntilClose(MenuIdle& idle) {
    for (int second = 1; second <= 100; ++second) {
        if (idle.second(false))
            return second;
    }
    return -1;
}

TEST(MenuIdle, FirstPaintStartsFiveIdleSeconds) {
    MenuIdle idle;
    EXPECT_FALSE(idle.painted()); // not opened: no timer
    idle.opening();
    EXPECT_TRUE(idle.painted());
    EXPECT_EQ(idle.ticks(), 4);
    EXPECT_FALSE(idle.painted()); // later paints change nothing
    EXPECT_EQ(IdleSecondsUntilClose(idle), 5);
}

TEST(MenuIdle, PointerOnAnItemHoldsTheCountAndAHoverRestartsIt) {
    MenuIdle idle;
    idle.opening();
    idle.painted();
    EXPECT_FALSE(idle.second(false));
    EXPECT_FALSE(idle.second(false));
    EXPECT_FALSE(idle.second(false));
    EXPECT_EQ(idle.ticks(), 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(idle.second(true));
    EXPECT_EQ(idle.ticks(), 1);
    idle.hovered();
    EXPECT_EQ(IdleSecondsUntilClose(idle), 5);
}

TEST(MenuIdle, ReopeningRestartsTheCount) {
    MenuIdle idle;
    idle.opening();
    idle.painted();
    idle.second(false);
    idle.second(false);
    idle.opening();
    idle.painted();
    EXPECT_EQ(IdleSecondsUntilClose(idle), 5);
}

TEST(PopupMenuPlace, AboveAndLeftOfTheClickKeptOnTheScreen) {
    const Rect screen{0, 0, 1024, 768};
    struct Case {
        Point cursor;
        Point corner;
    } cases[] = {
        {{600, 700}, {470, 553}},  // the place itself: 130 left, 7 x 21 above
        {{60, 700}, {0, 553}},     // left edge
        {{1010, 760}, {874, 613}}, // bottom right tray: pushed left onto the screen
        {{1012, 16}, {874, 17}},   // top right tray: below the pointer instead
        {{500, 147}, {370, 0}},    // just fits above
        {{500, 146}, {370, 147}},  // one pixel short: below
        {{500, 767}, {370, 620}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PopupMenuPlace(c.cursor, 150, 134, screen), c.corner)
            << c.cursor.x << "," << c.cursor.y;
    EXPECT_EQ(PopupMenuCorner({600, 700}), (Point{470, 553}));
}

TEST(PopupMenuPlace, OnAScreenThatDoesNotStartAtTheOrigin) {
    const Rect second{1920, 200, 1280, 800};
    EXPECT_EQ(PopupMenuPlace({3190, 990}, 150, 134, second), (Point{3050, 843}));
    EXPECT_EQ(PopupMenuPlace({1925, 210}, 150, 134, second), (Point{1920, 211}));
    // A menu taller than the screen keeps its top on the screen.
    EXPECT_EQ(PopupMenuPlace({2500, 300}, 150, 900, second), (Point{2370, 200}));
}

} // namespace
} // namespace tesmira
