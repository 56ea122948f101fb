// A single-shot timer measured on the wall clock. On Linux a wait longer than a second runs on a
// timerfd of the real-time clock, so that it also fires at once when the computer wakes from sleep
// past its moment or the clock is set. A wait of a second or less, and every wait elsewhere, runs
// on a precise QTimer: after a sleep or a clock change it is at most that second late, and arming
// it needs no system call (the seconds' tick arms one every second).
#pragma once

#include <QObject>

class QSocketNotifier;
class QTimer;

namespace tesmira {

class WallClockTimer : public QObject {
    Q_OBJECT
public:
    explicit WallClockTimer(QObject* parent = nullptr);
    ~WallClockTimer() override;

    // Fires timeout() once, `milliseconds` of wall-clock time from now; a new start replaces the
    // one pending.
    void start(int milliseconds);
    void stop();
    bool isActive() const { return active_; }

signals:
    void timeout();

private:
    void fire();
    void disarmFile();

    bool active_ = false;
    int fd_ = -1;
    bool fdArmed_ = false;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* shortWait_ = nullptr;
};

} // namespace tesmira
