// The clock window on the offscreen platform with a set clock: the face its first tick draws,
// the view switch, the stored settings it starts from, dragging, running while hidden, and what
// the seconds, the minutes and a face drawn anew repaint.
#include "core/settings_model.h"
#include "core/stored_settings.h"
#include "engine/dial_geometry.h"
#include "platform/qt_settings_store.h"
#include "shell/clock_window.h"
#include "tests/support/fake_services.h"
#include "windows/face/face_scene.h"
#include "windows/face/label_item.h"
#include "windows/face/picture_item.h"
#include "windows/face/sector_item.h"

#include <QDir>
#include <QFile>
#include <QGraphicsLineItem>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tesmira {
namespace {

// Moscow (the default place), the summer solstice at noon, UTC+3.
DateTime Solstice(int hour = 12, int minute = 0, int second = 0) {
    return {2024, 6, 21, hour, minute, second};
}

struct Clock {
    FakeServices fakes;
    std::unique_ptr<SettingsModel> settings;
    std::unique_ptr<ClockWindow> window;

    // The window as the program builds it, over the settings of the fake store.
    void Open() {
        settings = std::make_unique<SettingsModel>(fakes.settings);
        window = std::make_unique<ClockWindow>(fakes.all(), *settings);
        window->start();
    }
    // Shows the opened window; true once it is on the screen and its first paints are done.
    bool ShowSettled() {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            return false;
        }
        QTest::qWait(200);
        return true;
    }
    FaceScene& face() { return window->face(); }
    void AllSoundsOn() {
        for (const char* group : {"HourEvents", "MeridEvents", "DayEvents", "AuverdEvents"})
            fakes.settings.setNumber(group, 1);
        for (int n = 0; n < kSoundSlotCount; ++n) {
            fakes.settings.setText(SoundFileKey(n), "slot" + std::to_string(n) + ".wav");
            fakes.settings.setNumber(SoundOnKey(n), 1);
        }
    }
};

QString Text(const FaceScene& face, FaceLabel label) {
    return face.label(label).text();
}

// The colour the window shows at a point of the face, opaque or not.
QRgb PixelAt(ClockWindow& window, QPointF p) {
    return window.grab().toImage().pixel(p.toPoint());
}

