/*
 * Finds the system zone's name and turns it into rounded coordinates. CurrentZoneName works only
 * on strings its caller supplies, while ZonePlaceIn reads the tables and resolves links on disk.
 * ZonePlaceIn passes each table to FindZonePlace, which hands the matching line's coordinates to
 * ParseIso6709. Names are checked by isPlainZoneName before they are returned or joined to a
 * folder. Failure shows as an empty name or an empty optional.
 */
#include "settings/zone_place.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace tesmira {
namespace {

// Reads `digits` decimal digits from the start of `text`.
std::optional<int> takeDigits(std::string_view& text, size_t digits) {
    // The view moves forward only on success; a short or non-digit text is left where it was.
    if (text.size() < digits) {
        return std::nullopt;
    }
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(digits);
    return value;
}

// One signed angle: sign, `degreeDigits` digits of degrees, two of minutes, optionally two of
// seconds (`withSeconds`), as whole seconds of arc.
std::optional<int> takeAngle(std::string_view& text, size_t degreeDigits, bool withSeconds,
                             int maxDegrees) {
    // The sign is required, since it also marks where the longitude begins.
    if (text.empty() || (text[0] != '+' && text[0] != '-')) {
        return std::nullopt;
    }
    const bool negative = text[0] == '-';
    text.remove_prefix(1);
    const auto degrees = takeDigits(text, degreeDigits);
    const auto minutes = takeDigits(text, 2);
    const auto seconds = withSeconds ? takeDigits(text, 2) : std::optional<int>(0);
    if (!degrees || !minutes || !seconds || *minutes > 59 || *seconds > 59) {
        return std::nullopt;
    }
    // The sign is applied to the total, not to the degrees: -0030 has zero degrees and would
    // otherwise lose its minus. It gives -1800.
    const int total = *degrees * 3600 + *minutes * 60 + *seconds;
    // Checking the total rather than the degrees lets 90°00' through but not 90°01'.
    if (total > maxDegrees * 3600) {
        return std::nullopt;
    }
    return negative ? -total : total;
}

// Nearest whole minute of a seconds value, halves away from zero, kept within ±limit.
int roundToMinutes(int seconds, int limit) {
    // Working on the magnitude makes both signs round alike: 90 and -90 seconds give 2 and -2. A
    // pole, 324000 seconds, gives 5400 minutes and is cut to the limit of 5399.
    const int magnitude = (std::abs(seconds) + 30) / 60;
    const int clamped = magnitude > limit ? limit : magnitude;
    return seconds < 0 ? -clamped : clamped;
}

// The fields are views into the line and live only as long as its text. Empty fields are kept, so
// later columns hold their positions, and even an empty line gives one field.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

// Returns a view into the given text. Trimming \r as well handles a line that ends in \r\n.
std::string_view firstLineTrimmed(std::string_view text) {
    text = text.substr(0, text.find('\n'));
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// A zone name is a relative path inside the zone database and never climbs out of it.
bool isPlainZoneName(std::string_view name) {
    // The test looks only at the spelling, not at the disk, so a rule such as MSK-3 also passes.
    if (name.empty() || name.front() == '/') {
        return false;
    }
    while (!name.empty()) {
        const size_t slash = name.find('/');
        const std::string_view part = name.substr(0, slash);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        name.remove_prefix(slash == std::string_view::npos ? name.size() : slash + 1);
    }
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    // Only a failed opening gives nothing; an empty file gives an empty string.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

} // namespace

std::optional<ZonePlace> ParseIso6709(std::string_view coordinates) {
    // Latitude and longitude are written to the same precision: 11 characters, or 15 with
    // seconds.
    const bool withSeconds = coordinates.size() == 15;
    // The length fixes the layout: 5 + 6 characters, or 7 + 8 with seconds. It is measured before
    // takeAngle starts consuming the view.
    if (coordinates.size() != 11 && !withSeconds) {
        return std::nullopt;
    }
    // For +554521+0373704 the latitude is 200721 seconds, rounded to 3345 minutes, and the
    // longitude 135424 seconds, rounded to 2257. The order matters, as both calls consume the same
    // view.
    const auto latitude = takeAngle(coordinates, 2, withSeconds, 90);
    const auto longitude = takeAngle(coordinates, 3, withSeconds, 180);
    if (!latitude || !longitude || !coordinates.empty()) {
        return std::nullopt;
    }
    // The dialog accepts up to 89° 59' and 179° 59'.
    return ZonePlace{roundToMinutes(*latitude, 89 * 60 + 59),
                     roundToMinutes(*longitude, 179 * 60 + 59)};
}

std::optional<ZonePlace> FindZonePlace(std::string_view tableText, std::string_view zoneName) {
    if (zoneName.empty()) {
        return std::nullopt;
    }
    while (!tableText.empty()) {
        const size_t newline = tableText.find('\n');
        std::string_view line = tableText.substr(0, newline);
        // The line is dropped from the table before it is examined, so every continue below still
        // moves on.
        tableText.remove_prefix(newline == std::string_view::npos ? tableText.size() : newline + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::vector<std::string_view> fields = splitTabs(line);
        if (fields.size() < 3 || fields[0].empty() || fields[2] != zoneName) {
            continue;
        }
        // A matching line with unreadable coordinates does not end the search; a later line may
        // still serve.
        if (const auto place = ParseIso6709(fields[1])) {
            return place;
        }
    }
    return std::nullopt;
}

std::string ZoneNameFromPath(std::string_view path) {
    constexpr std::string_view marker = "zoneinfo/";
    size_t at = path.rfind(marker);
    // rfind also finds "zoneinfo/" inside a longer folder name; only a whole one counts.
    while (at != std::string_view::npos && at != 0 && path[at - 1] != '/') {
        // Testing at against 0 first keeps path[at - 1] in range and accepts a path that begins
        // with the marker. In /zoneinfo/myzoneinfo/X the last match follows a y, so the search
        // steps back to the first folder.
        at = path.rfind(marker, at - 1);
    }
    if (at == std::string_view::npos) {
        return {};
    }
    std::string_view name = path.substr(at + marker.size());
    // At most one variant prefix is removed.
    for (std::string_view variant : {"posix/", "right/"}) {
        if (name.starts_with(variant)) {
            name.remove_prefix(variant.size());
            break;
        }
    }
    return isPlainZoneName(name) ? std::string(name) : std::string();
}

std::string ZoneNameFromTz(std::string_view tz) {
    if (tz.starts_with(':')) {
        tz.remove_prefix(1);
    }
    // An absolute path outside a zoneinfo folder yields an empty name.
    if (tz.starts_with('/')) {
        return ZoneNameFromPath(tz);
    }
    return isPlainZoneName(tz) ? std::string(tz) : std::string();
}

std::string CurrentZoneName(std::optional<std::string_view> tz, std::string_view localtimeTarget,
                            std::string_view timezoneFileText) {
    // A set TZ decides alone: when it names no zone, the other two sources are not consulted.
    if (tz) {
        return ZoneNameFromTz(*tz);
    }
    std::string name = ZoneNameFromPath(localtimeTarget);
    if (!name.empty()) {
        return name;
    }
    const std::string_view line = firstLineTrimmed(timezoneFileText);
    return isPlainZoneName(line) ? std::string(line) : std::string();
}

std::optional<ZonePlace> ZonePlaceIn(const std::filesystem::path& zoneinfo,
                                     std::string_view zoneName) {
    // This must precede the joins below, because joining an absolute path would replace the
    // zoneinfo folder.
    if (!isPlainZoneName(zoneName)) {
        return std::nullopt;
    }
    std::vector<std::string> tables;
    for (const char* file : {"zone1970.tab", "zone.tab"}) {
        // A table that cannot be opened is skipped, and the other one still serves.
        if (auto text = readFile(zoneinfo / file)) {
            tables.push_back(std::move(*text));
        }
    }
    std::vector<std::string> names{std::string(zoneName)};
    std::error_code linkError;
    std::error_code baseError;
    // The error_code overloads report a name with no file instead of throwing; the name itself is
    // still looked up.
    const auto linked = std::filesystem::canonical(zoneinfo / std::string(zoneName), linkError);
    // The folder is resolved too, since it may itself be reached through a link and the relative
    // path would then climb out.
    const auto base = std::filesystem::canonical(zoneinfo, baseError);
    if (!linkError && !baseError) {
        const std::string target = linked.lexically_relative(base).generic_string();
        // A target outside the folder starts with .. and is refused; a name that is no link
        // resolves to itself and is not searched twice.
        if (isPlainZoneName(target) && target != zoneName) {
            names.push_back(target);
        }
    }
    // Names form the outer loop, so the zone's own entry in zone.tab wins over its link target's
    // entry in zone1970.tab.
    for (const std::string& name : names) {
        for (const std::string& table : tables) {
            if (auto place = FindZonePlace(table, name)) {
                return place;
            }
        }
    }
    return std::nullopt;
}

} // namespace tesmira
