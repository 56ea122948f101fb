#include "shell/clock_window.h"

#include "core/clock.h"
#include "core/settings_model.h"
#include "core/settings_store.h"
#include "core/stored_settings.h"
#include "engine/notifications.h"
#include "face/show_period.h"
#include "platform/taskbar_hints.h"
#include "tasks/task_runner.h"
#include "windows/face/face_scene.h"
#include "windows/face/row_bands.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>

namespace tesmira {
namespace {

DateTime utcNow(const Clock& clock) {
    return DateTimeOfMilliseconds(clock.secondsSince1970() * 1000);
}

std::vector<Rect> screenRects() {
    std::vector<Rect> rects;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        rects.push_back({g.left(), g.top(), g.width(), g.height()});
    }
    return rects;
}

} // namespace

ClockWindow::ClockWindow(const Services& services, const SettingsModel& settings, QWidget* parent)
    : QGraphicsView(parent), services_(services), settings_(settings), face_(new FaceScene(this)) {
    setWindowTitle(QStringLiteral("Тесмира"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setFrameShape(QFrame::NoFrame);
    // The view covers the window and paints each pixel of a repaint over the cleared window: no
    // background is filled beneath it, and the frame behind it is not painted.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(FaceScene::kRenderHints);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    // Through drawItems, which clips each band of a repaint (paintEvent).
    setOptimizationFlag(QGraphicsView::IndirectPainting);
    setScene(face_);
    setSceneRect(0, 0, FaceScene::kWidth, FaceScene::kHeight);
    setFixedSize(FaceScene::kWidth, FaceScene::kHeight);

    connect(face_, &FaceScene::panelPressed, this,
            [this](Qt::MouseButton button, QPointF) { dragStart(button); });
    connect(face_, &FaceScene::panelMoved, this,
            [this](Qt::MouseButtons buttons, QPointF) { dragMove(buttons); });
    connect(face_, &FaceScene::panelReleased, this, &ClockWindow::dragEnd);
    connect(face_, &FaceScene::sectorClicked, this, &ClockWindow::sectorClicked);
    connect(face_, &FaceScene::centreClicked, this, &ClockWindow::centreClicked);
    connect(face_, &FaceScene::settingsClicked, this, &ClockWindow::settingsClicked);
    connect(face_, &FaceScene::closeClicked, this, &ClockWindow::closeClicked);
    connect(face_, &FaceScene::viewValueChanged, this, &ClockWindow::viewValueChanged);
    connect(&settings_, &SettingsModel::changed, this, [this] { applySettings(true); });

    placeAtStart();
    connect(&timer_, &WallClockTimer::timeout, this, &ClockWindow::tick);
    applySettings(settings_.chosen());
}

// A position lost off every screen is left to the system.
void ClockWindow::placeAtStart() {
    const QRect screen = QGuiApplication::primaryScreen()
                             ? QGuiApplication::primaryScreen()->availableGeometry()
                             : QRect(0, 0, 1024, 768);
    const Point current{screen.left() + (screen.width() - width()) / 2,
                        screen.top() + (screen.height() - height()) / 2};
    if (const auto start =
            StartPosition(settings_.position(), current, width(), height(), screenRects())) {
        move(start->x, start->y);
    }
}

// The first wake-up comes with the next second in either time view: what connects to ticked()
// after the start (the task runner) still sees the minute the program started in.
void ClockWindow::start() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    face_->scaleLabelFonts(screen ? screen->logicalDotsPerInchY() : 96);
    started_ = true;
    timer_.start(MillisecondsToNextTick(services_.clock->local(), true, kFirstTaskSecond));
}

// Every show maps the window anew, and a window manager forgets the states of a withdrawn window.
void ClockWindow::showEvent(QShowEvent* event) {
    SkipTaskbarAndPager(this);
    QGraphicsView::showEvent(event);
}

// The selector goes back to the stored mode even when the user had moved it; the redraw that
// follows is this one, not one per change.
void ClockWindow::applySettings(bool selectStoredMode) {
    if (selectStoredMode) {
        const QSignalBlocker quiet(face_);
        face_->setViewValue(settings_.settings().interpretationMode);
    }
    face_->showSeconds(settings_.settings().showsSeconds());
    tick_.resume();
    refresh();
}

TickSettings ClockWindow::tickSettings() const {
    const Settings& s = settings_.settings();
    TickSettings t;
    t.latitudeArcmin = s.latitudeArcmin;
    t.longitudeArcmin = s.longitudeArcmin;
    t.hourLength = s.hourLength;
    t.sunriseHorizon = s.sunriseHorizon;
    t.seconds = s.showsSeconds();
    t.sounds.hourSounds = s.hourSounds;
    t.sounds.meridianSounds = s.meridianSounds;
    t.sounds.daySounds = s.daySounds;
    t.sounds.doshaSounds = s.doshaSounds;
    for (int i = 0; i < kSoundSlotCount; ++i) {
        t.sounds.checked[i] = s.sounds[i].on;
    }
    return t;
}

// Between two wake-ups nothing on the face changes: a second, or a minute without seconds (which
// also wakes at the second from which the minute's tasks may fire). The time is read anew at each
// one, so a wake-up after sleep or a set clock shows the new time.
void ClockWindow::tick() {
    const Clock& clock = *services_.clock;
    const DateTime local = clock.local();
    const TickSettings settings = tickSettings();
    if (started_) {
        timer_.start(MillisecondsToNextTick(local, settings.seconds, kFirstTaskSecond));
    }
    const TickResult r =
        tick_.advance(local, utcNow(clock), face_->viewValue(), settings, face_->geometry());
    if (!r.ran) {
        return;
    }
    if (r.pass) {
        face_->showPass(*r.pass);
        play(r.pass->daySoundSlot);
    }
    if (r.newPeriod) {
        play(r.periodSoundSlot);
        showPeriod(r.mode, *r.newPeriod);
    }
    if (face_->showChanges()) {
        // The whole window: its picture then goes to the X server as it is. A part of it is
        // copied first into a buffer that Qt keeps as large as the largest part it ever sent.
        viewport()->update();
        emit faceRedrawn();
    }
    // Last: its changed characters are painted at once, over what the rest has become.
    if (r.timeText) {
        face_->showTime(*r.timeText, *r.minuteRotation);
    }
    emit ticked(r.now.hour, r.now.minute, r.dayNumber);
}

void ClockWindow::showPeriod(int mode, int period) {
    const MinutePass& pass = tick_.lastPass();
    const PeriodView v = ShowPeriod(mode, period, pass.dayNumber, pass.times);
    face_->showPeriod(mode, v);
    trayTip_ = QString::fromStdString(TrayTipText(v.periodTitle, v.timeSpan, v.action));
    emit trayTipChanged(trayTip_);
}

void ClockWindow::play(int slot) {
    if (slot >= 0 && slot < kSoundSlotCount && services_.sound) {
        services_.sound->play(settings_.settings().sounds[slot].file);
    }
}

void ClockWindow::refresh() {
    tick_.refresh();
    tick();
}

void ClockWindow::viewValueChanged(double value) {
    const double snapped = SnapViewValue(value);
    if (snapped != value) {
        face_->setViewValue(snapped);
        return;
    }
    refresh();
}

// A drag follows the pointer's place on the screen. Its place in the window would be stale for an
// event that the display sent before it had carried out the window's last move (a busy clock),
// and the clock would run ahead of the pointer.
bool ClockWindow::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
        pointer_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    }
    return QGraphicsView::viewportEvent(event);
}

