/*
 * Checks the heading, date line and body that SummariseDay builds from a day number and a
 * SolarDay. Tests that look only at the body pass 0 as the day number.
 */
#include "base/date_time.h"
#include "face/day_summary.h"

#include <gtest/gtest.h>

#include <string>

namespace tesmira {
namespace {

double at(int h, int m, int s) {
    return (h * 3600 + m * 60 + s) / 86400.0;
}

TEST(DaySummary, WorkedExample) {
    // The day lasts 0.7 - 0.3 = 0.4, or 9 h 36 min, and the night is the rest of 24 hours.
    // Midnight is half a day after noon, at 1.0, and is shown as 00:00.
    const DaySummary s = SummariseDay(DayNumber({2026, 12, 13}), {NormalDay, 0.3, 0.7});
    EXPECT_EQ(s.heading, "Воскресенье");
    EXPECT_EQ(s.dateLine, "13 декабря 2026 года");
    EXPECT_EQ(s.body, "Восход: 07:12\r\n"
                      "Заход: 16:48\r\n"
                      "\r\n"
                      "Полдень: 12:00\r\n"
                      "Полночь: 00:00\r\n"
                      "\r\n"
                      "Долгота дня: 9 ч 36 мин\r\n"
                      "Долгота ночи: 14 ч 24 мин");
}

TEST(DaySummary, TimesAndLengthsRoundToTheNearestMinute) {
    struct Case {
        double sunrise, sunset;
        std::string expectedStart;
    };
    const Case cases[] = {
        {at(7, 38, 29), 0.7, "Восход: 07:38\r\n"},
        {at(7, 38, 30), 0.7, "Восход: 07:39\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(
            SummariseDay(0, {NormalDay, c.sunrise, c.sunset}).body.starts_with(c.expectedStart))
            << c.expectedStart;
    }
    // Clock times are padded to two digits but lengths are not, so 7:05 reads as 7 hours 5 minutes
    // without a zero.
    const std::string shortDay = SummariseDay(0, {NormalDay, 0.3, 0.3 + at(7, 5, 0)}).body;
    EXPECT_NE(shortDay.find("Долгота дня: 7 ч 5 мин\r\n"), std::string::npos) << shortDay;
    EXPECT_TRUE(shortDay.ends_with("Долгота ночи: 16 ч 55 мин")) << shortDay;
}

TEST(DaySummary, ADayPastMidnightKeepsNoonAtMidday) {
    // Naryan-Mar, 27 May 2024: the Sun rises at 23:57:35 the evening before, so both events
    // are a day on.
    const std::string body = SummariseDay(0, {NormalDay, at(23, 57, 35), 1 + at(23, 10, 2)}).body;
    EXPECT_EQ(body, "Восход: 23:58\r\n"
                    "Заход: 23:10\r\n"
                    "\r\n"
                    "Полдень: 11:34\r\n"
                    "Полночь: 23:34\r\n"
                    "\r\n"
                    "Долгота дня: 23 ч 12 мин\r\n"
                    "Долгота ночи: 0 ч 48 мин");
}

TEST(DaySummary, PolarBodiesAreOneLine) {
    const int n = DayNumber({2024, 6, 21});
    // The stored times 0.21 and 0.79 must not reach the body, while the heading and date line are
    // filled as on a normal day.
    const DaySummary day = SummariseDay(n, {PolarDay, 0.21, 0.79});
    EXPECT_EQ(day.body, "Полярный день");
    EXPECT_EQ(day.heading, "Пятница");
    EXPECT_EQ(day.dateLine, "21 июня 2024 года");
    EXPECT_EQ(SummariseDay(n, {PolarNight, 0.29, 0.71}).body, "Полярная ночь");
}

} // namespace
} // namespace tesmira
