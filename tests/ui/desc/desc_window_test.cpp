// The description window driven through the real clock window: clicks on the face's sectors and
// centre disc at a set moment.
#include "app/description_link.h"
#include "app/main_window.h"
#include "engine/day_serial.h"
#include "face/day_summary.h"
#include "face/desc/form_desc.h"
#include "face/long_texts.h"
#include "face/scene/face_scene.h"
#include "face/scene/picture_item.h"
#include "face/scene/sector_item.h"
#include "face/text_tables.h"
#include "tests/support/fake_services.h"

#include <QTest>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

QString shown(const std::string& utf8) {
    return QString::fromStdString(utf8).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

int bottom(const QWidget* w) {
    return w->y() + w->height();
}

class DescWindow : public testing::Test {
protected:
    DescWindow() { at(2000, 1, 8, 12, 0); } // a Saturday, day of the Ox

    void at(int year, int month, int day, int hour, int minute) {
        fakes.clock.Set({year, month, day, hour, minute}, 3 * 3600);
    }

    // Starts the clock in mode v at the moment set.
    void start(int v) {
        clock = std::make_unique<TWndMain>(fakes.All());
        clock->move(600, 100);
        clock->show();
        desc = std::make_unique<TfrmDesc>();
        LinkDescription(*clock, *desc, fakes.clock);
        clock->face().setViewValue(v);
    }

    void click(QGraphicsItem* item, QPointF local) {
        const QPoint p = clock->mapFromScene(item->mapToScene(local));
        QTest::mouseClick(clock->viewport(), Qt::LeftButton, {}, p);
    }

    // A click in the middle of sector i's wedge.
    void clickSector(int i) {
        SectorItem* pie = clock->face().pies[i];
        const double a = (pie->startAngle() + pie->endAngle()) / 2 * std::numbers::pi / 180;
        const QPointF c = pie->boundingRect().center();
        const double r = 0.75 * pie->boundingRect().width() / 2 - 5;
        click(pie, c + QPointF(std::cos(a) * r, std::sin(a) * r));
    }

    void clickCentre() {
        PictureItem* centre = clock->face().iCenter;
        click(centre, centre->boundingRect().center() + QPointF(0, 40));
    }

    // The rows under tInt follow its height and the window ends at lbAction's bottom.
    void expectFitted() const {
        EXPECT_EQ(desc->tInt->height(), desc->tInt->heightForWidth(424));
        EXPECT_EQ(desc->tInt->y(), 54);
        EXPECT_EQ(desc->height(), bottom(desc->lbAction));
        EXPECT_EQ(desc->width(), 435);
    }

    FakeServices fakes;
    std::unique_ptr<TWndMain> clock;
    std::unique_ptr<TfrmDesc> desc;
};

TEST_F(DescWindow, RatHourOnAnOxDayInAnimalMode) {
    ASSERT_EQ(DayAnimal(DayNumber({2000, 1, 8})), 1);
    start(AnimalMode);
    clickSector(0);
    ASSERT_TRUE(desc->isVisible());
    EXPECT_EQ(desc->windowTitle(), "Описание");
    EXPECT_EQ(desc->lbHourName->text(), "Час Крысы");
    EXPECT_EQ(desc->lbTimeSpan->text(),
              QString::fromStdString(TimeSpanText(clock->sectorTimes()[0])));
    EXPECT_EQ(desc->tInt->text(), shown(LongText(LongTable::OfficerTexts, 11)));
    EXPECT_EQ(desc->lbDayName->text(), "День Быка");
    EXPECT_EQ(desc->tIntDay->text(), shown(LongText(LongTable::DayAnimalTexts, 1)));
    EXPECT_EQ(desc->lbAction->text(), "Время сна");
    EXPECT_FALSE(desc->lbDayName->isHidden());
    EXPECT_FALSE(desc->tIntDay->isHidden());
    expectFitted();
}

TEST_F(DescWindow, HeartMeridianOnASundayFitsBothTextBlocks) {
    at(2026, 12, 13, 9, 30);
    start(MeridianMode);
    clickSector(6);
    EXPECT_EQ(desc->lbHourName->text(), "Меридиан Сердца");
    EXPECT_EQ(desc->tInt->text(), shown(LongText(LongTable::MeridianTexts, 6)));
    EXPECT_EQ(desc->lbDayName->text(), "ВОСКРЕСЕНЬЕ — ДЕНЬ СОЛНЦА");
    EXPECT_EQ(desc->tIntDay->text(), shown(LongText(LongTable::WeekdayTexts, 0)));
    EXPECT_EQ(desc->lbAction->text(), "Время обеденного перерыва");
    expectFitted();
    EXPECT_EQ(desc->lbDayName->y(), bottom(desc->tInt) + 10);
    EXPECT_EQ(desc->tIntDay->y(), bottom(desc->lbDayName) + 10);
    EXPECT_EQ(desc->tIntDay->height(), desc->tIntDay->heightForWidth(424));
    EXPECT_GT(desc->tIntDay->height(), 3 * 12); // several wrapped lines
    EXPECT_EQ(desc->Line2->y(), bottom(desc->tIntDay) + 5);
    EXPECT_EQ(desc->lbAction->y(), desc->Line2->y() + 3);
    EXPECT_EQ(desc->lbAction->height(), 31);
}

TEST_F(DescWindow, DoshaPeriodHidesTheDayAndWidensTheAction) {
    start(DoshaMode);
    clickSector(4);
    EXPECT_EQ(desc->lbHourName->text(), "Период «Капха»");
    EXPECT_EQ(desc->lbTimeSpan->text(),
              QString::fromStdString(TimeSpanText(clock->sectorTimes()[4])));
    EXPECT_EQ(desc->tInt->text(), shown(LongText(LongTable::DoshaTexts, 2)));
    EXPECT_EQ(desc->lbAction->text(), QString::fromStdString(DoshaActionLines[2]));
    EXPECT_TRUE(desc->lbDayName->isHidden());
    EXPECT_TRUE(desc->tIntDay->isHidden());
    EXPECT_FALSE(desc->Line2->isHidden());
    EXPECT_EQ(desc->Line2->y(), bottom(desc->tInt) + 5);
    EXPECT_EQ(desc->lbAction->y(), desc->Line2->y() + desc->Line2->height() - 5);
    EXPECT_EQ(desc->lbAction->height(), 41);
    expectFitted();
}

TEST_F(DescWindow, OpensLeftOfTheClockOrRightWhenThereIsNoRoom) {
    start(MeridianMode);
    clickSector(3); // once shown, the window's frame is known
    const int outer = desc->frameGeometry().width();
    ASSERT_GE(outer, 435);
    struct Case {
        QPoint clock;
        QPoint expected;
    };
    const Case cases[] = {
        {{600, 100}, {600 - outer, 130}}, // its right edge on the clock's left edge
        {{outer - 1, 100}, {outer - 1 + 379, 130}},
        {{0, 100}, {379, 130}},
        {{600, -20}, {600 - outer, 10}},
        {{600, -40}, {600 - outer, 0}},
    };
    for (const Case& c : cases) {
        desc->close();
        clock->move(c.clock);
        clickSector(3);
        ASSERT_TRUE(desc->isVisible());
        EXPECT_EQ(desc->frameGeometry().topLeft(), c.expected) << c.clock.x() << "," << c.clock.y();
    }
}

TEST_F(DescWindow, AnOpenWindowIsRefilledWhereTheUserLeftIt) {
    start(MeridianMode);
    clickSector(3);
    desc->move(40, 60);
    clickSector(9);
    EXPECT_EQ(desc->pos(), QPoint(40, 60));
    EXPECT_EQ(desc->lbHourName->text(), QString::fromStdString(MeridianTitles[9]));
    clickCentre();
    EXPECT_EQ(desc->pos(), QPoint(40, 60));
    EXPECT_EQ(desc->mode(), -1);
}

TEST_F(DescWindow, LaterTicksAndModeSwitchesLeaveTheTextsAlone) {
    start(AnimalMode);
    clickSector(5);
    const QString title = desc->lbHourName->text(), span = desc->lbTimeSpan->text(),
                  body = desc->tInt->text(), day = desc->lbDayName->text();
    const int height = desc->height();

    clock->face().setViewValue(2);
    fakes.clock.Advance(30LL * 3600 * 1000); // the next day, another period
    clock->TimerTimer();
    EXPECT_EQ(desc->lbHourName->text(), title);
    EXPECT_EQ(desc->lbTimeSpan->text(), span);
    EXPECT_EQ(desc->tInt->text(), body);
    EXPECT_EQ(desc->lbDayName->text(), day);
    EXPECT_EQ(desc->height(), height);
}

TEST_F(DescWindow, ClosingTheClockClosesTheWindow) {
    start(MeridianMode);
    clickSector(2);
    ASSERT_TRUE(desc->isVisible());
    PictureItem* close = clock->face().iClose;
    click(close, close->boundingRect().center());
    EXPECT_FALSE(desc->isVisible());

    clickSector(2);
    ASSERT_TRUE(desc->isVisible());
    QTest::keyClick(desc.get(), Qt::Key_Escape);
    EXPECT_FALSE(desc->isVisible());
}

TEST_F(DescWindow, WorkedExampleSummaryIsCentredInTheTextBlock) {
    start(MeridianMode);
    clickSector(1);
    desc->FillDescription(SummariseDay(DayNumber({2026, 12, 13}), {NormalDay, 0.3, 0.7}));
    EXPECT_EQ(desc->lbHourName->text(), "Воскресенье");
    EXPECT_EQ(desc->lbTimeSpan->text(), "13 декабря 2026 года");
    EXPECT_EQ(desc->tInt->text(), "Восход: 07:12\n"
                                  "Заход: 16:48\n"
                                  "\n"
                                  "Полдень: 12:00\n"
                                  "Полночь: 00:00\n"
                                  "\n"
                                  "Долгота дня: 9 ч 36 мин\n"
                                  "Долгота ночи: 14 ч 24 мин");
    EXPECT_EQ(desc->tInt->font().pixelSize(), 15);
    EXPECT_EQ(desc->tInt->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    for (QWidget* w : {static_cast<QWidget*>(desc->lbDayName), static_cast<QWidget*>(desc->tIntDay),
                       static_cast<QWidget*>(desc->Line2), static_cast<QWidget*>(desc->lbAction)}) {
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    }
    expectFitted();
    EXPECT_EQ(desc->height(), bottom(desc->tInt) + 20);
    EXPECT_GE(desc->tInt->height(), 8 * 15); // eight lines

    // A sector afterwards brings back the sector layout.
    clickSector(1);
    EXPECT_EQ(desc->tInt->font().pixelSize(), 12);
    EXPECT_EQ(desc->tInt->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(desc->lbAction->isHidden());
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
        start(MeridianMode);
        clock->settings().Shirota = 78 * 60; // Svalbard
        clock->settings().Dolgota = 15 * 60;
        clock->ForceRefresh();
        clickCentre();
        ASSERT_TRUE(desc->isVisible());
        EXPECT_EQ(desc->tInt->text(), c.body);
        EXPECT_EQ(
            desc->lbHourName->text(),
            QString::fromStdString(WeekdayNames[WeekdayIndex(DayNumber({2026, c.month, 21}))]));
        EXPECT_EQ(desc->lbTimeSpan->text(),
                  QString::fromStdString(std::to_string(21) + " " +
                                         MonthNamesGenitive[c.month - 1] + " 2026 года"));
        EXPECT_EQ(desc->height(), bottom(desc->tInt) + 20);
    }

    at(2026, 12, 13, 12, 0);
    start(MeridianMode); // Moscow by default
    clickCentre();
    EXPECT_EQ(desc->tInt->text(),
              shown(SummariseDay(DayNumber({2026, 12, 13}), clock->solarDay()).body));
    EXPECT_TRUE(desc->tInt->text().startsWith("Восход: 0"));
}

// Titles stay on their one line and action lines within their label, in every mode.
TEST(DescTexts, EveryTitleAndActionFitsItsRow) {
    TfrmDesc desc;
    auto fitsLine = [](const QLabel* l) {
        const QFontMetrics fm(l->font());
        return fm.horizontalAdvance(l->text()) <= l->width();
    };
    for (int v = 0; v < 3; ++v) {
        for (int s = 0; s < (v == DoshaMode ? 6 : 12); ++s) {
            desc.FillDescription(SectorRequest{v, v == AnimalMode ? s : s % 7, s, "(00:00–02:00)"});
            EXPECT_TRUE(fitsLine(desc.lbHourName)) << v << " " << s;
            EXPECT_TRUE(fitsLine(desc.lbDayName)) << v << " " << s;
            EXPECT_LE(desc.lbAction->heightForWidth(desc.lbAction->width()),
                      desc.lbAction->height())
                << v << " " << s;
            EXPECT_EQ(desc.height(), bottom(desc.lbAction));
        }
    }
}

} // namespace
} // namespace tesmira
