// The place of the system's time zone: its name from TZ, the /etc/localtime link or
// /etc/timezone, and its principal place from the zone database's tables.
#pragma once

#include "settings/zone_place.h"

#include <optional>
#include <string>

namespace tesmira {

// CurrentZoneName for this system.
std::string SystemZoneName();

// The principal place of the system's current time zone, if it has one.
std::optional<ZonePlace> SystemZonePlace();

} // namespace tesmira
