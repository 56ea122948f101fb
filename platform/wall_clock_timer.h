// A single-shot timer measured on the wall clock. On Linux it runs on a timerfd of the real-time
// clock, so that it also fires at once when the computer wakes from sleep past its moment or the
// clock is set; elsewhere it is a precise QTimer.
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

    bool active_ = false;
    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* fallback_ = nullptr;
};

} // namespace tesmira
