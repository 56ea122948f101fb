#include "shell/clock_window.h"

#include "core/clock.h"
#include "core/settings_store.h"
#include "core/stored_settings.h"
#include "engine/notifications.h"
#include "face/show_period.h"
#include "platform/taskbar_hints.h"
#include "windows/face/face_scene.h"
#include "windows/face/hand_item.h"
#include "windows/face/label_item.h"
#include "windows/face/picture_item.h"
#include "windows/face/ring_item.h"
#include "windows/face/sector_geometry.h"
#include "windows/face/sector_item.h"
#include "windows/face/sky_painter.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

namespace tesmira {
namespace {

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

DateTime dateTimeOf(const LocalDateTime& t) {
    return DateTime{{t.year, t.month, t.day}, t.hour, t.minute, t.second, t.millisecond};
}

DateTime utcNow(const Clock& clock) {
    const LocalDateTime u = CivilFromMilliseconds(clock.SecondsSince1970() * 1000);
    return DateTime{{u.year, u.month, u.day}, u.hour, u.minute, u.second, 0};
}

std::vector<Rect> screenRects() {
    std::vector<Rect> rects;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        rects.push_back({g.left(), g.top(), g.width(), g.height()});
    }
    return rects;
}

// The panel's rim: texts keep off it.
constexpr double kPanelMargin = 3;

void placeAt(QGraphicsItem* item, PointF p) {
    item->setPos(p.x, p.y);
}

} // namespace

TWndMain::TWndMain(const Services& services, QWidget* parent)
    : QGraphicsView(parent), FServices(services), FScene(new FaceScene(this)) {
    setWindowTitle(QStringLiteral("Orvane"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Items that turn or scale pictures ask for filtering themselves: with it on for all, every
    // copy of a cached drawing would take Qt's slower filtered path.
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setScene(FScene);
    setSceneRect(0, 0, FaceScene::kWidth, FaceScene::kHeight);
    setFixedSize(FaceScene::kWidth, FaceScene::kHeight);

    FGeometry.frame = {{FScene->iDial->size().width(), FScene->iDial->size().height()},
                       FScene->circle3->rect().width(),
                       FScene->circle3->strokeWidth()};
    auto sizeOf = [](const PictureItem* p) { return SizeF{p->size().width(), p->size().height()}; };
    FGeometry.marks = {sizeOf(FScene->iSunV), sizeOf(FScene->iSunZ), sizeOf(FScene->iSunP),
                       sizeOf(FScene->iMoon)};
    FGeometry.hourDot = {FScene->circleH->rect().width(), FScene->circleH->rect().height()};

    connect(FScene->iPanel, &PictureItem::pressed, this, &TWndMain::Image1MouseDown);
    connect(FScene->iPanel, &PictureItem::moved, this, &TWndMain::Image1MouseMove);
    connect(FScene->iPanel, &PictureItem::released, this, [this] { Image1MouseUp(); });
    connect(FScene, &FaceScene::sectorClicked, this, &TWndMain::sectorClicked);
    connect(FScene, &FaceScene::centreClicked, this, &TWndMain::centreClicked);
    connect(FScene, &FaceScene::settingsClicked, this, &TWndMain::settingsClicked);
    connect(FScene, &FaceScene::closeClicked, this, &TWndMain::closeClicked);

    if (FServices.settings) {
        const SettingsLoad load = LoadSettings(*FServices.settings, FSettings);
        if (load.found) {
            FScene->setViewValue(FSettings.IntNo);
        }
        const QRect screen = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1024, 768);
        const Point current{screen.left() + (screen.width() - width()) / 2,
                            screen.top() + (screen.height() - height()) / 2};
        if (const auto start =
                StartPosition(load.position, current, width(), height(), screenRects())) {
            move(start->x, start->y);
        }
    }
    // A stored time view other than 0 or 1 (a hand-edited file) shows hours and minutes.
    FScene->lbTime0->setVisible(FSettings.TimeView != 1);
    FScene->lbTime1->setVisible(FSettings.TimeView == 1);
    connect(FScene, &FaceScene::viewValueChanged, this, &TWndMain::viewValueChanged);

    const int ring = static_cast<int>(FScene->circle3->rect().width());
    FRingBitmap = QImage(ring, ring, QImage::Format_ARGB32_Premultiplied);
    FRingBitmap.fill(Qt::transparent);

    FTick.QuietTick = true;
    FTick.TickPaused = false;
    FTick.FCurrentSector = -2;
    FHourHome = FScene->iHour->pos();

    Timer.setInterval(1000);
    connect(&Timer, &QTimer::timeout, this, &TWndMain::TimerTimer);
    TimerTimer();
}

void TWndMain::FormCreate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    FScene->scaleLabelFonts(screen ? screen->logicalDotsPerInchY() : 96);
    Timer.start();
}

