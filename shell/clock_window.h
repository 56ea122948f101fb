// The clock window: a borderless, see-through view of the face, driven by the tick once a
// second. It owns the settings the face reads, keeps running while hidden and moves when its
// panel is dragged.
#pragma once

#include "core/services.h"
#include "core/settings.h"
#include "desktop/window_position.h"
#include "face/clock_tick.h"

#include <QGraphicsView>
#include <QImage>
#include <QPointF>
#include <QTimer>

namespace tesmira {

class FaceScene;

class TWndMain : public QGraphicsView {
    Q_OBJECT
public:
    // Builds the face, loads the stored settings and runs the first, quiet tick.
    explicit TWndMain(const Services& services, QWidget* parent = nullptr);

    // The creation event: scales the label fonts to the screen and starts the timer.
    void FormCreate();

    // The tick, run by the timer once a second.
    void TimerTimer();
    // Redraws everything at once, without a sound.
    void ForceRefresh();

    ClockSettings& settings() { return FSettings; }
    ClockTick& tick() { return FTick; }
    FaceScene& face() { return *FScene; }
    const SolarDay& solarDay() const { return FTick.lastPass().sun; }
    const SectorTimeTable& sectorTimes() const { return FTick.lastPass().times; }
    bool moved() const { return FMoved; }
    // The tip of the notification-area icon, as the last period change left it.
    const QString& trayTip() const { return FTrayTip; }
    // Writes the position when the window was dragged during this run.
    void SavePositionIfMoved();

    // Drag state, in iPanel coordinates; FDragX is -1000 when no drag is under way.
    int FDragX = -1000;
    int FDragY = 0;

signals:
    void trayTipChanged(const QString& tip);
    void sectorClicked(int sector);
    void centreClicked();
    void settingsClicked();
    void closeClicked();
    // After every tick that ran: hour and minute of the local time, its day number.
    void ticked(int hour, int minute, int dayNumber);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Image1MouseDown(Qt::MouseButton button, QPointF pos);
    void Image1MouseMove(Qt::MouseButtons buttons, QPointF pos);
    void Image1MouseUp();
    void viewValueChanged(double value);
    void applyPass(const MinutePass& pass);
    void applyPeriod(int mode, int k);
    void play(int slot);
    TickSettings tickSettings() const;

    Services FServices;
    ClockSettings FSettings;
    ClockTick FTick;
    FaceScene* FScene;
    TickGeometry FGeometry;
    QImage FRingBitmap;
    SkyBand FPaintedSky; // the band FRingBitmap holds
    QTimer Timer;
    QPointF FHourHome;
    QString FTrayTip;
    bool FMoved = false;
};

} // namespace tesmira