// The seconds' repaint lies on the centre disc, which paints it alone. Any other repaint is painted
// band by band, each clipped to itself, so that no fill is tall enough for Qt to wake its thread
// pool (the minute hand's turn near 12 and 6, the whole dial's at a minute's pass).
void ClockWindow::paintEvent(QPaintEvent* event) {
    const QRegion whole = event->region();
    {
        QPainter painter(viewport());
        painter.setRenderHints(renderHints());
        if (face_->paintAlone(painter, viewportTransform(), whole)) {
            return;
        }
    }
    for (const QRect& band : RowBands(whole.boundingRect())) {
        paintBand_ = whole.intersected(band);
        if (!paintBand_.isEmpty()) {
            QPaintEvent part(paintBand_);
            QGraphicsView::paintEvent(&part);
        }
    }
}

void ClockWindow::drawItems(QPainter* painter, int count, QGraphicsItem* items[],
                            const QStyleOptionGraphicsItem options[]) {
    const QTransform view = painter->worldTransform();
    painter->setWorldTransform(QTransform());
    painter->setClipRegion(paintBand_);
    painter->setWorldTransform(view);
    QGraphicsView::drawItems(painter, count, items, options);
}

void ClockWindow::dragStart(Qt::MouseButton button) {
    if (button != Qt::LeftButton) {
        return;
    }
    dragAnchor_ = pointer_ - pos();
}

// The clock stands still while it is dragged.
void ClockWindow::dragMove(Qt::MouseButtons buttons) {
    if (!(buttons & Qt::LeftButton) || !dragAnchor_) {
        return;
    }
    move(pointer_ - *dragAnchor_);
    tick_.pause();
    moved_ = true;
    dragMoved_ = true;
}

// A minute that began during the drag is shown at once. The place is stored as the clock is
// dropped, not only at the window's end: a session that ends without it (the display gone, the
// session killed) keeps the place.
void ClockWindow::dragEnd() {
    tick_.resume();
    dragAnchor_.reset();
    tick();
    if (dragMoved_) {
        dragMoved_ = false;
        savePositionIfMoved();
    }
}

void ClockWindow::savePositionIfMoved() {
    if (moved_ && services_.settings) {
        SavePosition(*services_.settings, x(), y());
    }
}

} // namespace tesmira
