/*
 * Checks a clock that is set by hand to a local time with its UTC offset in seconds. The first
 * test takes one clock through steps that build on each other, so their order matters; the second
 * sets up a new clock for each moment.
 */
#include "core/clock.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

TEST(SettableClock, ReadsBackTheSetMomentWithItsOffset) {
    SettableClock clock({2024, 6, 21, 12, 0, 5, 250}, 3 * 3600);
    EXPECT_EQ(clock.local(), (DateTime{2024, 6, 21, 12, 0, 5, 250}));
    EXPECT_EQ(WeekdayIndex(Today(clock)), 5); // a Friday
    EXPECT_EQ(clock.utcOffsetSeconds(), 10800);
    EXPECT_EQ(clock.secondsSince1970(), 1718960405); // 09:00:05 UTC

    // 12:00:05.250 plus 11:59:54.750 is exactly 24:00, so date and weekday must move on.
    clock.advance(11 * 3600 * 1000LL + 59 * 60 * 1000 + 54'750); // to local midnight
    EXPECT_EQ(clock.local(), (DateTime{2024, 6, 22, 0, 0, 0, 0}));
    EXPECT_EQ(WeekdayIndex(Today(clock)), 6);

    clock.setUtcOffset(-5 * 3600); // same instant, New York summer time
    EXPECT_EQ(clock.local(), (DateTime{2024, 6, 21, 16, 0, 0, 0}));
}

TEST(SettableClock, CrossesYearsLeapDaysAndTheEpoch) {
    // Seconds round down: one millisecond before 1970 is -1, not 0. The weekday is that of the
    // local date: 02:30 on Monday at +3 hours is still Sunday in UTC.
    struct Case {
        DateTime local;
        int offset;
        std::int64_t seconds;
        int weekday;
    } cases[] = {
        {{1970, 1, 1, 0, 0, 0, 0}, 0, 0, 4},
        {{1969, 12, 31, 23, 59, 59, 999}, 0, -1, 3},
        {{2000, 2, 29, 0, 0, 0, 0}, 0, 951782400, 2},
        {{2100, 3, 1, 0, 0, 0, 0}, 0, 4107542400, 1},
        {{2024, 1, 1, 2, 30, 0, 0}, 3 * 3600, 1704065400, 1},
        {{1899, 12, 30, 0, 0, 0, 0}, 0, -2209161600, 6},
    };
    for (const auto& c : cases) {
        SettableClock clock(c.local, c.offset);
        EXPECT_EQ(clock.secondsSince1970(), c.seconds) << c.local.year;
        EXPECT_EQ(clock.local(), c.local) << c.local.year;
        EXPECT_EQ(WeekdayIndex(Today(clock)), c.weekday) << c.local.year;
    }
}

} // namespace
} // namespace tesmira
