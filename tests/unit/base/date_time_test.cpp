/*
 * Checks the conversions between calendar dates, day serials counted from 30 December 1899, and
 * milliseconds since 1970. Fixed values come first, because a round trip alone would miss an error
 * that both directions share. A serial is the day number plus the time of day as a fraction of
 * 86400 seconds, so noon adds 0.5. The tests of hours and minutes, formats and UTC offsets then
 * settle where a value is rounded and where a part is dropped.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

namespace tesmira {
namespace {

TEST(DaySerial, KnownDayNumbers) {
    EXPECT_EQ(DayNumber({1899, 12, 30}), 0);
    EXPECT_EQ(DayNumber({1900, 3, 1}), 61); // 1900 is no leap year
    EXPECT_EQ(DayNumber({2000, 1, 1}), 36526);
    EXPECT_EQ(DayNumber({2024, 2, 29}), 45351);
    EXPECT_EQ(DateOfDayNumber(36526), (CivilDate{2000, 1, 1}));
    EXPECT_EQ(DateOfDayNumber(-1), (CivilDate{1899, 12, 29}));
}

TEST(DaySerial, DateRoundTripOverTwoCenturies) {
    // Both end dates are included, more than 73,000 days. The assertion ends the test at the first
    // bad day instead of reporting thousands.
    for (int n = DayNumber({1900, 1, 1}); n <= DayNumber({2100, 12, 31}); ++n) {
        ASSERT_EQ(DayNumber(DateOfDayNumber(n)), n);
    }
}

TEST(DaySerial, DateTimeRoundTrip) {
    const DateTime t{2013, 12, 24, 23, 23, 23, 456};
    const double serial = DaySerial(t);
    EXPECT_DOUBLE_EQ(serial, DayNumber({2013, 12, 24}) + (23 * 3600 + 23 * 60 + 23.456) / 86400);
    // A double near 41632 has steps of about 0.6 microseconds, so the fields come back exactly
    // only if the time is rounded to milliseconds, not cut.
    EXPECT_EQ(DateTimeOf(serial), t);
    EXPECT_DOUBLE_EQ(DaySerial({2000, 1, 1, 12, 0, 0, 0}), 36526.5);
    // Half a millisecond before midnight rounds into the next day.
    EXPECT_EQ(DateTimeOf(36526.0 - 0.4 / 86'400'000), (DateTime{2000, 1, 1, 0, 0, 0, 0}));
}

TEST(DaySerial, HourMinuteRoundsToMillisecondsAndDropsSeconds) {
    struct Case {
        double fraction;
        HourMinute expected;
    };
    // The time of day is measured from the day boundary below the value: -0.25 lies 0.75 above -1,
    // which is 18:00. The last case rounds up to 24:00 and must wrap to 0:00.
    const Case cases[] = {
        {0.5, {12, 0}},
        {(7 * 3600 + 37 * 60 + 59.9994) / 86400, {7, 37}}, // rounds down to 59.999 s
        {(7 * 3600 + 37 * 60 + 59.9996) / 86400, {7, 38}}, // rounds up to the next minute
        {1.25, {6, 0}},                                    // a day or more: its time of day
        {-0.25, {18, 0}},
        {1.0 - 1e-12, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HourMinuteOf(c.fraction), c.expected) << c.fraction;
    }
}

TEST(Weekdays, FromSundayAndFromMonday) {
    const int jan1 = DayNumber({2000, 1, 1}); // a Saturday
    // 36526 is a multiple of 7, so this day has the weekday of day 0.
    EXPECT_EQ(WeekdayIndex(jan1), 6);
    EXPECT_EQ(MondayFirstWeekday(jan1), 5);
    EXPECT_EQ(WeekdayIndex(jan1 + 1), 0);       // Sunday
    EXPECT_EQ(MondayFirstWeekday(jan1 + 2), 0); // Monday
    // A plain remainder of a negative number can be negative; the index must still lie in 0 to 6.
    EXPECT_EQ(WeekdayIndex(-1), 5);             // 29 December 1899, a Friday
    EXPECT_EQ(MondayFirstWeekday(-1), 4);
}

TEST(MillisecondsSince1970, RoundTripAcrossTheEpoch) {
    const DateTime cases[] = {{1970, 1, 1, 0, 0, 0, 0},
                              {1969, 12, 31, 23, 59, 59, 999},
                              {2024, 2, 29, 12, 30, 15, 250},
                              {1899, 12, 30, 0, 0, 0, 0}};
    for (const DateTime& t : cases) {
        EXPECT_EQ(DateTimeOfMilliseconds(MillisecondsSince1970(t)), t) << t.year;
    }
    EXPECT_EQ(MillisecondsSince1970({1969, 12, 31, 23, 59, 59, 999}), -1);
    EXPECT_EQ(MillisecondsSince1970({2000, 3, 1, 0, 0, 0, 0}), 951868800000);
}

TEST(DaySerial, Formats) {
    EXPECT_EQ(FormatDate({2013, 12, 24}), "24.12.2013");
    EXPECT_EQ(FormatDate({2000, 1, 5}), "05.01.2000");
    EXPECT_EQ(FormatClockTime({2013, 12, 24, 3, 4, 5, 999}), "03:04:05");
    // The time is 23:59:59, and the seconds are dropped; rounding to the nearest minute would show
    // 00:00.
    EXPECT_EQ(FormatHourMinute(23.0 / 24 + 59.0 / 1440 + 59.0 / 86400), "23:59");
}

TEST(DaySerial, UtcOffsetRoundsToSixDecimals) {
    const DateTime utc{2024, 6, 21, 9, 0, 0, 750};
    // Milliseconds do not count: with them the difference would be 2:59:59.260, or 2.999794 hours.
    EXPECT_DOUBLE_EQ(UtcOffsetHours({2024, 6, 21, 12, 0, 0, 10}, utc), 3.0);
    EXPECT_DOUBLE_EQ(UtcOffsetHours({2024, 6, 21, 14, 30, 0, 0}, utc), 5.5);
    EXPECT_DOUBLE_EQ(UtcOffsetHours({2024, 6, 20, 23, 0, 0, 0}, utc), -10.0);
    // One second apart: 1/3600 h = 0.000277..., shown to six decimals.
    EXPECT_DOUBLE_EQ(UtcOffsetHours({2024, 6, 21, 12, 0, 1, 0}, utc), 3.000278);
}

} // namespace
} // namespace tesmira
