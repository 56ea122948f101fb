// The storage boundary of the settings: the names the values have always been stored under, and
// reading and writing the settings, the window position and the support links with a
// SettingsStore.
#pragma once

#include "core/settings.h"
#include "desktop/window_position.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesmira {

class Autostart;
class SettingsStore;

struct SettingsLoad {
    bool found = false; // the store exists (the view selector then starts at the stored mode)
    StoredPosition position;
};

// Reads the stored values over `settings`. An absent value, or one that cannot be read as its
// type (text where a number belongs, a number outside 32 bits), leaves the field as it was.
// Values are not checked against the ranges the settings dialog accepts.
SettingsLoad LoadSettings(const SettingsStore& store, Settings& settings);

// Writes every field of `settings` (the position untouched). False when the store failed.
bool SaveSettings(SettingsStore& store, const Settings& settings);

// The settings dialog's confirmation: every field, then the autostart switch. The autostart is
// switched even when the store failed. False when either failed.
bool SaveSettings(SettingsStore& store, const Settings& settings, Autostart& autostart,
                  bool autostartWanted);

// Writes the window position. False when the store failed.
bool SavePosition(SettingsStore& store, int left, int top);

// The defaults, overridden by the links the store holds as texts (an empty coordinates page keeps
// the default). Without a store, the defaults.
SupportLinks LoadSupportLinks(const SettingsStore* store);

// A stored number: optional blanks, an optional sign and decimal digits, within 32 bits.
std::optional<std::int32_t> ParseStoredNumber(std::string_view text);

// The stored names of slot n's sound file and switch: "Event7", "Check7".
std::string SoundFileKey(int slot);
std::string SoundOnKey(int slot);

} // namespace tesmira
