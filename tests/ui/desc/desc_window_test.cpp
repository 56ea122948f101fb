// The description window driven through the real clock window: clicks on the face's sectors and
// centre disc at a set moment.
#include "base/date_time.h"
#include "core/settings_model.h"
#include "face/day_summary.h"
#include "face/long_texts.h"
#include "face/text_tables.h"
#include "shell/clock_window.h"
#include "shell/description_link.h"
#include "tests/support/fake_services.h"
#include "windows/description/description_window.h"
#include "windows/face/face_scene.h"
#include "windows/face/picture_item.h"
#include "windows/face/sector_item.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

// Checks what the description window shows and where it stands after mouse clicks on a clock
// window. In the DescWindow fixture, at() and the fake settings fix the moment and the place, then
// start() builds the clock window and links it to a description window that is built on first use.
// clickSector() and clickCentre() send clicks through the viewport, and the tests read the filled
// labels back. Expected long texts come from the program's own tables, with CRLF turned into LF
// because the labels hold plain LF. The last test needs no clock and fills a window directly.
QString shown(const std::string& utf8) {
    return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The first row below the widget, one more than QRect::bottom(): y 54 and height 100 give 154, so
// `bottom(a) + 10` means a gap of exactly ten pixels.
int bottom(const QWidget* w) {
    return w->y() + w->height();
}

class DescWindow : public testing::Test {
protected:
    DescWindow() { at(2000, 1, 8, 12, 0); } // a Saturday, day of the Ox

    void at(int year, int month, int day, int hour, int minute) {
        fakes.clock.set({year, month, day, hour, minute}, 3 * 3600);
    }

    // Starts the clock in mode v at the moment set.
    void start(int v) {
        // A second start() in the same test builds the settings model and the clock window anew,
        // so stored values changed in between take effect.
        settings = std::make_unique<SettingsModel>(fakes.settings);
        clock = std::make_unique<ClockWindow>(fakes.all(), *settings);
        clock->move(600, 100);
        clock->show();
        desc = OnFirstUse<DescriptionWindow>([] { return std::make_unique<DescriptionWindow>(); });
        LinkDescription(*clock, desc, fakes.clock);
        clock->face().setViewValue(v);
    }

    void click(const QGraphicsItem& item, QPointF local) {
        // mapFromScene() gives viewport coordinates, so the click must go to the viewport and not
        // to the clock window itself.
        const QPoint p = clock->mapFromScene(item.mapToScene(local));
        QTest::mouseClick(clock->viewport(), Qt::LeftButton, {}, p);
    }

    // A click in the middle of sector i's wedge.
    void clickSector(int i) {
        const SectorItem& sector = clock->face().sector(i);
        const double a = (sector.startAngle() + sector.endAngle()) / 2 * std::numbers::pi / 180;
        const QPointF c = sector.boundingRect().center();
        // The box is that of the whole circle, so its centre is the wedge's tip and half its width
        // the radius. A box 300 wide gives r = 0.75 * 150 - 5 = 107.5, and a sector from 0 to 30
        // degrees is hit at 15 degrees.
        const double r = 0.75 * sector.boundingRect().width() / 2 - 5;
        click(sector, c + QPointF(std::cos(a) * r, std::sin(a) * r));
    }

    void clickCentre() {
        const PictureItem& centre = clock->face().picture(FacePicture::CentreDisc);
        click(centre, centre.boundingRect().center() + QPointF(0, 40));
    }

    // The rows under the period's text follow its height and the window ends at the action's
    // bottom.
    void expectFitted() {
        EXPECT_EQ(desc->periodText().height(), desc->periodText().heightForWidth(424));
        EXPECT_EQ(desc->periodText().y(), 54);
        // This holds for the day summary too: its action row is hidden but keeps a geometry, whose
        // bottom lies 20 below the period's text.
        EXPECT_EQ(desc->height(), bottom(&desc->action()));
        EXPECT_EQ(desc->width(), 435);
    }

    // Members are destroyed in reverse order, so the windows go before the settings and services
    // they were built on.
    FakeServices fakes;
    std::unique_ptr<SettingsModel> settings;
    std::unique_ptr<ClockWindow> clock;
    OnFirstUse<DescriptionWindow> desc;
};

TEST_F(DescWindow, RatHourOnAnOxDayInAnimalMode) {
    ASSERT_EQ(DayAnimal(DayNumber({2000, 1, 8})), 1);
    start(AnimalMode);
    clickSector(0);
    ASSERT_TRUE(desc->isVisible());
    EXPECT_EQ(desc->windowTitle(), "Описание");
    EXPECT_EQ(desc->periodTitle().text(), "Час Крысы");
    EXPECT_EQ(desc->timeSpan().text(),
              QString::fromStdString(TimeSpanText(clock->sectorTimes()[0])));
    // Sector 0 is expected to show officer text 11, so in this mode the period's text is not
    // simply indexed by the sector.
    EXPECT_EQ(desc->periodText().text(), shown(LongText(LongTable::OfficerTexts, 11)));
    EXPECT_EQ(desc->dayTitle().text(), "День Быка");
    EXPECT_EQ(desc->dayText().text(), shown(LongText(LongTable::DayAnimalTexts, 1)));
    EXPECT_EQ(desc->action().text(), "Время сна");
    EXPECT_FALSE(desc->dayTitle().isHidden());
    EXPECT_FALSE(desc->dayText().isHidden());
    expectFitted();
}

TEST_F(DescWindow, HeartMeridianOnASundayFitsBothTextBlocks) {
    // Half past nine lies outside the heart's period around midday: the clicked sector decides
    // what is described, not the current hour.
    at(2026, 12, 13, 9, 30);
    start(MeridianMode);
    clickSector(6);
    EXPECT_EQ(desc->periodTitle().text(), "Меридиан Сердца");
    EXPECT_EQ(desc->periodText().text(), shown(LongText(LongTable::MeridianTexts, 6)));
    EXPECT_EQ(desc->dayTitle().text(), "ВОСКРЕСЕНЬЕ — ДЕНЬ СОЛНЦА");
    EXPECT_EQ(desc->dayText().text(), shown(LongText(LongTable::WeekdayTexts, 0)));
    EXPECT_EQ(desc->action().text(), "Время обеденного перерыва");
    expectFitted();
    // The rows form a chain, each placed from the one above. A period text 100 tall ends at 154
    // and puts the day title at 164; a title 16 tall ends at 180 and puts the day text at 190.
    EXPECT_EQ(desc->dayTitle().y(), bottom(&desc->periodText()) + 10);
    EXPECT_EQ(desc->dayText().y(), bottom(&desc->dayTitle()) + 10);
    EXPECT_EQ(desc->dayText().height(), desc->dayText().heightForWidth(424));
    EXPECT_GT(desc->dayText().height(), 3 * 12); // several wrapped lines
    EXPECT_EQ(desc->line().y(), bottom(&desc->dayText()) + 5);
    EXPECT_EQ(desc->action().y(), desc->line().y() + 3);
    EXPECT_EQ(desc->action().height(), 31);
}

TEST_F(DescWindow, DoshaPeriodHidesTheDayAndWidensTheAction) {
    start(DoshaMode);
    // Dosha mode shows the even sectors alone, so sector 4 is the third of six wedges and entry 2
    // of the dosha tables is expected.
    clickSector(4);
    EXPECT_EQ(desc->periodTitle().text(), "Период «Капха»");
    EXPECT_EQ(desc->timeSpan().text(),
              QString::fromStdString(TimeSpanText(clock->sectorTimes()[4])));
    EXPECT_EQ(desc->periodText().text(), shown(LongText(LongTable::DoshaTexts, 2)));
    EXPECT_EQ(desc->action().text(), QString::fromStdString(DoshaActionLines[2]));
    EXPECT_TRUE(desc->dayTitle().isHidden());
    EXPECT_TRUE(desc->dayText().isHidden());
    EXPECT_FALSE(desc->line().isHidden());
    // With the day rows hidden the line closes up to the period's text, keeping the same gap of 5
    // it has below the day text in the other modes.
    EXPECT_EQ(desc->line().y(), bottom(&desc->periodText()) + 5);
    EXPECT_EQ(desc->action().y(), desc->line().y() + desc->line().height() - 5);
    EXPECT_EQ(desc->action().height(), 41);
    expectFitted();
}

// Left of the clock where there is room, and wholly on the clock's screen wherever the clock is:
// at every edge, and partly off the screen.
TEST_F(DescWindow, OpensBesideTheClockAndWhollyOnItsScreen) {
    start(MeridianMode);
    clickSector(3); // once shown, the window's frame is known
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize outer = desc->frameGeometry().size();
    ASSERT_GE(outer.width(), 435);
    const QPoint roomOnTheLeft = area.topLeft() + QPoint(outer.width() + 20, 40);
    const QPoint clocks[] = {
        roomOnTheLeft,
        area.topLeft(),
        QPoint(area.right() - 379, 40),                // at the right edge
        QPoint(area.right() - 100, 40),                // partly off the right edge
        QPoint(area.left() - 200, 40),                 // partly off the left edge
        QPoint(area.left() + 100, area.top() - 300),   // partly above
        QPoint(area.left() + 100, area.bottom() - 50), // nearly below
    };
    for (const QPoint& at : clocks) {
        // An open window keeps its place when it is refilled, so it has to be closed for the next
        // click to place it again.
        desc->close();
        clock->move(at);
        clickSector(3);
        ASSERT_TRUE(desc->isVisible());
        EXPECT_TRUE(area.contains(desc->frameGeometry())) << at.x() << "," << at.y();
    }
    desc->close();
    clock->move(roomOnTheLeft);
    clickSector(3);
    // The frame ends where the clock begins and starts 30 below its top. With a frame 435 wide the
    // clock is at x 455, so the window goes to 455 - 435 = 20, and y is 40 + 30 = 70.
    EXPECT_EQ(desc->frameGeometry().topLeft(), area.topLeft() + QPoint(20, 70));
}

TEST_F(DescWindow, AnOpenWindowIsRefilledWhereTheUserLeftIt) {
    start(MeridianMode);
    clickSector(3);
    desc->move(40, 60);
    clickSector(9);
    EXPECT_EQ(desc->pos(), QPoint(40, 60));
    EXPECT_EQ(desc->periodTitle().text(), QString::fromStdString(MeridianTitles[9]));
    clickCentre();
    EXPECT_EQ(desc->pos(), QPoint(40, 60));
    // The summary belongs to no view mode, which the window reports as -1.
    EXPECT_EQ(desc->mode(), -1);
}

TEST_F(DescWindow, LaterTicksAndModeSwitchesLeaveTheTextsAlone) {
    start(AnimalMode);
    clickSector(5);
    const QString title = desc->periodTitle().text(), span = desc->timeSpan().text(),
                  body = desc->periodText().text(), day = desc->dayTitle().text();
    const int height = desc->height();

    clock->face().setViewValue(2);
    // Thirty hours after noon on 8 January it is 18:00 on the 9th. The tick below lets the clock
    // window take up that time without waiting for its timer.
    fakes.clock.advance(30LL * 3600 * 1000); // the next day, another period
    clock->tick();
    EXPECT_EQ(desc->periodTitle().text(), title);
    EXPECT_EQ(desc->timeSpan().text(), span);
    EXPECT_EQ(desc->periodText().text(), body);
    EXPECT_EQ(desc->dayTitle().text(), day);
    EXPECT_EQ(desc->height(), height);
}

// The window is built by the first click that shows it; the cross before that builds nothing.
TEST_F(DescWindow, ClosingTheClockClosesTheWindow) {
    start(MeridianMode);
    const PictureItem& cross = clock->face().picture(FacePicture::Close);
    click(cross, cross.boundingRect().center());
    // built() returns null while no window exists, so the check itself does not create one.
    EXPECT_EQ(desc.built(), nullptr);
    clock->show();
    clickSector(2);
    ASSERT_TRUE(desc->isVisible());
    const PictureItem& close = clock->face().picture(FacePicture::Close);
    click(close, close.boundingRect().center());
    EXPECT_FALSE(desc->isVisible());

    clickSector(2);
    ASSERT_TRUE(desc->isVisible());
    QTest::keyClick(&*desc, Qt::Key_Escape);
    EXPECT_FALSE(desc->isVisible());
}

TEST_F(DescWindow, WorkedExampleSummaryIsCentredInTheTextBlock) {
    start(MeridianMode);
    clickSector(1);
    // Sunrise and sunset are fractions of a day: 0.3 * 24 = 7.2 hours is 07:12 and 0.7 * 24 = 16.8
    // is 16:48. Their middle, 0.5, is noon; the day lasts 0.4 * 24 = 9.6 hours, or 9 h 36 min, and
    // the night the other 14 h 24 min.
    desc->fill(SummariseDay(DayNumber({2026, 12, 13}), {NormalDay, 0.3, 0.7}));
    EXPECT_EQ(desc->periodTitle().text(), "Воскресенье");
    EXPECT_EQ(desc->timeSpan().text(), "13 декабря 2026 года");
    EXPECT_EQ(desc->periodText().text(), "Восход: 07:12\n"
                                         "Заход: 16:48\n"
                                         "\n"
                                         "Полдень: 12:00\n"
                                         "Полночь: 00:00\n"
                                         "\n"
                                         "Долгота дня: 9 ч 36 мин\n"
                                         "Долгота ночи: 14 ч 24 мин");
    EXPECT_EQ(desc->periodText().font().pixelSize(), 15);
    EXPECT_EQ(desc->periodText().alignment(), Qt::AlignHCenter | Qt::AlignTop);
    for (const QWidget* w :
         {static_cast<const QWidget*>(&desc->dayTitle()),
          static_cast<const QWidget*>(&desc->dayText()), static_cast<const QWidget*>(&desc->line()),
          static_cast<const QWidget*>(&desc->action())}) {
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
    expectFitted();
    EXPECT_EQ(desc->height(), bottom(&desc->periodText()) + 20);
    EXPECT_GE(desc->periodText().height(), 8 * 15); // eight lines

    // A sector afterwards brings back the sector layout.
    clickSector(1);
    // The same labels serve both layouts, so filling in a sector must undo the summary's font,
    // alignment and hidden rows.
    EXPECT_EQ(desc->periodText().font().pixelSize(), 12);
    EXPECT_EQ(desc->periodText().alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(desc->action().isHidden());
    expectFitted();
}

TEST_F(DescWindow, CentreDiscSummarisesTodayAtThePlace) {
    struct Case {
        int month;
        const char* body;
    };
    const Case cases[] = {{12, "Полярная ночь"}, {6, "Полярный день"}};
    for (const Case& c : cases) {
        at(2026, c.month, 21, 12, 0);
        // The place is stored in minutes of arc: 78 degrees are 4680. It must be set before
        // start() builds the settings model.
        fakes.settings.setNumber("Shirota", 78 * 60); // Svalbard
        fakes.settings.setNumber("Dolgota", 15 * 60);
        start(MeridianMode);
        clickCentre();
        ASSERT_TRUE(desc->isVisible());
        EXPECT_EQ(desc->periodText().text(), c.body);
        EXPECT_EQ(
            desc->periodTitle().text(),
            QString::fromStdString(WeekdayNames[WeekdayIndex(DayNumber({2026, c.month, 21}))]));
        EXPECT_EQ(desc->timeSpan().text(),
                  QString::fromStdString(std::to_string(21) + " " +
                                         MonthNamesGenitive[c.month - 1] + " 2026 года"));
        EXPECT_EQ(desc->height(), bottom(&desc->periodText()) + 20);
    }

    at(2026, 12, 13, 12, 0);
    // Without this the northern place would stay in force, and a December day there has no sunrise
    // to show.
    fakes.settings.values.clear(); // Moscow by default
    start(MeridianMode);
    clickCentre();
    EXPECT_EQ(desc->periodText().text(),
              shown(SummariseDay(DayNumber({2026, 12, 13}), clock->solarDay()).body));
    // The line above compares with the clock's own solar day; this one makes sure that day has a
    // sunrise, and one before ten o'clock.
    EXPECT_TRUE(desc->periodText().text().startsWith("Восход: 0"));
}

// Titles stay on their one line and action lines within their label, in every mode.
TEST(DescTexts, EveryTitleAndActionFitsItsRow) {
    DescriptionWindow desc;
    auto fitsLine = [](const QLabel* l) {
        const QFontMetrics fm(l->font());
        return fm.horizontalAdvance(l->text()) <= l->width();
    };
    for (int v = 0; v < 3; ++v) {
        for (int s = 0; s < (v == DoshaMode ? 6 : 12); ++s) {
            // The second value picks the day: one of twelve animals in animal mode, otherwise a
            // weekday, so s % 7 keeps it within 0 to 6. Twelve steps still reach all seven
            // weekdays.
            desc.fill(SectorRequest{v, v == AnimalMode ? s : s % 7, s, "(00:00–02:00)"});
            EXPECT_TRUE(fitsLine(&desc.periodTitle())) << v << " " << s;
            EXPECT_TRUE(fitsLine(&desc.dayTitle())) << v << " " << s;
            // The action may wrap, so the height it needs at its own width is compared with its
            // row instead of the width of a single line.
            EXPECT_LE(desc.action().heightForWidth(desc.action().width()), desc.action().height())
                << v << " " << s;
            EXPECT_EQ(desc.height(), bottom(&desc.action()));
        }
    }
}

} // namespace
} // namespace tesmira
