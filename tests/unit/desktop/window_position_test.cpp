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

} // namespace
} // namespace tesmira
