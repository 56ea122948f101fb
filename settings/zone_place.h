// A place for the clock from the system's time zone: the principal place of the zone, as the
// time-zone database's tables (zone1970.tab, zone.tab) give it in ISO 6709 coordinates.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tesmira {

// Signed arc minutes, north and east positive, within the ranges the settings dialog accepts.
struct ZonePlace {
    int latitudeArcmin = 0;
    int longitudeArcmin = 0;

    friend bool operator==(const ZonePlace&, const ZonePlace&) = default;
};

// "+DDMM+DDDMM" or "+DDMMSS+DDDMMSS" (either sign), rounded to the nearest minute, halves away
// from zero. Nothing for any other text.
std::optional<ZonePlace> ParseIso6709(std::string_view coordinates);

// The place of `zoneName` in a zone table's text: tab-separated lines of country codes,
// coordinates, zone name and an optional comment; '#' starts a comment line. Lines that do not
// have that shape are skipped.
std::optional<ZonePlace> FindZonePlace(std::string_view tableText, std::string_view zoneName);

// The zone name a path into the zone database stands for: ".../zoneinfo/Europe/Moscow" (also under
// zoneinfo/posix or zoneinfo/right) gives "Europe/Moscow". Empty for any other path.
std::string ZoneNameFromPath(std::string_view path);

// The zone name a TZ value stands for: "Europe/Moscow", ":Europe/Moscow" or a path into the zone
// database. A rule such as "MSK-3" comes back as it stands and is found in no table.
std::string ZoneNameFromTz(std::string_view tz);

// The current zone's name: TZ when it is set (even empty, which means UTC and names no place),
// else the target of the /etc/localtime link, else the first line of /etc/timezone.
std::string CurrentZoneName(std::optional<std::string_view> tz, std::string_view localtimeTarget,
                            std::string_view timezoneFileText);

// The place of `zoneName` from the tables in a zone database folder: zone1970.tab first, then
// zone.tab (which keeps a zone per country); an alias (a link in the folder, e.g. Asia/Calcutta)
// is looked up under the zone it links to when its own name is in neither table.
std::optional<ZonePlace> ZonePlaceIn(const std::filesystem::path& zoneinfo,
                                     std::string_view zoneName);

} // namespace tesmira
