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

WallClockTimer::WallClockTimer(QObject* parent) : QObject(parent) {
#ifdef Q_OS_LINUX
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        notifier_->setEnabled(false);
        // The notifier stays on from one start to the next: switching it off and on would wake
        // the event loop twice more at every tick. A wake-up while no wait runs (the clock set
        // after the expiry) is read and ignored.
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            // The count of expiries, or ECANCELED when the clock was set: either way it is time.
            std::uint64_t expiries = 0;
            [[maybe_unused]] const ssize_t n = read(fd_, &expiries, sizeof expiries);
            fire();
        });
        return;
    }
#endif
    fallback_ = new QTimer(this);
    fallback_->setSingleShot(true);
    fallback_->setTimerType(Qt::PreciseTimer);
    connect(fallback_, &QTimer::timeout, this, &WallClockTimer::fire);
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
#ifdef Q_OS_LINUX
    if (fd_ >= 0) {
        // An absolute moment, so that a jump of the clock cancels the wait instead of moving it.
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const std::int64_t ns = now.tv_nsec + std::int64_t{std::max(milliseconds, 0)} * 1000000;
        itimerspec when{};
        when.it_value.tv_sec = now.tv_sec + static_cast<time_t>(ns / 1000000000);
        when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
        timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
        notifier_->setEnabled(true);
        return;
    }
#endif
    fallback_->start(std::max(milliseconds, 0));
}

void WallClockTimer::stop() {
    active_ = false;
#ifdef Q_OS_LINUX
    if (fd_ >= 0) {
        const itimerspec off{};
        timerfd_settime(fd_, 0, &off, nullptr);
        notifier_->setEnabled(false);
        return;
    }
#endif
    fallback_->stop();
}

void WallClockTimer::fire() {
    if (!active_) {
        return;
    }
    active_ = false;
    emit timeout();
}

} // namespace tesmira
