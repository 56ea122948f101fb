// The popup menu, its commands and the icon's callbacks, on the offscreen platform (which has no
// notification area, so the clock's panel also opens the menu).
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include "core/settings_model.h"
#include "desktop/menu_place.h"
#include "shell/clock_window.h"
#include "shell/commands.h"
#include "shell/tray_icon.h"
#include "tests/support/fake_services.h"
#include "windows/face/face_scene.h"

namespace tesmira {
namespace {

// Members are destroyed in reverse order of declaration, so the icon goes before the commands, the
// clock, the settings and the fake services it was built on.
class Tray : public testing::Test {
protected:
    Tray() {
        services.clock.set({2026, 3, 20, 10, 15, 0, 0}, 3 * 3600);
        Start();
        // The idle countdown looks at the real pointer, so it is parked in a corner, away from
        // where the tests open the menu.
        QCursor::setPos(5, 5);
    }
    // One run of the program: the clock, shown, with its commands and icon.
    void Start() {
        // The old run is taken down from the top, because the icon was built on the commands and
        // the clock. On the first call the pointers are null and reset() does nothing.
        tray.reset();
        commands.reset();
        clock.reset();
        // The model is rebuilt over the same fake store, so a second run starts from what the
        // first one stored. The old model is replaced only now, when the clock that used it is
        // gone.
        settings = std::make_unique<SettingsModel>(services.settings);
        clock = std::make_unique<ClockWindow>(services.all(), *settings);
        clock->show();
        commands = std::make_unique<Commands>(*clock, &services.opener);
        tray = std::make_unique<TrayIcon>(*clock, *commands);
    }
    // Commands queued by a menu click are delivered here, while the objects they refer to still
    // exist; the members are destroyed after this body.
    ~Tray() override {
        tray->menu().close();
        QCoreApplication::processEvents();
    }

    PopupMenu& menu() { return tray->menu(); }
    // Opens the menu as a right click at `cursor` does and waits for its first paint.
    void openMenu(QPoint cursor = {600, 600}) {
        tray->activate(QSystemTrayIcon::Context, cursor);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu()));
        // The countdown starts some time after the menu is shown, so this runs events until it is
        // active; tests that count idle seconds rely on it.
        QTRY_VERIFY(menu().idleTimerActive());
    }
    // The point is in the menu's own coordinates, as QTest's mouse calls expect; QCursor needs it
    // mapped to the screen.
    QPoint Centre(QAction* item) { return menu().actionGeometry(item).center(); }
    void Click(QAction* item) { QTest::mouseClick(&menu(), Qt::LeftButton, {}, Centre(item)); }

    FakeServices services;
    std::unique_ptr<SettingsModel> settings;
    std::unique_ptr<ClockWindow> clock;
    std::unique_ptr<Commands> commands;
    std::unique_ptr<TrayIcon> tray;
};

TEST_F(Tray, SevenItemsTheFirstMatchingTheClock) {
    QStringList texts;
    // The separator is written as a dash so that its place in the order is checked too.
    for (QAction* a : menu().actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"Свернуть", "Настройки…", "Задания…", "Справка…", "О программе…",
                                  "-", "Выход"}));
    // The constant counts the separator: six commands and one line make seven.
    EXPECT_EQ(menu().actions().size(), kMenuItemCount);

    // The caption is read after each opening, once with the clock hidden and once with it shown,
    // since it must follow the clock's state at that moment.
    clock->hide();
    openMenu();
    EXPECT_EQ(menu().showItem->text(), "Отобразить");
    menu().close();
    clock->show();
    openMenu();
    EXPECT_EQ(menu().showItem->text(), "Свернуть");
}

TEST_F(Tray, OpensLeftOfAndAboveTheClick) {
    openMenu({600, 600});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The exact position expected below presumes a screen at least this high.
    ASSERT_GE(screen.height(), 600);
    // The corner lies 130 to the left of the click and 147 above it: 600 - 130 = 470 and 600 - 147
    // = 453.
    EXPECT_EQ(menu().pos(), QPoint(470, 453));
    EXPECT_EQ(menu().pos(), menu().placeFor({600, 600}));
}

