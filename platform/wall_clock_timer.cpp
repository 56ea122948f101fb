#include "platform/wall_clock_timer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#endif

namespace tesmira {

// The longest wait a plain timer keeps.
constexpr int kShortWaitMs = 1000;

WallClockTimer::WallClockTimer(QObject* parent) : QObject(parent) {
    shortWait_ = new QTimer(this);
    shortWait_->setSingleShot(true);
    shortWait_->setTimerType(Qt::PreciseTimer);
    connect(shortWait_, &QTimer::timeout, this, &WallClockTimer::fire);
#ifdef Q_OS_LINUX
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        notifier_->setEnabled(false);
        // The notifier stays on from one long wait to the next: switching it off and on would
        // wake the event loop twice more at every tick. A wake-up while no wait runs (the clock
        // set after the expiry) is read and ignored.
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            // The count of expiries, or ECANCELED when the clock was set: either way it is time.
            std::uint64_t expiries = 0;
            [[maybe_unused]] const ssize_t n = read(fd_, &expiries, sizeof expiries);
            fdArmed_ = false;
            fire();
        });
    }
#endif
}

WallClockTimer::~WallClockTimer() {
#ifdef Q_OS_LINUX
    if (fd_ >= 0) {
        delete notifier_;
        close(fd_);
    }
#endif
}

void WallClockTimer::start(int milliseconds) {
    active_ = true;
    milliseconds = std::max(milliseconds, 0);
#ifdef Q_OS_LINUX
    if (fd_ >= 0 && milliseconds > kShortWaitMs) {
        shortWait_->stop();
        // An absolute moment, so that a jump of the clock cancels the wait instead of moving it.
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const std::int64_t ns = now.tv_nsec + std::int64_t{milliseconds} * 1000000;
        itimerspec when{};
        when.it_value.tv_sec = now.tv_sec + static_cast<time_t>(ns / 1000000000);
        when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
        timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
        fdArmed_ = true;
        notifier_->setEnabled(true);
        return;
    }
#endif
    disarmFile();
    shortWait_->start(milliseconds);
}

void WallClockTimer::stop() {
    active_ = false;
    disarmFile();
    shortWait_->stop();
}

// Only a long wait arms the file; a short one that follows must not meet its expiry.
void WallClockTimer::disarmFile() {
#ifdef Q_OS_LINUX
    if (fdArmed_) {
        const itimerspec off{};
        timerfd_settime(fd_, 0, &off, nullptr);
        fdArmed_ = false;
    }
    if (notifier_) {
        notifier_->setEnabled(false);
    }
#endif
}

void WallClockTimer::fire() {
    if (!active_) {
        return;
    }
    active_ = false;
    emit timeout();
}

} // namespace tesmira
