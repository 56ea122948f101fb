// The computer's own clock and time zone.
#pragma once

#include "core/clock.h"

namespace tesmira {

class SystemClock : public Clock {
public:
    LocalDateTime Local() const override;
    int UtcOffsetSeconds() const override;
    std::int64_t SecondsSince1970() const override;
};

} // namespace tesmira