TEST_F(Tray, ClosesAfterFiveIdleSecondsAndAHoverOnAnyItemRestartsThem) {
    openMenu();
    // The count starts at 4 and the menu stays open at 0, so four seconds use it up and the fifth
    // closes the menu.
    EXPECT_EQ(menu().idle().ticks(), 4);
    for (int i = 0; i < 4; ++i)
        menu().idleSecond();
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(menu().idle().ticks(), 0);

    // A move over the separator counts as a move over an item.
    QTest::mouseMove(&menu(), Centre(menu().separator));
    EXPECT_EQ(menu().idle().ticks(), 4);
    for (int i = 0; i < 3; ++i)
        menu().idleSecond();
    QTest::mouseMove(&menu(), Centre(menu().exitItem));
    EXPECT_EQ(menu().idle().ticks(), 4);

    // While the pointer rests on an item no second counts.
    QCursor::setPos(menu().mapToGlobal(Centre(menu().helpItem)));
    // Eight seconds are more than the five that would close the menu, yet the count stays at 4.
    for (int i = 0; i < 8; ++i)
        menu().idleSecond();
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(menu().idle().ticks(), 4);

    // With the pointer away the countdown goes on from the full 4: four seconds leave the menu
    // open, the next one closes it and stops the timer.
    QCursor::setPos(5, 5);
    for (int i = 0; i < 4; ++i)
        menu().idleSecond();
    EXPECT_TRUE(menu().isVisible());
    menu().idleSecond();
    EXPECT_FALSE(menu().isVisible());
    EXPECT_FALSE(menu().idleTimerActive());
}

