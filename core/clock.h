// The clock seam: every reading of the time goes through a Clock, so tests and tools can set any
// moment.
#pragma once

#include "base/date_time.h"

#include <cstdint>

namespace tesmira {

class Clock {
public:
    virtual ~Clock() = default;
    // The local wall-clock date and time.
    virtual DateTime local() const = 0;
    // Local time minus UTC now, in seconds (10800 for UTC+3).
    virtual int utcOffsetSeconds() const = 0;
    // Whole seconds since 1970-01-01 00:00 UTC, rounded down.
    virtual std::int64_t secondsSince1970() const = 0;
};

// A clock that stands still at a set moment, with a fixed UTC offset, until moved.
class SettableClock : public Clock {
public:
    SettableClock() = default;
    SettableClock(const DateTime& local, int utcOffsetSeconds) { set(local, utcOffsetSeconds); }

    void set(const DateTime& local, int utcOffsetSeconds);
    void setMillisecondsSince1970(std::int64_t utcMilliseconds) { utcMs_ = utcMilliseconds; }
    void advance(std::int64_t milliseconds) { utcMs_ += milliseconds; }
    // Keeps the instant; the local reading moves with the offset.
    void setUtcOffset(int utcOffsetSeconds) { offset_ = utcOffsetSeconds; }

    DateTime local() const override;
    int utcOffsetSeconds() const override { return offset_; }
    std::int64_t secondsSince1970() const override;

private:
    std::int64_t utcMs_ = 0;
    int offset_ = 0;
};

// The local date of a clock as a day number.
int Today(const Clock& clock);

} // namespace tesmira