// The area the viewport is asked to repaint while it watches.
class Repaints : public QObject {
public:
    explicit Repaints(QWidget* viewport) { viewport->installEventFilter(this); }
    int pixels() const {
        int n = 0;
        for (const QRect& r : area_) {
            n += r.width() * r.height();
        }
        return n;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            area_ += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QRegion area_;
};

// Colours equal but for the faint shadow of the dial's rim.
MATCHER_P(LooksLike, colour, "") {
    const QColor a = QColor::fromRgba(arg), b = QColor::fromRgba(colour);
    return a.alpha() == b.alpha() && std::abs(a.red() - b.red()) <= 4 &&
           std::abs(a.green() - b.green()) <= 4 && std::abs(a.blue() - b.blue()) <= 4;
}

// A point inside sector i, on its bisector between its pictogram and its outline.
QPointF InsideSector(const SectorItem& sector) {
    const double a = (sector.startAngle() + sector.endAngle()) / 2 * M_PI / 180;
    const QPointF centre = sector.mapToScene(sector.rect().center());
    return centre + QPointF(std::cos(a), std::sin(a)) * 122;
}

struct ModeFace {
    int mode;
    const char* hourName;
    const char* timeSpan;
    const char* dayName; // nullptr: the day labels are hidden
    int noteHeight, lineTop, actionTop;
    std::vector<std::pair<int, QRgb>> colours; // sector, fill
};

void PrintTo(const ModeFace& m, std::ostream* os) {
    *os << "mode " << m.mode;
}

class FaceAfterFirstTick : public testing::TestWithParam<ModeFace> {};

TEST_P(FaceAfterFirstTick, MatchesTheComposition) {
    const ModeFace& m = GetParam();
    Clock c;
    c.fakes.clock.set(Solstice(), 3 * 3600);
    c.fakes.settings.setNumber("IntNo", m.mode);
    c.Open();
    FaceScene& f = c.face();

    EXPECT_EQ(f.viewValue(), m.mode);
    EXPECT_EQ(Text(f, FaceLabel::Weekday), "ПТ");
    EXPECT_EQ(Text(f, FaceLabel::Date), "21.06.2024");
    EXPECT_EQ(Text(f, FaceLabel::Time), "12:00");
    EXPECT_TRUE(f.label(FaceLabel::Time).isVisible());
    EXPECT_FALSE(f.label(FaceLabel::TimeWithSeconds).isVisible());
    EXPECT_EQ(Text(f, FaceLabel::SunriseTime), "03:45");
    EXPECT_EQ(Text(f, FaceLabel::SunsetTime), "21:18");
    EXPECT_EQ(Text(f, FaceLabel::PeriodTitle), QString::fromUtf8(m.hourName));
    EXPECT_EQ(Text(f, FaceLabel::PeriodSpan), QString::fromUtf8(m.timeSpan));
    EXPECT_EQ(f.label(FaceLabel::DayTitle).isVisible(), m.dayName != nullptr);
    EXPECT_EQ(f.label(FaceLabel::DayNote).isVisible(), m.dayName != nullptr);
    if (m.dayName) {
        EXPECT_EQ(Text(f, FaceLabel::DayTitle), QString::fromUtf8(m.dayName));
    }
    EXPECT_FALSE(Text(f, FaceLabel::PeriodNote).isEmpty());
    EXPECT_FALSE(Text(f, FaceLabel::Action).isEmpty());
    EXPECT_EQ(f.label(FaceLabel::PeriodNote).rect().height(), m.noteHeight);
    EXPECT_EQ(f.actionLine().y(), m.lineTop);
    EXPECT_EQ(f.label(FaceLabel::Action).y(), m.actionTop);

    // The sectors: the layout of the day at this place, in this mode, drawn in its colours.
    const SolarDay& sun = c.window->solarDay();
    EXPECT_EQ(sun.status, 1);
    const SectorLayout layout = LayoutSectors(sun, VariableHours, m.mode);
    for (int i = 0; i < kSectorCount; ++i) {
        const SectorItem& sector = f.sector(i);
        const bool shown = m.mode != DoshaMode || i % 2 == 0;
        EXPECT_EQ(sector.isVisible(), shown) << "sector " << i;
        EXPECT_EQ(sector.startAngle(), layout.sectors[i].startAngle) << "sector " << i;
        EXPECT_EQ(sector.endAngle(), layout.sectors[i].endAngle) << "sector " << i;
        if (shown) {
            EXPECT_THAT(PixelAt(*c.window, InsideSector(sector)),
                        LooksLike(ModeOf(m.mode).colours[i]))
                << "sector " << i;
        }
    }
    for (auto [i, colour] : m.colours)
        EXPECT_THAT(PixelAt(*c.window, InsideSector(f.sector(i))), LooksLike(colour))
            << "sector " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Moscow, FaceAfterFirstTick,
    testing::Values(ModeFace{0,
                             "Меридиан Сердца",
                             "(10:51–14:11)",
                             "ПЯТНИЦА — ДЕНЬ ВЕНЕРЫ",
                             88,
                             245,
                             252,
                             {{0, 0xFF487C3D}, {6, 0xFFFB724D}, {9, 0xFF8FC3F5}}},
                    ModeFace{1,
                             "Час Лошади",
                             "(10:51–14:11)",
                             "День Дракона",
                             44,
                             245,
                             252,
                             {{0, 0xFF5A9EDC}, {6, 0xFFD53825}, {9, 0xFFA7A9AC}}},
                    ModeFace{2,
                             "Период «Питта»",
                             "(09:13–15:49)",
                             nullptr,
                             110,
                             225,
                             232,
                             {{0, 0xFFD53825}, {4, 0xFF8FC3F5}, {10, 0xFF5A9EDC}}}),
    [](const testing::TestParamInfo<ModeFace>& info) {
        return "Mode" + std::to_string(info.param.mode);
    });

// Mid-minute, the selector snaps, the face shows the new mode at once and nothing sounds; the
// stored mode stays as it was.
TEST(ViewSwitch, SnapsRedrawsAtOnceSilentlyAndKeepsTheStoredMode) {
    Clock c;
    c.fakes.clock.set(Solstice(12, 0, 30), 3 * 3600);
    c.AllSoundsOn();
    c.fakes.settings.setNumber("IntNo", 0);
    c.Open();
    FaceScene& f = c.face();
    ASSERT_EQ(Text(f, FaceLabel::PeriodTitle), "Меридиан Сердца");

    struct Step {
        int scrollValue; // hundredths
        double snapped;
        const char* hourName;
    } steps[] = {{80, 1, "Час Лошади"},
                 {125, 2, "Период «Питта»"},
                 {75, 0, "Меридиан Сердца"},
                 {200, 2, "Период «Питта»"}};
    for (const Step& s : steps) {
        f.setViewValue(s.scrollValue / 100.0);
        EXPECT_EQ(f.viewValue(), s.snapped) << s.scrollValue;
        EXPECT_EQ(Text(f, FaceLabel::PeriodTitle), QString::fromUtf8(s.hourName)) << s.scrollValue;
    }
    EXPECT_FALSE(f.sector(1).isVisible());
    EXPECT_TRUE(c.fakes.sound.played.empty());
    EXPECT_EQ(c.settings->settings().interpretationMode, 0);
    EXPECT_TRUE(c.fakes.settings.written.empty());
}

// The sectors, their pictograms and the period picture are drawn as one picture beneath the
// hands: after a switch of mode the window must show what a window started in that mode shows.
TEST(ViewSwitch, DrawsWhatAWindowStartedInTheNewModeDraws) {
    Clock c;
    c.fakes.clock.set(Solstice(12, 0, 30), 3 * 3600);
    c.fakes.settings.setNumber("IntNo", 0);
    c.Open();
    for (int mode : {2, 1, 0}) {
        c.face().setViewValue(mode);
        Clock fresh;
        fresh.fakes.clock.set(Solstice(12, 0, 30), 3 * 3600);
        fresh.fakes.settings.setNumber("IntNo", mode);
        fresh.Open();
        fresh.face().setViewValue(mode); // the selector where the switch left it
        QTest::qWait(50);                // which it draws when the events come
        EXPECT_EQ(c.window->grab().toImage(), fresh.window->grab().toImage()) << "mode " << mode;
    }
}

// What the face draws anew beneath its hands (another mode, a new day) is announced, so that the
// memory the drawing used can go back; a plain second draws nothing anew.
TEST(FaceRedrawn, FollowsAnotherModeAndANewDayNotAPlainSecond) {
    Clock c;
    c.fakes.settings.setNumber("TimeView", 1);
    c.fakes.clock.set(Solstice(23, 59, 58), 3 * 3600);
    c.Open();
    QSignalSpy redrawn(c.window.get(), &ClockWindow::faceRedrawn);
    c.face().setViewValue(2);
    EXPECT_EQ(redrawn.count(), 1);
    for (const char* shown : {"23:59:59", "00:00:00"}) {
        c.fakes.clock.advance(1000);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Text(c.face(), FaceLabel::TimeWithSeconds) == shown; }, 3000));
    }
    EXPECT_EQ(redrawn.count(), 2);
}

