// A desktop without a notification area (scripts/desktop-parts --display): the program keeps
// running, its panel opens the menu, and its icon appears once a notification area starts, and
// again when that one restarts.
#include <QGuiApplication>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include "desktop/menu_place.h"
#include "tests/system/tray/desktop.h"

namespace tesmira {
namespace {

// A notification area started by the test, stopped by its PID.
class Trayer {
public:
    Trayer() {
        process_.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request",
                                  "--height", "32", "--SetDockType", "true", "--expand", "true",
                                  "--transparent", "false"});
        process_.waitForStarted();
    }
    ~Trayer() {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

TEST(WithoutANotificationArea, TheClockRunsOnItsPanelOpensTheMenuAndALaterTrayGetsTheIcon) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable())
        << "run through scripts/desktop-parts --display, without --tray";
    TesmiraProcess program;
    const std::optional<XWindow> clock = WaitFor([] { return FindClockWindow("tesmira"); });
    ASSERT_TRUE(clock);
    QTest::qWait(1500);
    EXPECT_EQ(program.process().state(), QProcess::Running);

    // The right button on a bare part of the panel.
    const QPoint click = clock->geometry.topLeft() + QPoint(190, 460);
    ClickAt(click, 3);
    const std::optional<XWindow> menu = WaitFor([] { return MenuWindow("tesmira"); });
    ASSERT_TRUE(menu);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const Point place =
        PopupMenuPlace({click.x(), click.y()}, menu->geometry.width(), menu->geometry.height(),
                       {screen.x(), screen.y(), screen.width(), screen.height()});
    EXPECT_EQ(menu->geometry.topLeft(), QPoint(place.x, place.y));
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(WaitFor([] { return !MenuWindow("tesmira"); }));

    {
        Trayer first;
        EXPECT_TRUE(WaitFor([] { return TrayIconWindow("tesmira"); }, 8000))
            << "the icon did not come to a notification area started later";
    }
    ASSERT_TRUE(WaitFor([] { return !TrayArea(); }));
    Trayer second;
    const std::optional<XWindow> icon = WaitFor([] { return TrayIconWindow("tesmira"); }, 8000);
    ASSERT_TRUE(icon) << "the icon did not come back after the notification area restarted";
    EXPECT_EQ(program.process().state(), QProcess::Running);

    ClickAt(icon->geometry.center(), 3);
    const std::optional<XWindow> trayMenu = WaitFor([] { return MenuWindow("tesmira"); });
    ASSERT_TRUE(trayMenu);
    QTest::qWait(200);
    ClickAt({trayMenu->geometry.center().x(), trayMenu->geometry.bottom() - 12}, 1);
    EXPECT_TRUE(program.EndedWithin(5000));
}

} // namespace
} // namespace tesmira
