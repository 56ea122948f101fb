/*
 * Checks the conversion between date serials and calendar stamps in both directions. A serial
 * counts days from 30 December 1899, with the time of day as its fraction. Known serials are
 * turned into stamps first, then come rounding near a minute or midnight, the limits of the
 * calendar, and finally round trips through TaskSerial and TaskDateTime.
 */
#include "tasks/task_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tesmira {
namespace {

// The weekday counts from Monday as 0 to Sunday as 6.
struct StampCase {
    double serial;
    int year, month, day, weekday, hour, minute;
};

TEST(TaskDate, StampsOfKnownSerials) {
    const StampCase cases[] = {
        {0.0, 1899, 12, 30, 5, 0, 0},                                         // a Saturday
        {36526.0, 2000, 1, 1, 5, 0, 0},                                       // a Saturday
        {36526.5, 2000, 1, 1, 5, 12, 0},     {36585.0, 2000, 2, 29, 1, 0, 0}, // leap day, a Tuesday
        {45292.75, 2024, 1, 1, 0, 18, 0},                                     // a Monday
        {45298.0, 2024, 1, 7, 6, 0, 0},                                       // a Sunday
        {-1.25, 1899, 12, 29, 4, 6, 0},      // a Friday, 06:00 of that day
        {-693593.0, 1, 1, 1, 0, 0, 0},       // a Monday
        {2958465.5, 9999, 12, 31, 4, 12, 0}, // a Friday
    };
    for (const StampCase& c : cases) {
        const auto stamp = TaskDateTime(c.serial);
        // The stamp is optional, so this must stop the test before the lines below dereference an
        // empty one.
        ASSERT_TRUE(stamp) << c.serial;
        EXPECT_EQ(stamp->year, c.year) << c.serial;
        EXPECT_EQ(stamp->month, c.month) << c.serial;
        EXPECT_EQ(stamp->day, c.day) << c.serial;
        EXPECT_EQ(TaskWeekday(*stamp), c.weekday) << c.serial;
        EXPECT_EQ(stamp->hour, c.hour) << c.serial;
        EXPECT_EQ(stamp->minute, c.minute) << c.serial;
    }
}

TEST(TaskDate, TimeIsRoundedToMillisecondsFirst) {
    // 10:00 built from fractions lies a hair below 10/24 and must not read 09:59.
    const double tenOClock = std::nextafter(45000 + 10.0 / 24, 0.0);
    EXPECT_EQ(TaskDateTime(tenOClock)->hour, 10);
    EXPECT_EQ(TaskDateTime(tenOClock)->minute, 0);

    // Within half a millisecond of midnight: the next day at 00:00.
    const auto late = TaskDateTime(45000 + (86'400'000 - 0.4) / 86'400'000);
    ASSERT_TRUE(late);
    // The serial is 0.4 ms short of midnight. Rounding gives the full 86,400,000 ms of a day,
    // which must carry into the date and not show up as hour 24.
    EXPECT_EQ(late->day, TaskDateTime(45001)->day);
    EXPECT_EQ(late->hour, 0);
}

// The last value lies within a twentieth of a millisecond of the year 10000, so rounding carries
// it past the calendar's end although the serial itself is below 2958466.
TEST(TaskDate, SerialsOutsideTheCalendarHaveNoStamp) {
    for (double serial :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 1e300, -1e300, -693593.5, 2958466.0,
          2958465.9999999995}) {
        EXPECT_FALSE(TaskDateTime(serial)) << serial;
    }
}

TEST(TaskDate, SerialOfDateAndTimeRoundTrips) {
    EXPECT_EQ(TaskSerial(2000, 1, 1), 36526.0);
    EXPECT_EQ(TaskSerial(1899, 12, 30, 12, 0), 0.5);
    // Before day zero the fraction still counts forward from midnight: -1.25 is day -1 plus a
    // quarter of a day, not a quarter day before it.
    EXPECT_EQ(TaskSerial(1899, 12, 29, 6, 0), -1.25);
    // A step of 7 shares no factor with 60, so the loop meets all sixty minute values without
    // trying all 1440 times.
    for (int minute = 0; minute < 1440; minute += 7) {
        const auto stamp = TaskDateTime(TaskSerial(2031, 7, 15, minute / 60, minute % 60));
        ASSERT_TRUE(stamp);
        EXPECT_EQ(stamp->hour * 60 + stamp->minute, minute);
        EXPECT_EQ(stamp->day, 15);
    }
}

} // namespace
} // namespace tesmira