// A face drawn anew (here for another mode) is repainted whole.
TEST(FaceRedrawn, IsRepaintedWhole) {
    Clock c;
    c.fakes.clock.set(Solstice(12, 0, 30), 3 * 3600);
    c.Open();
    ASSERT_TRUE(c.ShowSettled());
    Repaints repaints(c.window->viewport());
    c.face().setViewValue(2);
    QTest::qWait(100);
    EXPECT_EQ(repaints.pixels(), c.window->viewport()->width() * c.window->viewport()->height());
}

// The sectors of a new day differ from the last day's by a little, the period stays the same:
// above the period's texts the window must show what a window started that day shows.
TEST(NewDay, DrawsTheDialAsAWindowStartedThatDayDraws) {
    Clock c;
    c.fakes.clock.set(Solstice(23, 59, 50), 3 * 3600);
    c.Open();
    const double lastEnd = c.face().sector(0).endAngle();
    c.fakes.clock.advance(20'000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text(c.face(), FaceLabel::Time) == "00:00"; }, 3000));
    ASSERT_NE(c.face().sector(0).endAngle(), lastEnd);
    Clock fresh;
    fresh.fakes.clock.set({2024, 6, 22, 0, 0, 10}, 3 * 3600);
    fresh.Open();
    const QRect dial(0, 0, FaceScene::kWidth,
                     qRound(c.face().label(FaceLabel::PeriodTitle).scenePos().y()));
    EXPECT_EQ(c.window->grab().toImage().copy(dial), fresh.window->grab().toImage().copy(dial));
}

// Every note of every mode, for every period and day, stays in its place: above the day title
// (the line in mode 2), above the line, and on the panel.
TEST(PeriodPanel, EveryNoteStaysInItsPlace) {
    Clock c;
    c.fakes.settings.setNumber("HCalcNo", ConstantHours);
    c.fakes.clock.set(Solstice(), 3 * 3600);
    c.Open();
    FaceScene& f = c.face();
    auto bottom = [&f](FaceLabel l) { return f.label(l).y() + f.label(l).textRect().bottom(); };
    for (int mode : {0, 1, 2}) {
        f.setViewValue(mode);
        // Twelve days hold every weekday and every day animal, and so every officer.
        for (int day = 1; day <= 12; ++day) {
            for (int k = 0; k < 12; ++k) {
                c.fakes.clock.set({2024, 7, day, 2 * k, 30}, 3 * 3600);
                c.window->refresh();
                const std::string at = "mode " + std::to_string(mode) + ", July " +
                                       std::to_string(day) + ", " + std::to_string(2 * k) + ":30";
                EXPECT_LE(bottom(FaceLabel::PeriodNote),
                          mode == DoshaMode ? f.actionLine().y() : f.label(FaceLabel::DayTitle).y())
                    << at;
                if (mode != DoshaMode) {
                    EXPECT_LE(bottom(FaceLabel::DayNote), f.actionLine().y()) << at;
                }
                EXPECT_LE(bottom(FaceLabel::Action), f.picture(FacePicture::Panel).size().height())
                    << at;
            }
        }
    }
}

// The window against the real settings file: what it starts from, and that it writes nothing.
class StoredSettings : public testing::Test {
protected:
    void SetUp() override { QDir(folder()).removeRecursively(); }
    static QString folder() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Tesmira V1.0"; }
    static void Write(const QByteArray& text) {
        QDir().mkpath(folder());
        QFile file(folder() + "/Data.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    std::unique_ptr<ClockWindow> Open() {
        clock.set(Solstice(), 3 * 3600);
        store.emplace();
        settings.emplace(*store);
        Services s;
        s.clock = &clock;
        s.settings = &*store;
        auto w = std::make_unique<ClockWindow>(s, *settings);
        w->start();
        return w;
    }
    // Where the system puts a window it is not told to place.
    QPoint Unplaced() {
        const SettingsModel none;
        return ClockWindow(Services{&clock}, none).pos();
    }
    SettableClock clock;
    std::optional<QtSettingsStore> store; // made after the file is written: Qt caches it
    std::optional<SettingsModel> settings;
};

TEST_F(StoredSettings, NoFileKeepsTheDesignedSelectorAndTheSystemsPlace) {
    const QPoint unplaced = Unplaced();
    auto w = Open();
    EXPECT_EQ(w->face().viewValue(), 1);
    EXPECT_EQ(Text(w->face(), FaceLabel::PeriodTitle), "Час Лошади");
    EXPECT_TRUE(w->face().label(FaceLabel::Time).isVisible());
    EXPECT_FALSE(w->face().label(FaceLabel::TimeWithSeconds).isVisible());
    EXPECT_EQ(w->pos(), unplaced);
    w->savePositionIfMoved();
    EXPECT_FALSE(QFile::exists(folder() + "/Data.conf"));
}

TEST_F(StoredSettings, OnlyLeftAndTopPlaceTheWindowAndSetTheSelectorToMeridians) {
    Write("[General]\nLeft=120\nTop=40\n");
    auto w = Open();
    EXPECT_EQ(w->pos(), QPoint(120, 40));
    EXPECT_EQ(w->face().viewValue(), 0);
    EXPECT_EQ(Text(w->face(), FaceLabel::PeriodTitle), "Меридиан Сердца");
    EXPECT_EQ(settings->settings(), Settings{});
}

TEST_F(StoredSettings, WrongTypedValuesAreIgnoredAndTheClockStarts) {
    Write("[General]\nLeft=west\nTop=40\nShirota=north\nIntNo=two\nTimeView=1\n"
          "HCalcNo=@ByteArray(0)\n");
    auto w = Open();
    EXPECT_EQ(settings->settings().latitudeArcmin, 3345);
    EXPECT_EQ(settings->settings().hourLength, 1);
    EXPECT_EQ(w->face().viewValue(), 0);
    EXPECT_FALSE(w->face().label(FaceLabel::Time).isVisible());
    EXPECT_TRUE(w->face().label(FaceLabel::TimeWithSeconds).isVisible());
    EXPECT_EQ(Text(w->face(), FaceLabel::TimeWithSeconds), "12:00:00");
    EXPECT_EQ(Text(w->face(), FaceLabel::SunriseTime), "03:45");
}

TEST_F(StoredSettings, APositionOffEveryScreenIsLeftToTheSystem) {
    const QPoint unplaced = Unplaced();
    Write("[General]\nLeft=-5000\nTop=40\n");
    EXPECT_EQ(Open()->pos(), unplaced);
}

// Mouse events on the viewport, in window coordinates.
void Mouse(ClockWindow& w, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QMouseEvent e(type, at, w.viewport()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w.viewport(), &e);
}

TEST(Drag, TheLeftButtonOnThePanelMovesTheWindowAndFreezesTheClockUntilRelease) {
    Clock c;
    c.fakes.clock.set(Solstice(), 3 * 3600);
    c.fakes.settings.setNumber("Left", 100);
    c.fakes.settings.setNumber("Top", 50);
    c.Open();
    ClockWindow& w = *c.window;
    const QPoint onPanel(190, 565);

    // The right button does not drag.
    Mouse(w, QEvent::MouseButtonPress, onPanel, Qt::RightButton, Qt::RightButton);
    Mouse(w, QEvent::MouseMove, onPanel + QPoint(40, 40), Qt::NoButton, Qt::RightButton);
    Mouse(w, QEvent::MouseButtonRelease, onPanel + QPoint(40, 40), Qt::RightButton, {});
    EXPECT_EQ(w.pos(), QPoint(100, 50));
    EXPECT_FALSE(w.moved());

    Mouse(w, QEvent::MouseButtonPress, onPanel, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, onPanel + QPoint(30, -20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.pos(), QPoint(130, 30));
    EXPECT_TRUE(w.moved());
    c.fakes.clock.advance(60'000);
    w.tick();
    EXPECT_EQ(Text(c.face(), FaceLabel::Time), "12:00");
    c.fakes.settings.written.clear();
    Mouse(w, QEvent::MouseButtonRelease, onPanel + QPoint(30, -20), Qt::LeftButton, {});
    w.tick();
    EXPECT_EQ(Text(c.face(), FaceLabel::Time), "12:01");

    // Stored as it is dropped; a click without a move stores nothing.
    EXPECT_EQ(c.fakes.settings.written, (std::vector<std::string>{"Left", "Top"}));
    EXPECT_EQ(c.fakes.settings.values["Left"].text, "130");
    EXPECT_EQ(c.fakes.settings.values["Top"].text, "30");
    c.fakes.settings.written.clear();
    Mouse(w, QEvent::MouseButtonPress, onPanel, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, onPanel, Qt::LeftButton, {});
    EXPECT_TRUE(c.fakes.settings.written.empty());

    w.savePositionIfMoved();
    EXPECT_EQ(c.fakes.settings.written, (std::vector<std::string>{"Left", "Top"}));
}

// The mean lightness of a picture's visible pixels, 0..255.
double Lightness(const QPixmap& picture) {
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    double sum = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sum += c.lightness() * c.alphaF();
            weight += c.alphaF();
        }
    }
    return weight > 0 ? sum / weight : 0;
}

// The gear and the cross glow softly from their edges, so they read as buttons, and light up
// while the pointer is over them.
TEST(Buttons, GlowSoftlyAndLightUpUnderThePointer) {
    Clock c;
    c.fakes.clock.set(Solstice(), 3 * 3600);
    c.Open();
    c.window->show();
    ClockWindow& w = *c.window;
    const QPoint onPanel(190, 565);
    for (auto [which, name, at] : {std::tuple{FacePicture::Gear, "gear", QPoint(43, 307)},
                                   std::tuple{FacePicture::Close, "close", QPoint(337, 306)}}) {
        const PictureItem& button = c.face().picture(which);
        const double plain = Lightness(renderPicture(
            QStringLiteral(":/art/%1.png").arg(QLatin1String(name)), button.size(), 1));
        Mouse(w, QEvent::MouseMove, onPanel, Qt::NoButton, {});
        const double soft = Lightness(button.pixmap());
        Mouse(w, QEvent::MouseMove, at, Qt::NoButton, {});
        const double lit = Lightness(button.pixmap());
        EXPECT_GT(soft, plain + 5) << name;
        EXPECT_GT(lit, soft + 10) << name;
        Mouse(w, QEvent::MouseMove, onPanel, Qt::NoButton, {});
        EXPECT_EQ(Lightness(button.pixmap()), soft) << name;
    }
}

TEST(Hidden, TheTimerKeepsTicking) {
    Clock c;
    c.fakes.clock.set(Solstice(12, 0, 59), 3 * 3600);
    c.Open();
    c.window->show();
    c.window->hide();
    c.fakes.clock.advance(2000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text(c.face(), FaceLabel::Time) == "12:01"; }, 3000));
}