// Each case picks an item and the signal its command emits. Help has no signal and is recognised
// by the page handed to the opener instead.
TEST_F(Tray, MenuCommandsRunOnlyAfterTheMenuHasClosed) {
    struct Case {
        QAction* PopupMenu::*item;
        void (Commands::*signal)();
        const char* opened; // the page the help command opens
    } cases[] = {
        {&PopupMenu::settingsItem, &Commands::settingsRequested, nullptr},
        {&PopupMenu::tasksItem, &Commands::tasksRequested, nullptr},
        {&PopupMenu::aboutItem, &Commands::aboutRequested, nullptr},
        {&PopupMenu::helpItem, nullptr, "Help.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((menu().*c.item)->text().toStdString());
        // All cases share one fixture, so pages opened by an earlier case are dropped.
        services.opener.opened.clear();
        int ran = 0;
        // Starts as true, so the check below fails if the handler never sets it.
        bool menuOpenWhenRun = true;
        QMetaObject::Connection connection;
        if (c.signal)
            connection = QObject::connect(commands.get(), c.signal, [&] {
                ++ran;
                menuOpenWhenRun = menu().isVisible();
            });
        openMenu();
        Click(menu().*c.item);
        EXPECT_FALSE(menu().isVisible());
        // The click has closed the menu but the command is still queued; it runs when events are
        // processed below.
        EXPECT_EQ(ran, 0);
        EXPECT_TRUE(services.opener.opened.empty());
        QCoreApplication::processEvents();
        if (c.signal) {
            EXPECT_EQ(ran, 1);
            EXPECT_FALSE(menuOpenWhenRun);
            // The handler refers to locals of this loop pass, so it must not stay connected into
            // the next one.
            QObject::disconnect(connection);
        } else {
            EXPECT_EQ(services.opener.opened, std::vector<std::string>{c.opened});
        }
    }
}

TEST_F(Tray, TheGearOpensTheSettingsAtOnce) {
    QSignalSpy settings(commands.get(), &Commands::settingsRequested);
    emit clock->face().settingsClicked();
    // No events are processed in between: unlike a menu command, the gear's signal arrives within
    // the emit.
    EXPECT_EQ(settings.count(), 1);
}

TEST_F(Tray, ShowItemTogglesTheClockAndTheIconsLeftClickBringsItToTheFront) {
    openMenu();
    Click(menu().showItem);
    // Showing and hiding take effect within the click itself, without the queue that the other
    // commands go through.
    EXPECT_FALSE(clock->isVisible());
    openMenu();
    Click(menu().showItem);
    EXPECT_TRUE(clock->isVisible());

    clock->hide();
    tray->activate(QSystemTrayIcon::Trigger, {});
    EXPECT_TRUE(clock->isVisible());
    // Activation is reported through events and may come later than the show, so it is waited for.
    QTRY_VERIFY(clock->isActiveWindow());

    for (auto other : {QSystemTrayIcon::DoubleClick, QSystemTrayIcon::MiddleClick}) {
        tray->activate(other, {600, 600});
        EXPECT_FALSE(menu().isVisible());
    }
}

TEST_F(Tray, WithoutANotificationAreaTheRightButtonOnThePanelOpensTheMenu) {
    // The panel opens the menu only as a substitute for the missing icon, so the rest means
    // nothing where a notification area exists.
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    FaceScene& face = clock->face();
    emit face.panelPressed(Qt::LeftButton, {10, 10});
    emit face.panelReleased();
    EXPECT_FALSE(menu().isVisible());
    // The menu is placed by the pointer's screen position, not by the panel point passed with the
    // press: 700, 650 counts and 10, 10 does not.
    QCursor::setPos(700, 650);
    emit face.panelPressed(Qt::RightButton, {10, 10});
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(menu().pos(), menu().placeFor({700, 650}));
}

TEST_F(Tray, TipIsTheClocksWithPlainLineBreaks) {
    ASSERT_TRUE(clock->trayTip().startsWith("Тесмира 1.0\r\n"));
    EXPECT_EQ(tray->icon().toolTip(), QString(clock->trayTip()).replace("\r\n", "\n"));
    // Emitted by hand to show that the icon follows later changes too, with both line breaks of a
    // three-line tip converted.
    emit clock->trayTipChanged("Тесмира 1.0\r\nЧас Змеи (09:00–11:00)\r\nОтдых");
    EXPECT_EQ(tray->icon().toolTip(), "Тесмира 1.0\nЧас Змеи (09:00–11:00)\nОтдых");
}

TEST_F(Tray, WindowEndStoresThePositionOnlyAfterADragAndRemovesTheIcon) {
    EXPECT_TRUE(tray->icon().isVisible());
    commands->windowEnd();
    // The clock was never dragged, so ending the window writes no setting but still hides the
    // icon.
    EXPECT_TRUE(services.settings.written.empty());
    EXPECT_FALSE(tray->icon().isVisible());

    // Another run, dragged by 20, 15.
    Start();
    // Moving the window from code gives the drag a known start: 100 + 20 = 120 and 120 + 15 = 135.
    clock->move(100, 120);
    // The left button on the panel, as the pointer gives it to the window.
    const auto mouse = [this](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        // Qt reports no button as the cause of a move; the one held down is in the separate set of
        // held buttons, which is empty on release.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, clock->viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(clock->viewport(), &e);
    };
    const QPoint onPanel(190, 565);
    mouse(QEvent::MouseButtonPress, onPanel, Qt::LeftButton);
    mouse(QEvent::MouseMove, onPanel + QPoint(20, 15), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, onPanel + QPoint(20, 15), {});
    const QPoint dragged = clock->pos();
    EXPECT_EQ(dragged, QPoint(120, 135));
    commands->windowEnd();
    EXPECT_EQ(services.settings.values.at("Left").text, std::to_string(dragged.x()));
    EXPECT_EQ(services.settings.values.at("Top").text, std::to_string(dragged.y()));
    EXPECT_FALSE(tray->icon().isVisible());
    // Cleared so that what is found afterwards can come only from the second call.
    services.settings.written.clear();
    commands->windowEnd(); // at quit after "Выход": nothing more
    EXPECT_TRUE(services.settings.written.empty());
}

} // namespace
} // namespace tesmira