// Every show maps the window anew, and a window manager forgets the states of a withdrawn window.
void TWndMain::showEvent(QShowEvent* event) {
    SkipTaskbarAndPager(this);
    QGraphicsView::showEvent(event);
}

TickSettings TWndMain::tickSettings() const {
    TickSettings s;
    s.shirota = FSettings.Shirota;
    s.dolgota = FSettings.Dolgota;
    s.hCalcNo = FSettings.HCalcNo;
    s.vosxodCalcNo = FSettings.VosxodCalcNo;
    s.timeView = FSettings.TimeView;
    s.sounds.hourEvents = FSettings.HourEvents;
    s.sounds.meridEvents = FSettings.MeridEvents;
    s.sounds.dayEvents = FSettings.DayEvents;
    s.sounds.auverdEvents = FSettings.AuverdEvents;
    for (int i = 0; i < EventSlotCount; ++i) {
        s.sounds.checked[i] = FSettings.Events[i].Check;
    }
    return s;
}

void TWndMain::TimerTimer() {
    const LocalDateTime now = FServices.clock->Local();
    const DateTime local = dateTimeOf(now);
    const TickResult r = FTick.TimerTimer(local, utcNow(*FServices.clock), FScene->viewValue(),
                                          tickSettings(), FGeometry);
    if (!r.ran) {
        return;
    }
    if (r.minuteRotation) {
        FScene->iMin->setRotation(*r.minuteRotation);
    }
    if (r.timeText) {
        (FSettings.TimeView == 1 ? FScene->lbTime1 : FScene->lbTime0)->setText(text(*r.timeText));
    }
    if (r.pass) {
        applyPass(*r.pass);
    }
    if (r.newPeriod) {
        play(r.periodSoundSlot);
        applyPeriod(r.mode, *r.newPeriod);
    }
    emit ticked(r.now.hour, r.now.minute, r.dayNumber);
}

void TWndMain::applyPass(const MinutePass& p) {
    FaceScene& f = *FScene;
    f.lbDay->setText(text(p.weekdayAbbrev));
    f.lbDate->setText(text(p.dateText));
    for (QGraphicsItem* item :
         {static_cast<QGraphicsItem*>(f.iSunV), static_cast<QGraphicsItem*>(f.iSunZ),
          static_cast<QGraphicsItem*>(f.iSunV2), static_cast<QGraphicsItem*>(f.iSunZ2),
          static_cast<QGraphicsItem*>(f.lbV), static_cast<QGraphicsItem*>(f.lbZ)}) {
        item->setVisible(p.visible.riseAndSet);
    }
    f.iSunP->setVisible(p.visible.noon);
    f.iMoon->setVisible(p.visible.midnight);
    placeAt(f.iSunV, p.marks.sunrise);
    placeAt(f.iSunZ, p.marks.sunset);
    placeAt(f.iSunP, p.marks.noon);
    placeAt(f.iMoon, p.marks.midnight);
    f.lbV->setText(text(p.sunriseText));
    f.lbZ->setText(text(p.sunsetText));

    const int mode = p.layout.mode;
    for (int i = 0; i < kSectorCount; ++i) {
        const Sector& s = p.layout.sectors[i];
        SectorItem* pie = f.pies[i];
        pie->setVisible(s.visible);
        pie->setWedge(s.startAngle, s.endAngle, QColor::fromRgba(s.colour));
        const std::optional<int> frame = PictogramFrame(i, mode);
        pie->setPictogram(frame ? f.pictogram(mode, *frame) : QPixmap());
    }

    // The band changes with the day only; repainting the same band would redraw the ring.
    if (!(p.sky == FPaintedSky)) {
        PaintSky(FRingBitmap, p.sky);
        f.circle3->setSky(FRingBitmap);
        FPaintedSky = p.sky;
    }
    f.circle3->setSkyRotation(p.layout.dialOffset);

    play(p.daySoundSlot);

    f.iHour->setPos(FHourHome);
    f.iHour->setRotation(p.hourRotation);
    placeAt(f.circleH, p.hourDot);
}

