// The clock seam: every reading of the time goes through a Clock, so tests and tools can set any
// moment.
#pragma once

#include <cstdint>

namespace tesmira {

struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4; // 0 Sunday .. 6 Saturday
    bool operator==(const LocalDateTime&) const = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // The local wall-clock date and time.
    virtual LocalDateTime Local() const = 0;
    // Local time minus UTC now, in seconds (10800 for UTC+3).
    virtual int UtcOffsetSeconds() const = 0;
    // Whole seconds since 1970-01-01 00:00 UTC, rounded down.
    virtual std::int64_t SecondsSince1970() const = 0;
};

// A clock that stands still at a set moment, with a fixed UTC offset, until moved.
class SettableClock : public Clock {
public:
    SettableClock() = default;
    SettableClock(const LocalDateTime& local, int utcOffsetSeconds) {
        Set(local, utcOffsetSeconds);
    }

    // The weekday of `local` is ignored and derived from the date.
    void Set(const LocalDateTime& local, int utcOffsetSeconds);
    void SetMillisecondsSince1970(std::int64_t utcMilliseconds) { FUtcMs = utcMilliseconds; }
    void Advance(std::int64_t milliseconds) { FUtcMs += milliseconds; }
    // Keeps the instant; the local reading moves with the offset.
    void SetUtcOffset(int utcOffsetSeconds) { FOffset = utcOffsetSeconds; }

    LocalDateTime Local() const override;
    int UtcOffsetSeconds() const override { return FOffset; }
    std::int64_t SecondsSince1970() const override;

private:
    std::int64_t FUtcMs = 0;
    int FOffset = 0;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(int year, int month, int day);
LocalDateTime CivilFromMilliseconds(std::int64_t millisecondsSince1970);

} // namespace tesmira
