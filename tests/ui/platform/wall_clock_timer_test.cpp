// The wall-clock timer fires once for each start, a new start replacing the wait under way, and
// not at all once stopped: the clock's tick runs once a second on it.
#include "platform/wall_clock_timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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

} // namespace
} // namespace tesmira
