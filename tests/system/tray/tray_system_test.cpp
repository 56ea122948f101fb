// The notification-area icon, its menu, the help page, the program's end and the notification
// sounds, against the real parts started by scripts/desktop-parts: Xvfb with a compositor and
// trayer, and a pulseaudio null sink whose monitor records what was played.
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <csignal>

#include "tests/support/monitor_recording.h"

#include <gtest/gtest.h>

#include "core/settings_model.h"
#include "desktop/menu_place.h"
#include "engine/sectors.h"
#include "platform/paths.h"
#include "platform/qt_sound_player.h"
#include "platform/qt_url_opener.h"
#include "shell/clock_window.h"
#include "shell/commands.h"
#include "shell/tray_icon.h"
#include "tests/support/fake_services.h"
#include "tests/system/tray/desktop.h"
#include "windows/face/face_scene.h"

namespace tesmira {
namespace {

const QString ProgramFolder = QStringLiteral(TESMIRA_PROGRAM_FOLDER);
// The class instance name of this test's own windows.
const QString Self = QStringLiteral("tray_system_test");

// The clock of this process with its real sound player, opener, commands and icon, at a set time.
class TrayOnDesktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }))
            << "run through scripts/desktop-parts --tray";
        // The time is set before the window exists, so the clock starts at 04:00, three hours
        // ahead of UTC, and not at the machine's time.
        time.set({2026, 3, 20, 4, 0, 0, 0}, 3 * 3600);
        model = std::make_unique<SettingsModel>(settings);
        clock = std::make_unique<ClockWindow>(
            Services{&time, &settings, nullptr, &sound, nullptr, &opener, nullptr}, *model);
        clock->show();
        commands = std::make_unique<Commands>(*clock, &opener);
        tray = std::make_unique<TrayIcon>(*clock, *commands);
        // Parks the pointer away from where an earlier test left it.
        Xdotool({"mousemove", "500", "700"});
    }

    PopupMenu& menu() { return tray->menu(); }
    // The middle of the embedded icon, once the tray has taken it. (Qt's own geometry of an
    // XEmbed icon is not in screen coordinates.)
    QPoint IconCentre() {
        // The tray embeds the icon some time after it is created, hence the polling. On failure
        // the test is marked failed but goes on with the point (0, 0), since a fatal assertion
        // cannot be used in a function that returns a value.
        const std::optional<XWindow> embedded = WaitFor([] { return TrayIconWindow(Self); });
        EXPECT_TRUE(embedded) << "the icon was not embedded";
        return embedded ? embedded->geometry.center() : QPoint();
    }
    // Call this only while the menu is open: the item's rectangle is relative to the menu and is
    // mapped to the screen from the menu's current position.
    QPoint ItemCentre(QAction* item) {
        return menu().mapToGlobal(menu().actionGeometry(item).center());
    }

    // Members are destroyed in reverse order, so the icon goes first, then the commands, the
    // window and the model, and the services they were built on outlive them.
    SettableClock time;
    MemorySettingsStore settings;
    QtSoundPlayer sound{ProgramFolder};
    QtUrlOpener opener{ProgramFolder};
    std::unique_ptr<SettingsModel> model;
    std::unique_ptr<ClockWindow> clock;
    std::unique_ptr<Commands> commands;
    std::unique_ptr<TrayIcon> tray;
};

TEST_F(TrayOnDesktop, TheIconIsEmbeddedAndItsLeftClickBringsTheHiddenClockToTheFront) {
    const QPoint centre = IconCentre();
    EXPECT_FALSE(tray->icon().geometry().isEmpty());
    EXPECT_TRUE(tray->icon().toolTip().startsWith("Тесмира 1.0\n"));

    // The icon's centre was taken beforehand, so the click is the first thing that happens after
    // the clock is hidden.
    clock->hide();
    ClickAt(centre, 1);
    EXPECT_TRUE(WaitFor([&] { return clock->isVisible(); }));
    EXPECT_TRUE(WaitFor([&] { return clock->isActiveWindow(); }));
    // Asks the X server too, since the checks above only tell what Qt believes about its window.
    EXPECT_TRUE(FindClockWindow(Self));
}

TEST_F(TrayOnDesktop, RightClickOpensTheMenuAtItsPlaceAndItClosesAfterFiveIdleSeconds) {
    const QPoint centre = IconCentre();
    ClickAt(centre, 3);
    ASSERT_TRUE(WaitFor([&] { return menu().isVisible(); }));
    // Starts once the menu is seen, which polling may notice some 50 ms late; the limits below
    // therefore leave room around five seconds.
    QElapsedTimer open;
    open.start();
    // The clock is visible at this point, so the item offers to minimize it.
    EXPECT_EQ(menu().showItem->text(), "Свернуть");

    const QRect screen = QGuiApplication::screenAt(centre)->availableGeometry();
    const Point place = PopupMenuPlace({centre.x(), centre.y()}, menu().width(), menu().height(),
                                       {screen.x(), screen.y(), screen.width(), screen.height()});
    EXPECT_EQ(menu().pos(), QPoint(place.x, place.y));
    const std::optional<XWindow> shown = WaitFor([] { return MenuWindow(Self); });
    ASSERT_TRUE(shown);
    // The X server's rectangle must match Qt's, so the menu really is where the position check
    // above says it is.
    EXPECT_EQ(shown->geometry, menu().geometry());

    // The wait runs past the upper limit of 6500 ms, so a menu that closes late still gets here
    // and fails with its measured time.
    ASSERT_TRUE(WaitFor([&] { return !menu().isVisible(); }, 9000));
    EXPECT_GT(open.elapsed(), 4500);
    EXPECT_LT(open.elapsed(), 6500);
}

