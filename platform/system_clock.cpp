/*
 * Takes every value from Qt afresh at each call and caches nothing, so a changed clock shows at
 * the next call.
 */
#include "platform/system_clock.h"

#include <QDateTime>

namespace tesmira {

DateTime SystemClock::local() const {
    // Date and time come from one reading, so they cannot fall on either side of midnight.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

int SystemClock::utcOffsetSeconds() const {
    return QDateTime::currentDateTime().offsetFromUtc();
}

std::int64_t SystemClock::secondsSince1970() const {
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace tesmira
