#include "platform/system_clock.h"

#include <QDateTime>

namespace tesmira {

LocalDateTime SystemClock::Local() const {
    QDateTime now = QDateTime::currentDateTime();
    QDate d = now.date();
    QTime t = now.time();
    return {d.year(),   d.month(),  d.day(),  t.hour(),
            t.minute(), t.second(), t.msec(), d.dayOfWeek() % 7};
}

int SystemClock::UtcOffsetSeconds() const {
    return QDateTime::currentDateTime().offsetFromUtc();
}

std::int64_t SystemClock::SecondsSince1970() const {
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace tesmira
