/*
 * Pins the index arithmetic of the twelve-day cycle and the rounding of the view selector, with 1
 * January 2000 as the known day.
 */
#include "base/date_time.h"
#include "engine/periods.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

TEST(Periods, DayAnimalAndOfficer) {
    const int jan1 = DayNumber({2000, 1, 1}); // day of the Horse
    EXPECT_EQ(DayAnimal(jan1), 6);
    // A negative day number must still land in 0 to 11, although % in C++ keeps the sign of its
    // left operand.
    EXPECT_EQ(DayAnimal(-9), 11);

    struct Case {
        int h, d, o;
    };
    const Case cases[] = {{0, 0, 0}, {0, 11, 1}, {11, 0, 11}, {6, 6, 0}, {0, 6, 6}, {0, 1, 11}};
    for (const Case& c : cases) {
        // The result is the first index minus the second, wrapped into 0 to 11: for 0 and 11 it is
        // -11 + 12 = 1.
        EXPECT_EQ(OfficerIndex(c.h, c.d), c.o) << c.h << " " << c.d;
    }
}

TEST(CurrentPeriods, FirstOfJanuary2000) {
    const int jan1 = DayNumber({2000, 1, 1});
    const CurrentPeriods horse = CurrentPeriodsOf(1, 6, jan1);
    EXPECT_EQ(horse.weekday, 6);
    EXPECT_EQ(horse.dayAnimal, 6);
    EXPECT_EQ(horse.officer, 0);
    EXPECT_EQ(CurrentPeriodsOf(1, 0, jan1).officer, 6);
    EXPECT_EQ(CurrentPeriodsOf(2, 5, jan1).period, 5);
}

TEST(CurrentPeriods, ModeFromSelectorRoundsToNearest) {
    EXPECT_EQ(ModeFromSelector(0), 0);
    EXPECT_EQ(ModeFromSelector(0.49), 0);
    // A half rounds up, so mode 1 begins at exactly 0.5.
    EXPECT_EQ(ModeFromSelector(0.5), 1);
    EXPECT_EQ(ModeFromSelector(1.49), 1);
    EXPECT_EQ(ModeFromSelector(2), 2);
}

} // namespace
} // namespace tesmira