TEST_F(TrayOnDesktop, HelpOpensThePageInTheProgramFolder) {
    // A stand-in xdg-open early on PATH records what it was asked to open.
    QTemporaryDir bin;
    const QString record = bin.filePath("opened");
    QFile script(bin.filePath("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(record).toUtf8());
    // Linux refuses to execute a file that is still open for writing, and closing also flushes the
    // text.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + path);

    ClickAt(IconCentre(), 3);
    ASSERT_TRUE(WaitFor([&] { return menu().isVisible(); }));
    QTest::qWait(200);
    ClickAt(ItemCentre(menu().helpItem), 1);
    const bool opened = WaitFor([&] { return QFileInfo(record).size() > 0; });
    // Restored before the assertion, which would leave the test at once on failure and pass the
    // changed PATH on to later tests.
    qputenv("PATH", path);
    ASSERT_TRUE(opened);
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QString help = QDir(ProgramFolder).filePath("Help.htm");
    EXPECT_TRUE(QFileInfo::exists(help));
    // The whole record is compared, so a second opening would fail as well. The expected text is
    // the percent-encoded file URL plus the newline that the script's printf adds.
    EXPECT_EQ(recorded.readAll(), QUrl::fromLocalFile(help).toEncoded() + "\n");
}

// Rounds to whole milliseconds first and only then cuts down to the minute, so a fraction a hair
// below a full minute is not put into the one before. For example 0.25 gives 21600000 ms and
// minute 360, which is 06:00.
int MinuteOf(double dayFraction) {
    return int(std::llround(dayFraction * 86400000.0) / 60000);
}

// A day with constant double-hours in the animal-sign mode, double-hour and day-event sounds on:
// the clock steps across sunrise and a double-hour boundary, then refreshes at another boundary
// and at sunrise.
TEST_F(TrayOnDesktop, SoundsExactlyInTheMinutesOfAPeriodStartAndOfSunriseAndNeverOnARefresh) {
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        GTEST_SKIP() << "run through scripts/desktop-parts --audio";
    Settings s = model->settings();
    s.hourLength = 0;
    s.hourSounds = true;
    s.daySounds = true;
    // Every slot is switched on with a file, so no event can stay silent for lack of a sound;
    // slots 24 to 27 get the wood block and the rest the soft signal.
    for (int slot = 0; slot < kSoundSlotCount; ++slot) {
        s.sounds[slot].on = true;
        s.sounds[slot].file =
            slot >= 24 && slot < 28 ? "Деревянная коробочка.wav" : "Мягкий сигнал.wav";
    }
    model->set(s);
    clock->face().setViewValue(1);

    const int sunrise = MinuteOf(clock->solarDay().sunrise);
    // The mode 1 passed here matches the view value set on the face, so the test computes periods
    // as the clock shows them.
    auto sector = [&](int minute) {
        return FindCurrentSector(clock->sectorTimes(), 1, minute / 60, minute % 60);
    };
    // Returns the first minute after `from` whose period differs from that of the minute before
    // it, or 1440 if the day has no more. If the period changes at 421, a call with 400 walks from
    // 401 to 421; a call with 421 starts at 422 and so finds the following boundary, not the same
    // one.
    auto nextBoundary = [&](int from) {
        int m = from + 1;
        while (m < 1440 && sector(m) == sector(m - 1))
            ++m;
        return m;
    };
    ASSERT_EQ(sector(sunrise - 1), sector(sunrise + 1)) << "sunrise must lie inside a period";
    const int boundary = nextBoundary(sunrise + 1);
    const int later = nextBoundary(boundary);
    // Keeps the minute before the boundary apart from the minute after sunrise, so that each step
    // stands at its own time.
    ASSERT_GT(boundary - 1, sunrise + 1);
    // Excludes 1440, the value that means no boundary was found.
    ASSERT_LT(later, 1440);

    // The two refresh steps stand at a period start and at sunrise, minutes in which a tick is
    // expected to sound, so their silence can only come from the refresh.
    struct Step {
        const char* what;
        int minute;
        bool refresh;
        bool sounds;
    } steps[] = {
        {"before sunrise", sunrise - 1, false, false},
        {"sunrise", sunrise, false, true},
        {"after sunrise", sunrise + 1, false, false},
        {"before the boundary", boundary - 1, false, false},
        {"period start", boundary, false, true},
        {"after the boundary", boundary + 1, false, false},
        {"refresh at a period start", later, true, false},
        {"refresh at sunrise", sunrise, true, false},
    };
    time.set({2026, 3, 20, sunrise / 60, sunrise % 60 - 1, 0, 0}, 3 * 3600);
    // Moves the clock to its starting time by a refresh, not a tick, and lets it settle before
    // recording begins.
    clock->refresh();
    QTest::qWait(300);

    MonitorRecording recording;
    std::vector<std::pair<qint64, qint64>> windows;
    for (const Step& step : steps) {
        time.set({2026, 3, 20, step.minute / 60, step.minute % 60, 0, 0}, 3 * 3600);
        // Taken before the clock is advanced, so the beginning of a sound falls inside its own
        // step's window.
        const qint64 start = recording.Now();
        if (step.refresh)
            clock->refresh();
        else
            clock->tick();
        // The bundled beep and wood block are over within 0.8 s.
        QTest::qWait(step.sounds ? 1300 : 900);
        // Each window ends after the wait, by when the sound has died away and cannot leak into
        // the next step. Six silent steps of 900 ms and two sounding ones of 1300 ms make about 8
        // seconds of recording.
        windows.emplace_back(start, recording.Now());
    }
    recording.Stop();
    for (size_t i = 0; i < windows.size(); ++i) {
        // The level is set low because silent steps must show no loud time at all, while sounding
        // ones need more than 0.15 s.
        const double loud = recording.LoudSeconds(0.005, windows[i].first, windows[i].second);
        if (steps[i].sounds)
            EXPECT_GT(loud, 0.15) << steps[i].what;
        else
            EXPECT_EQ(loud, 0) << steps[i].what;
    }
}

// The real program: "Выход" ends it; the position is stored only when it was dragged.
TEST(TesmiraOnDesktop, ExitEndsTheProgramAndStoresThePositionOnlyAfterADrag) {
    ASSERT_TRUE(WaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }));
    // The child inherits this process's environment, so both resolve the same settings file.
    const QString conf = SettingsLocation();
    // An assertion that fails in here leaves only the lambda; the test itself carries on.
    auto exitThroughTheMenu = [](TesmiraProcess& program) {
        const std::optional<XWindow> icon = WaitFor([] { return TrayIconWindow("tesmira"); });
        ASSERT_TRUE(icon) << "the program's icon was not embedded";
        ClickAt(icon->geometry.center(), 3);
        const std::optional<XWindow> menu = WaitFor([] { return MenuWindow("tesmira"); });
        ASSERT_TRUE(menu);
        QTest::qWait(200);
        // Aims 12 pixels above the menu's lower edge, which is where the last item lies: with the
        // bottom at 500 the click lands at 488.
        ClickAt({menu->geometry.center().x(), menu->geometry.bottom() - 12}, 1);
        EXPECT_TRUE(program.EndedWithin(5000));
    };

    QPoint dragged;
    {
        TesmiraProcess program;
        const std::optional<XWindow> window = WaitFor([] { return FindClockWindow("tesmira"); });
        ASSERT_TRUE(window);
        // Drag by a bare part of the panel, 40 right and 30 down.
        const QPoint grip = window->geometry.topLeft() + QPoint(190, 460);
        // Press, move and release are separate calls with pauses between them, so the program sees
        // motion while the button is held.
        Xdotool(
            {"mousemove", QString::number(grip.x()), QString::number(grip.y()), "mousedown", "1"});
        QTest::qWait(100);
        Xdotool({"mousemove", QString::number(grip.x() + 40), QString::number(grip.y() + 30)});
        QTest::qWait(100);
        Xdotool({"mouseup", "1"});
        // The window should shift by as much as the pointer, wherever it was gripped: from (100,
        // 100) it goes to (140, 130).
        dragged = window->geometry.topLeft() + QPoint(40, 30);
        // The program may be closed only after the X server reports the new place, or the exit
        // could come before the move is done.
        ASSERT_TRUE(WaitFor([&] {
            const auto w = FindClockWindow("tesmira");
            return w && w->geometry.topLeft() == dragged;
        }));
        exitThroughTheMenu(program);
    }
    {
        // Read only after the program has ended.
        QSettings stored(conf, QSettings::IniFormat);
        EXPECT_EQ(stored.value("Left").toInt(), dragged.x());
        EXPECT_EQ(stored.value("Top").toInt(), dragged.y());
    }
    QFile file(conf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Kept as raw bytes, so that any change made by the second run shows, not just one in the
    // position.
    const QByteArray before = file.readAll();
    file.close();

    // Not dragged: starts where it was left and stores nothing.
    TesmiraProcess program;
    const std::optional<XWindow> window = WaitFor([] { return FindClockWindow("tesmira"); });
    ASSERT_TRUE(window);
    // Shows that the stored position is also read back at the next start.
    EXPECT_EQ(window->geometry.topLeft(), dragged);
    exitThroughTheMenu(program);
    // Opening the file again reads it from the beginning, with the content left by the second run.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // The icon's window must be gone along with the program.
    EXPECT_FALSE(TrayIconWindow("tesmira"));
}

} // namespace
} // namespace tesmira
