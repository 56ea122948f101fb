// The computer's own clock and time zone.
#pragma once

#include "core/clock.h"

namespace tesmira {

class SystemClock : public Clock {
public:
    DateTime local() const override;
    int utcOffsetSeconds() const override;
    std::int64_t secondsSince1970() const override;
};

} // namespace tesmira
