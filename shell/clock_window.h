// The clock window: a borderless, see-through view of the face, driven by the tick at each new
// second, or at each new minute (and at the minute's second the tasks start from) when the time
// shows no seconds.
// It shows the settings model's record, keeps running while hidden and moves when its panel is
// dragged.
#pragma once

#include "core/services.h"
#include "face/clock_tick.h"
#include "platform/wall_clock_timer.h"

#include <QGraphicsView>
#include <QPoint>

namespace tesmira {

class FaceScene;
class SettingsModel;

class ClockWindow : public QGraphicsView {
    Q_OBJECT
public:
    // Builds the face over the settings of `settings` (placed where they were stored) and runs the
    // first, quiet tick. The settings outlive the window.
    ClockWindow(const Services& services, const SettingsModel& settings, QWidget* parent = nullptr);

    // Once shown: scales the label fonts to the screen and starts the timer.
    void start();

    // The tick, run by the timer when the shown time changes and when the minute's tasks may run;
    // it sets the timer for the next.
    void tick();
    // Redraws everything at once, without a sound.
    void refresh();

    const FaceScene& face() const { return *face_; }
    FaceScene& face() { return *face_; }
    const ClockTick& clockTick() const { return tick_; }
    const SolarDay& solarDay() const { return tick_.lastPass().sun; }
    const SectorTimeTable& sectorTimes() const { return tick_.lastPass().times; }
    bool moved() const { return moved_; }
    // The tip of the notification-area icon, as the last period change left it.
    const QString& trayTip() const { return trayTip_; }
    // Writes the position when the window was dragged during this run.
    void savePositionIfMoved();

signals:
    void trayTipChanged(const QString& tip);
    void sectorClicked(int sector);
    void centreClicked();
    void settingsClicked();
    void closeClicked();
    // After every tick that ran: hour and minute of the local time, its day number.
    void ticked(int hour, int minute, int dayNumber);
    // The face was drawn anew beneath its hands and texts (a new period or day, another mode):
    // pictures were read and work pictures dropped.
    void faceRedrawn();

protected:
    void showEvent(QShowEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void drawItems(QPainter* painter, int count, QGraphicsItem* items[],
                   const QStyleOptionGraphicsItem options[]) override;

private:
    // The settings as the face shows them: the view selector at the stored mode (when
    // `selectStoredMode`), the time label of the time view, everything redrawn at once.
    void applySettings(bool selectStoredMode);
    void placeAtStart();
    void dragStart(Qt::MouseButton button);
    void dragMove(Qt::MouseButtons buttons);
    void dragEnd();
    void viewValueChanged(double value);
    void showPeriod(int mode, int period);
    void play(int slot);
    TickSettings tickSettings() const;

    Services services_;
    const SettingsModel& settings_;
    ClockTick tick_;
    FaceScene* face_;
    WallClockTimer timer_;
    QRegion paintBand_; // the part of a repaint being painted
    bool started_ = false;
    QString trayTip_;
    // The pointer's place on the screen at the mouse event being handled.
    QPoint pointer_;
    // Where the drag took the window, from its top left corner; none while no drag is under way.
    std::optional<QPoint> dragAnchor_;
    bool moved_ = false;     // during this run
    bool dragMoved_ = false; // during the drag under way
};

} // namespace tesmira
