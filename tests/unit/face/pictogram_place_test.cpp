#include "astronomy/solar_day.h"
#include "base/date_time.h"
#include "engine/sectors.h"
#include "face/pictogram_place.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tesmira {
namespace {

// The face draws the sectors in a 260-pixel square.
constexpr double kPie = 260;

TEST(PictogramRect, FullSizeWhereItFitsSmallerInNarrowWedgesNoneBelowTheSmallest) {
    struct Case {
        double start, end;
        double size; // 0: none
    };
    const Case cases[] = {
        {0, 30, 36},       // an ordinary double-hour
        {-10, 200, 36},    // more than half a turn
        {80, 100, 29},     // 20 degrees around an axis
        {45, 65, 23},      // 20 degrees across a diagonal, where an upright square fits least
        {82.5, 97.5, 22},  // 15 degrees around an axis
        {127.5, 142.5, 0}, // 15 degrees across a diagonal: less than the smallest fits
        {0, 9.5, 0},
    };
    for (const Case& c : cases) {
        const auto place = PictogramRect(c.start, c.end, kPie, kPie);
        EXPECT_EQ(place ? place->size : 0, c.size) << c.start << ".." << c.end;
    }
    // Centred on the bisector at three quarters of the radius.
    const auto right = PictogramRect(-15, 15, kPie, kPie);
    ASSERT_TRUE(right);
    EXPECT_DOUBLE_EQ(right->left + right->size / 2, 130 + 97.5);
    EXPECT_DOUBLE_EQ(right->top + right->size / 2, 130);
}

bool Overlap(const PictogramPlace& a, const PictogramPlace& b) {
    return std::max(a.left, b.left) < std::min(a.left + a.size, b.left + b.size) &&
           std::max(a.top, b.top) < std::min(a.top + a.size, b.top + b.size);
}

// Every day of a year, every mode and length of the double-hours, from the equator to 70° N:
// the pictures shown never overlap, and every double-hour at least 31 degrees wide shows its
// picture at full size.
TEST(PictogramRect, NoTwoPicturesOverlapOnAnyDayUpToSeventyNorth) {
    const int moscowLongitude = 37 * 60 + 35;
    for (const int latitude : {0, 55 * 60 + 45, 70 * 60}) {
        int shown = 0, smaller = 0;
        for (int day = DayNumber({2024, 1, 1}); day < DayNumber({2025, 1, 1}); ++day) {
            const SolarDay sun =
                ComputeSolarDay(DateOfDayNumber(day), 3, latitude, moscowLongitude, 0);
            for (int hours : {ConstantHours, VariableHours, IntegralHours}) {
                for (int mode = 0; mode < kModeCount; ++mode) {
                    const SectorLayout layout = LayoutSectors(sun, hours, mode);
                    std::vector<PictogramPlace> places;
                    for (int i = 0; i < kSectorCount; ++i) {
                        const Sector& s = layout.sectors[i];
                        if (!s.visible || !PictogramFrame(i, mode)) {
                            continue;
                        }
                        const auto place = PictogramRect(s.startAngle, s.endAngle, kPie, kPie);
                        if (std::abs(s.endAngle - s.startAngle) >= 31) {
                            ASSERT_TRUE(place);
                            EXPECT_EQ(place->size, kPictogramSize);
                        }
                        if (place) {
                            places.push_back(*place);
                            smaller += place->size < kPictogramSize;
                        }
                    }
                    for (std::size_t a = 0; a < places.size(); ++a) {
                        for (std::size_t b = a + 1; b < places.size(); ++b) {
                            ASSERT_FALSE(Overlap(places[a], places[b]))
                                << "latitude " << latitude << ", day " << day << ", hours " << hours
                                << ", mode " << mode;
                        }
                    }
                    shown += static_cast<int>(places.size());
                }
            }
        }
        EXPECT_GT(shown, 0) << latitude;
        // The narrow wedges of winter and summer do occur.
        if (latitude > 0) {
            EXPECT_GT(smaller, 0) << latitude;
        }
    }
}

} // namespace
} // namespace tesmira
