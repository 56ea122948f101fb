#include "desktop/window_position.h"

#include <climits>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

const std::vector<Rect> OneScreen = {{0, 0, 1024, 768}};
// A second screen to the right, lower and smaller.
const std::vector<Rect> TwoScreens = {{0, 0, 1920, 1080}, {1920, 200, 1280, 800}};

TEST(LiesOffScreen, OnlyWhenNoPixelIsOnAnyScreen) {
    struct Case {
        Rect window;
        const std::vector<Rect>& screens;
        bool off;
    } cases[] = {
        {{100, 100, 379, 658}, OneScreen, false},
        {{-378, 100, 379, 658}, OneScreen, false}, // one column still visible
        {{-379, 100, 379, 658}, OneScreen, true},  // touches the left edge only
        {{1023, 767, 379, 658}, OneScreen, false},
        {{1024, 0, 379, 658}, OneScreen, true},
        {{0, 768, 379, 658}, OneScreen, true},
        {{0, -658, 379, 658}, OneScreen, true},
        {{2500, 500, 379, 658}, TwoScreens, false},  // on the second screen
        {{2500, -500, 379, 658}, TwoScreens, true},  // above the second screen
        {{1700, -100, 379, 658}, TwoScreens, false}, // across both
        {{3200, 300, 379, 658}, TwoScreens, true},   // right of the second screen
        {{INT_MAX, INT_MAX, 379, 658}, OneScreen, true},
        {{INT_MIN, INT_MIN, 379, 658}, OneScreen, true},
        {{100, 100, 379, 658}, {}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LiesOffScreen(c.window, c.screens), c.off)
            << c.window.left << "," << c.window.top;
}

TEST(StartPosition, StoredCoordinatesOverTheUnplacedPosition) {
    Point current{30, 40};
    EXPECT_EQ(StartPosition({}, current, 379, 658, OneScreen), std::nullopt);
    EXPECT_EQ(StartPosition({500, 100}, current, 379, 658, OneScreen), (Point{500, 100}));
    EXPECT_EQ(StartPosition({500, std::nullopt}, current, 379, 658, OneScreen), (Point{500, 40}));
    EXPECT_EQ(StartPosition({std::nullopt, -600}, current, 379, 658, OneScreen), (Point{30, -600}));
    EXPECT_EQ(StartPosition({5000, 100}, current, 379, 658, OneScreen), std::nullopt);
    EXPECT_EQ(StartPosition({std::nullopt, 900}, current, 379, 658, OneScreen), std::nullopt);
}

// The description window (437 x 326 with its frame) beside a 379 x 658 clock.
TEST(BesideClock, LeftElseRightElseClampedAndAlwaysWithinTheScreen) {
    struct Case {
        Rect clock;
        Rect area;
        Point expected;
    };
    const Rect screen{0, 0, 1024, 768};
    const Rect wide{0, 0, 1920, 1080};
    const Rect panelAbove{0, 30, 1024, 738}; // a panel takes the top 30 pixels
    const Rect secondScreen{1920, 200, 1280, 800};
    const Case cases[] = {
        {{600, 100, 379, 658}, screen, {163, 130}},    // right edge on the clock's left edge
        {{437, 0, 379, 658}, wide, {0, 30}},           // exactly room enough on the left
        {{436, 0, 379, 658}, wide, {815, 30}},         // one pixel short: on the clock's right
        {{300, 0, 379, 658}, screen, {0, 30}},         // no room on either side: kept on screen
        {{645, 100, 379, 658}, screen, {208, 130}},    // the clock at the right edge
        {{900, 100, 379, 658}, screen, {463, 130}},    // the clock partly off the right edge
        {{-200, 0, 379, 658}, screen, {179, 30}},      // the clock partly off the left edge
        {{600, -40, 379, 658}, screen, {163, 0}},      // never above the screen
        {{600, -40, 379, 658}, panelAbove, {163, 30}}, // nor under a panel
        {{600, 700, 379, 658}, screen, {163, 442}},    // never below it
        {{2500, 300, 379, 658}, secondScreen, {2063, 330}},
        {{1920, 900, 379, 658}, secondScreen, {2299, 674}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BesideClock(c.clock, 437, 326, c.area), c.expected)
            << c.clock.left << "," << c.clock.top << " on " << c.area.left << "," << c.area.top;
    }
}

TEST(CentredIn, CentredAndKeptInsideASmallScreen) {
    EXPECT_EQ(CentredIn({0, 0, 1024, 768}, 324, 527), (Point{350, 120}));
    EXPECT_EQ(CentredIn({1920, 200, 1280, 800}, 383, 476), (Point{2368, 362}));
    // Larger than the screen: the top-left corner stays on it, so the title bar can be reached.
    EXPECT_EQ(CentredIn({0, 24, 640, 456}, 700, 500), (Point{0, 24}));
    EXPECT_EQ(CentredIn({100, 0, 300, 480}, 324, 527), (Point{100, 0}));
}

} // namespace
} // namespace tesmira