void TWndMain::applyPeriod(int mode, int k) {
    FaceScene& f = *FScene;
    const PeriodView v = ShowPeriod(mode, k, FTick.lastPass().dayNumber, FTick.lastPass().times);
    f.lbTimeSpan->setText(text(v.timeSpan));
    f.lbHourName->setText(text(v.hourName));
    f.lbDayName->setVisible(v.dayLabelsVisible);
    f.lbIntDay->setVisible(v.dayLabelsVisible);
    if (v.dayName) {
        f.lbDayName->setText(text(*v.dayName));
    }
    if (v.intDay) {
        f.lbIntDay->setText(text(*v.intDay));
    }
    f.lbInt->setText(text(v.intText));
    QRectF intRect = f.lbInt->rect();
    intRect.setHeight(v.intHeight);
    f.lbInt->setRect(intRect);
    f.line2->setY(v.line2Top);
    f.lbAction->setY(v.actionTop);
    QRectF actionRect = f.lbAction->rect();
    actionRect.setHeight(v.actionHeight);
    f.lbAction->setRect(actionRect);
    f.lbAction->setText(text(v.action));
    // A note too long for its place takes a slightly smaller font rather than run into the
    // labels below it or off the panel.
    const double intEnd = v.dayLabelsVisible ? f.lbDayName->y() : f.line2->y();
    f.lbInt->setRoom(intEnd - f.lbInt->y());
    f.lbIntDay->setRoom(f.line2->y() - f.lbIntDay->y());
    f.lbAction->setRoom(f.iPanel->size().height() - kPanelMargin - f.lbAction->y());

    FTrayTip = text(TrayTipText(v.hourName, v.timeSpan, v.action));
    emit trayTipChanged(FTrayTip);

    // The period picture: the frame drawn over the panel colour; the box keeps it square.
    const QPixmap frame = f.stripFrame(mode, v.picture.frame);
    QPixmap picture(256, 256);
    picture.fill(QColor::fromRgba(v.picture.background));
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(picture.rect(), frame);
    }
    f.iPicMer->setPixmap(picture);
}

void TWndMain::play(int slot) {
    if (slot >= 0 && slot < EventSlotCount && FServices.sound) {
        FServices.sound->Play(FSettings.Events[slot].WavFile);
    }
}

void TWndMain::ForceRefresh() {
    FTick.ForceRefresh();
    TimerTimer();
}

void TWndMain::viewValueChanged(double value) {
    const double snapped = SnapViewValue(value);
    if (snapped != value) {
        FScene->setViewValue(snapped);
        return;
    }
    ForceRefresh();
}

void TWndMain::Image1MouseDown(Qt::MouseButton button, QPointF pos) {
    if (button != Qt::LeftButton) {
        return;
    }
    FDragX = static_cast<int>(std::trunc(pos.x()));
    FDragY = static_cast<int>(std::trunc(pos.y()));
}

void TWndMain::Image1MouseMove(Qt::MouseButtons buttons, QPointF pos) {
    if (!(buttons & Qt::LeftButton) || FDragX == -1000) {
        return;
    }
    const int dx = static_cast<int>(std::trunc(pos.x() - FDragX));
    const int dy = static_cast<int>(std::trunc(pos.y() - FDragY));
    move(x() + dx, y() + dy);
    FTick.TickPaused = true;
    FMoved = true;
}

void TWndMain::Image1MouseUp() {
    FTick.TickPaused = false;
    FDragX = -1000;
}

void TWndMain::SavePositionIfMoved() {
    if (FMoved && FServices.settings) {
        SavePosition(*FServices.settings, x(), y());
    }
}

} // namespace tesmira
