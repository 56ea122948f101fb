/*
 * Checks the decision whether a task falls on a given day, with both the task's When and the day
 * given as date serials. MakeTask fills in just the three fields that matter here: the period, the
 * weekday bits and When. The first test walks one known week against several bit masks. The second
 * runs a table of periods and dates, including unknown period codes and NaN in place of either
 * date.
 */
#include "tasks/occurs_on.h"
#include "tasks/task_date.h"

#include <gtest/gtest.h>

#include <limits>

namespace tesmira {
namespace {

Task MakeTask(std::uint8_t period, std::uint8_t days, double when) {
    Task task;
    task.period = period;
    task.weekdays = days;
    task.when = when;
    return task;
}

// The week of Monday 2024-01-08 ... Sunday 2024-01-14, Monday first.
bool OnWeekday(const Task& task, int weekday) {
    // Weekday 0 to 6 becomes the 8th to the 14th, so the sum never leaves January.
    return OccursOn(task, TaskSerial(2024, 1, 8 + weekday));
}

TEST(OccursOn, SpecifiedDaysFollowTheDayBits) {
    for (int w = 0; w < 7; ++w) {
        EXPECT_FALSE(OnWeekday(MakeTask(SpecifiedDays, 0, 0), w)) << w;
        // 65 is 1 + 64, bits 0 and 6, hence Monday and Sunday.
        EXPECT_EQ(OnWeekday(MakeTask(SpecifiedDays, 65, 0), w), w == 0 || w == 6) << w;
        EXPECT_EQ(OnWeekday(MakeTask(SpecifiedDays, 1 << w, 0), w), true) << w;
        // Bit 7 stands for no weekday, so setting it alone must select no day.
        EXPECT_EQ(OnWeekday(MakeTask(SpecifiedDays, 128, 0), w), false) << w;
    }
}

TEST(OccursOn, EachPeriodicity) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The 10:00 matters: the table's days are mostly at midnight or 23:59, so a match shows that
    // dates are compared and the time of day is ignored.
    const double wednesday = TaskSerial(2024, 1, 10, 10, 0);
    const double the31st = TaskSerial(2024, 1, 31, 7, 30);
    struct Case {
        const char* what;
        std::uint8_t period;
        double when;
        double day;
        bool occurs;
    } cases[] = {
        {"daily, years later", Daily, TaskSerial(1990, 5, 5), TaskSerial(2024, 2, 29), true},
        {"daily, long before", Daily, TaskSerial(2030, 5, 5), TaskSerial(2024, 2, 29), true},
        {"daily, no valid When", Daily, nan, TaskSerial(2024, 2, 29), true},
        {"weekly, own date", Weekly, wednesday, TaskSerial(2024, 1, 10), true},
        {"weekly, a later Wednesday", Weekly, wednesday, TaskSerial(2024, 3, 6), true},
        {"weekly, a Wednesday before", Weekly, wednesday, TaskSerial(2023, 12, 27), true},
        {"weekly, the Thursday", Weekly, wednesday, TaskSerial(2024, 1, 11), false},
        {"weekly, no valid When", Weekly, nan, TaskSerial(2024, 1, 10), false},
        {"monthly, March 31st", Monthly, the31st, TaskSerial(2024, 3, 31), true},
        {"monthly, December 31st before", Monthly, the31st, TaskSerial(2023, 12, 31), true},
        {"monthly, April 30th", Monthly, the31st, TaskSerial(2024, 4, 30), false},
        {"monthly, February 29th", Monthly, the31st, TaskSerial(2024, 2, 29), false},
        {"monthly, May 1st", Monthly, the31st, TaskSerial(2024, 5, 1), false},
        {"once, own date late in the day", Once, wednesday, TaskSerial(2024, 1, 10, 23, 59), true},
        {"once, the day after", Once, wednesday, TaskSerial(2024, 1, 11), false},
        {"once, a year later", Once, wednesday, TaskSerial(2025, 1, 10), false},
        {"once, a month later", Once, wednesday, TaskSerial(2024, 2, 10), false},
        {"code 5, own date", 5, wednesday, TaskSerial(2024, 1, 10), false},
        {"code 255, own date", 255, wednesday, TaskSerial(2024, 1, 10), false},
        {"day without a date", Daily, wednesday, nan, false},
    };
    for (const Case& c : cases) {
        // All seven weekday bits are set, so a period that wrongly looked at them would be caught:
        // the weekly task of a Wednesday must still not occur on the Thursday. An unknown code
        // such as 5 must not occur even on its own date.
        EXPECT_EQ(OccursOn(MakeTask(c.period, 127, c.when), c.day), c.occurs) << c.what;
    }
}

} // namespace
} // namespace tesmira