// Without seconds the face has nothing to change until the next whole minute, and sleeps till then
// once the minute's tasks have had their turn.
TEST(Hidden, WithoutSecondsTheTimerSleepsUntilTheNextMinute) {
    Clock c;
    c.fakes.clock.set(Solstice(12, 0, 3), 3 * 3600);
    c.Open();
    // The first wake-up comes a second after the start; a busy machine may bring it late.
    QTest::qWait(3000);
    c.fakes.clock.advance(60'000);
    QTest::qWait(1500);
    EXPECT_EQ(Text(c.face(), FaceLabel::Time), "12:00");
}

// Tasks fire from a minute's second 2 on, and a clock without seconds wakes then too: else only
// the minute it started in would ever reach the task runner.
TEST(Hidden, WithoutSecondsEveryMinuteReachesTheTasks) {
    Clock c;
    c.fakes.clock.set(Solstice(12, 0, 59), 3 * 3600);
    c.Open();
    std::vector<int> secondsAtTicks;
    QObject::connect(c.window.get(), &ClockWindow::ticked,
                     [&] { secondsAtTicks.push_back(c.fakes.clock.local().second); });
    // Each wake-up reads the set clock, which stands still: it waits for the moment set next.
    for (const DateTime& next : {Solstice(12, 1, 0), Solstice(12, 1, 2)}) {
        const std::size_t seen = secondsAtTicks.size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return secondsAtTicks.size() > seen; }, 4000));
        c.fakes.clock.set(next, 3 * 3600);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return secondsAtTicks.size() == 3; }, 4000));
    EXPECT_THAT(secondsAtTicks, testing::ElementsAre(59, 0, 2));
}

