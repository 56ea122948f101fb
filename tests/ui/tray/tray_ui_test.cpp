// The popup menu, its commands and the icon's callbacks, on the offscreen platform (which has no
// notification area, so the clock's panel also opens the menu).
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include "app/commands.h"
#include "app/main_window.h"
#include "app/menu_place.h"
#include "app/tray_icon.h"
#include "face/scene/face_scene.h"
#include "face/scene/picture_item.h"
#include "tests/support/fake_services.h"

namespace tesmira {
namespace {

class Tray : public testing::Test {
protected:
    Tray() {
        services.clock.Set({2026, 3, 20, 10, 15, 0, 0}, 3 * 3600);
        Start();
        QCursor::setPos(5, 5);
    }
    // One run of the program: the clock, shown, with its commands and icon.
    void Start() {
        tray.reset();
        commands.reset();
        clock = std::make_unique<TWndMain>(services.All());
        clock->show();
        commands = std::make_unique<Commands>(*clock, &services.opener);
        tray = std::make_unique<TrayIcon>(*clock, *commands);
    }
    ~Tray() override {
        tray->pm().close();
        QCoreApplication::processEvents();
    }

    PopupMenu& pm() { return tray->pm(); }
    // Opens the menu as a right click at `cursor` does and waits for its first paint.
    void OpenMenu(QPoint cursor = {600, 600}) {
        tray->Activated(QSystemTrayIcon::Context, cursor);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pm()));
        QTRY_VERIFY(pm().idleTimerActive());
    }
    QPoint Centre(QAction* item) { return pm().actionGeometry(item).center(); }
    void Click(QAction* item) { QTest::mouseClick(&pm(), Qt::LeftButton, {}, Centre(item)); }

    FakeServices services;
    std::unique_ptr<TWndMain> clock;
    std::unique_ptr<Commands> commands;
    std::unique_ptr<TrayIcon> tray;
};

TEST_F(Tray, SevenItemsTheFirstMatchingTheClock) {
    QStringList texts;
    for (QAction* a : pm().actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"Свернуть", "Настройки...", "Задания...", "Справка...",
                                  "О Программе...", "-", "Выход"}));
    EXPECT_EQ(pm().actions().size(), kMenuItemCount);

    clock->hide();
    OpenMenu();
    EXPECT_EQ(pm().mShow->text(), "Отобразить");
    pm().close();
    clock->show();
    OpenMenu();
    EXPECT_EQ(pm().mShow->text(), "Свернуть");
}

TEST_F(Tray, OpensLeftOfAndAboveTheClick) {
    OpenMenu({600, 600});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(screen.height(), 600);
    EXPECT_EQ(pm().pos(), QPoint(470, 453));
    EXPECT_EQ(pm().pos(), pm().PlaceFor({600, 600}));
}

TEST_F(Tray, ClosesAfterFiveIdleSecondsAndAHoverOnAnyItemRestartsThem) {
    OpenMenu();
    EXPECT_EQ(pm().idle().MenuIdleTicks, 4);
    for (int i = 0; i < 4; ++i)
        pm().IdleSecond();
    EXPECT_TRUE(pm().isVisible());
    EXPECT_EQ(pm().idle().MenuIdleTicks, 0);

    // A move over the separator counts as a move over an item.
    QTest::mouseMove(&pm(), Centre(pm().MenuItem4));
    EXPECT_EQ(pm().idle().MenuIdleTicks, 4);
    for (int i = 0; i < 3; ++i)
        pm().IdleSecond();
    QTest::mouseMove(&pm(), Centre(pm().mExit));
    EXPECT_EQ(pm().idle().MenuIdleTicks, 4);

    // While the pointer rests on an item no second counts.
    QCursor::setPos(pm().mapToGlobal(Centre(pm().mHelp)));
    for (int i = 0; i < 8; ++i)
        pm().IdleSecond();
    EXPECT_TRUE(pm().isVisible());
    EXPECT_EQ(pm().idle().MenuIdleTicks, 4);

    QCursor::setPos(5, 5);
    for (int i = 0; i < 4; ++i)
        pm().IdleSecond();
    EXPECT_TRUE(pm().isVisible());
    pm().IdleSecond();
    EXPECT_FALSE(pm().isVisible());
    EXPECT_FALSE(pm().idleTimerActive());
}

