// The wall-clock timer fires once for each start, a new start replacing the wait under way, and
// not at all once stopped: the clock's tick runs once a second on it.
#include "platform/wall_clock_timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace tesmira {
namespace {

TEST(WallClockTimer, FiresOnceForEachStart) {
    WallClockTimer timer;
    QSignalSpy fired(&timer, &WallClockTimer::timeout);
    QElapsedTimer waited;
    waited.start();
    timer.start(50);
    ASSERT_TRUE(fired.wait(2000));
    EXPECT_GE(waited.elapsed(), 40);
    EXPECT_FALSE(timer.isActive());
    QTest::qWait(200);
    EXPECT_EQ(fired.count(), 1);

    timer.start(20);
    ASSERT_TRUE(fired.wait(2000));
    QTest::qWait(100);
    EXPECT_EQ(fired.count(), 2);
}

TEST(WallClockTimer, ANewStartReplacesTheWaitAndAStopEndsIt) {
    WallClockTimer timer;
    QSignalSpy fired(&timer, &WallClockTimer::timeout);
    timer.start(30);
    timer.start(300);
    QTest::qWait(150);
    EXPECT_EQ(fired.count(), 0);
    ASSERT_TRUE(fired.wait(2000));
    EXPECT_EQ(fired.count(), 1);

    timer.start(30);
    timer.stop();
    QTest::qWait(150);
    EXPECT_EQ(fired.count(), 1);
    EXPECT_FALSE(timer.isActive());
}

// A wait over a second and one under it run on different timers: whichever replaces the other,
// only the new one fires.
TEST(WallClockTimer, AWaitReplacedByALongerOrShorterOneFiresOnlyAtItsOwnTime) {
    struct Case {
        int first, second;
    };
    for (const Case c : {Case{1300, 50}, Case{50, 1100}}) {
        SCOPED_TRACE(testing::Message() << c.first << " ms, then " << c.second << " ms");
        WallClockTimer timer;
        QSignalSpy fired(&timer, &WallClockTimer::timeout);
        QElapsedTimer waited;
        waited.start();
        timer.start(c.first);
        timer.start(c.second);
        ASSERT_TRUE(fired.wait(3000));
        EXPECT_GE(waited.elapsed(), c.second - 10);
        QTest::qWait(std::max(c.first, c.second) + 300 - static_cast<int>(waited.elapsed()));
        EXPECT_EQ(fired.count(), 1);
    }
}

} // namespace
} // namespace tesmira