// A shown clock with seconds, from 12:00:37: the centre disc as the screen holds it, and as a
// repaint of the whole window draws it.
class Seconds : public testing::Test {
protected:
    void SetUp() override {
        c.fakes.settings.setNumber("TimeView", 1);
        c.fakes.clock.set(Solstice(12, 0, 37), 3 * 3600);
        c.Open();
        ASSERT_TRUE(c.ShowSettled());
        centre_ = c.face().picture(FacePicture::CentreDisc).sceneBoundingRect().toRect();
    }
    QImage OnScreen() {
        return c.window->screen()
            ->grabWindow(c.window->winId())
            .toImage()
            .copy(centre_)
            .convertToFormat(QImage::Format_ARGB32);
    }
    QImage WholeRepaint() {
        return c.window->grab().toImage().copy(centre_).convertToFormat(QImage::Format_ARGB32);
    }

    Clock c;

private:
    QRect centre_;
};

// Each second repaints only the seconds' digits, and draws only the centre disc and its labels
// there: what the screen then holds must be what a repaint of the whole window draws.
TEST_F(Seconds, TheirOwnRepaintLeavesWhatAWholeRepaintDraws) {
    for (const char* shown : {"12:00:38", "12:00:39", "12:00:40", "12:00:41"}) {
        c.fakes.clock.advance(1000);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Text(c.face(), FaceLabel::TimeWithSeconds) == shown; }, 3000));
        QTest::qWait(50);
        EXPECT_EQ(OnScreen(), WholeRepaint()) << shown;
    }
}