TEST_F(Tray, MenuCommandsRunOnlyAfterTheMenuHasClosed) {
    struct Case {
        QAction* PopupMenu::*item;
        void (Commands::*signal)();
        const char* opened; // the page the help command opens
    } cases[] = {
        {&PopupMenu::mSettings, &Commands::showSettingsRequested, nullptr},
        {&PopupMenu::mEvents, &Commands::showTasksRequested, nullptr},
        {&PopupMenu::mAbout, &Commands::showAboutRequested, nullptr},
        {&PopupMenu::mHelp, nullptr, "Help.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((pm().*c.item)->text().toStdString());
        services.opener.opened.clear();
        int ran = 0;
        bool menuOpenWhenRun = true;
        QMetaObject::Connection connection;
        if (c.signal)
            connection = QObject::connect(commands.get(), c.signal, [&] {
                ++ran;
                menuOpenWhenRun = pm().isVisible();
            });
        OpenMenu();
        Click(pm().*c.item);
        EXPECT_FALSE(pm().isVisible());
        EXPECT_EQ(ran, 0);
        EXPECT_TRUE(services.opener.opened.empty());
        QCoreApplication::processEvents();
        if (c.signal) {
            EXPECT_EQ(ran, 1);
            EXPECT_FALSE(menuOpenWhenRun);
            QObject::disconnect(connection);
        } else {
            EXPECT_EQ(services.opener.opened, std::vector<std::string>{c.opened});
        }
    }
}

TEST_F(Tray, TheGearOpensTheSettingsAtOnce) {
    QSignalSpy settings(commands.get(), &Commands::showSettingsRequested);
    emit clock->face().iSettings->clicked();
    EXPECT_EQ(settings.count(), 1);
}

TEST_F(Tray, ShowItemTogglesTheClockAndTheIconsLeftClickBringsItToTheFront) {
    OpenMenu();
    Click(pm().mShow);
    EXPECT_FALSE(clock->isVisible());
    OpenMenu();
    Click(pm().mShow);
    EXPECT_TRUE(clock->isVisible());

    clock->hide();
    tray->Activated(QSystemTrayIcon::Trigger, {});
    EXPECT_TRUE(clock->isVisible());
    QTRY_VERIFY(clock->isActiveWindow());

    for (auto other : {QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick}) {
        tray->Activated(other, {600, 600});
        EXPECT_FALSE(pm().isVisible());
    }
}

TEST_F(Tray, WithoutANotificationAreaTheRightButtonOnThePanelOpensTheMenu) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    PictureItem* panel = clock->face().iPanel;
    emit panel->pressed(Qt::LeftButton, {10, 10});
    emit panel->released(Qt::LeftButton, {10, 10});
    EXPECT_FALSE(pm().isVisible());
    QCursor::setPos(700, 650);
    emit panel->pressed(Qt::RightButton, {10, 10});
    EXPECT_TRUE(pm().isVisible());
    EXPECT_EQ(pm().pos(), pm().PlaceFor({700, 650}));
}

TEST_F(Tray, TipIsTheClocksWithPlainLineBreaks) {
    ASSERT_TRUE(clock->trayTip().startsWith("Тесмира 1.0\r\n"));
    EXPECT_EQ(tray->icon().toolTip(), QString(clock->trayTip()).replace("\r\n", "\n"));
    emit clock->trayTipChanged("Тесмира 1.0\r\nЧас Змеи (09:00–11:00)\r\nОтдых");
    EXPECT_EQ(tray->icon().toolTip(), "Тесмира 1.0\nЧас Змеи (09:00–11:00)\nОтдых");
}

TEST_F(Tray, WindowEndStoresThePositionOnlyAfterADragAndRemovesTheIcon) {
    EXPECT_TRUE(tray->icon().isVisible());
    commands->WindowEnd();
    EXPECT_TRUE(services.settings.written.empty());
    EXPECT_FALSE(tray->icon().isVisible());

    // Another run, dragged by 20, 15.
    Start();
    clock->move(100, 120);
    PictureItem* panel = clock->face().iPanel;
    emit panel->pressed(Qt::LeftButton, {50, 60});
    emit panel->moved(Qt::LeftButton, {70, 75});
    emit panel->released(Qt::LeftButton, {70, 75});
    const QPoint dragged = clock->pos();
    EXPECT_EQ(dragged, QPoint(120, 135));
    commands->WindowEnd();
    EXPECT_EQ(services.settings.values.at("Left").text, std::to_string(dragged.x()));
    EXPECT_EQ(services.settings.values.at("Top").text, std::to_string(dragged.y()));
    EXPECT_FALSE(tray->icon().isVisible());
    services.settings.written.clear();
    commands->WindowEnd(); // at quit after "Выход": nothing more
    EXPECT_TRUE(services.settings.written.empty());
}

} // namespace
} // namespace tesmira