// A next second is painted as its text is set, without another turn of the event loop.
TEST_F(Seconds, AreOnTheScreenAsSoonAsTheirTextIsSet) {
    const QImage before = OnScreen();
    c.face().showTime("12:00:38", MinuteHandRotation(0, 37));
    const QImage after = OnScreen();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, WholeRepaint());
}

// A minute's pass turns the hands: it repaints their boxes, not the dial they lie on, also the
// first one after the start, which follows changes made while Qt's scene was new.
TEST(MinutePass, RepaintsTheHandsNotTheDialEvenTheFirstTime) {
    Clock c;
    c.fakes.clock.set(Solstice(12, 0, 57), 3 * 3600);
    c.Open();
    ASSERT_TRUE(c.ShowSettled());
    Repaints repaints(c.window->viewport());
    c.fakes.clock.advance(3000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Text(c.face(), FaceLabel::Time) == "12:01"; }, 3000));
    QTest::qWait(100);
    const SizeF dial = c.face().geometry().frame.dial;
    EXPECT_GT(repaints.pixels(), 0);
    EXPECT_LT(repaints.pixels(), dial.width * dial.height / 4);
}

TEST(LabelFonts, ScaleWithTheScreensDensity) {
    FaceScene face;
    face.scaleLabelFonts(96);
    EXPECT_EQ(face.label(FaceLabel::Time).font().pixelSize(), 40);
    EXPECT_EQ(face.label(FaceLabel::PeriodNote).font().pixelSize(), 12);
    face.scaleLabelFonts(144);
    EXPECT_EQ(face.label(FaceLabel::Time).font().pixelSize(), 27);
    EXPECT_EQ(face.label(FaceLabel::Weekday).font().pixelSize(), 12);
    EXPECT_EQ(face.label(FaceLabel::PeriodNote).font().pixelSize(), 8);
    face.scaleLabelFonts(96);
    EXPECT_EQ(face.label(FaceLabel::Time).font().pixelSize(), 40);
}

} // namespace
} // namespace tesmira
