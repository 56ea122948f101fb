// Reading and writing ClockSettings and the window position with a SettingsStore, under the
// value names the store has always used.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "desktop/window_position.h"

namespace tesmira {

class Autostart;
class SettingsStore;

struct SettingsLoad {
    bool found = false; // the store exists (the view selector then starts at IntNo)
    StoredPosition position;
};

// Reads the stored values over `settings`. An absent value, or one that cannot be read as its
// type (text where a number belongs, a number outside 32 bits), leaves the field as it was.
// Values are not checked against the ranges the settings dialog accepts.
SettingsLoad LoadSettings(const SettingsStore& store, ClockSettings& settings);

// Writes every field of `settings` ("Left" and "Top" untouched). False when the store failed.
bool SaveSettings(SettingsStore& store, const ClockSettings& settings);

// The settings dialog's confirmation: every field, then the autostart switch. The autostart is
// switched even when the store failed. False when either failed.
bool SaveSettings(SettingsStore& store, const ClockSettings& settings, Autostart& autostart,
                  bool autostartWanted);

// Writes "Left" and "Top". False when the store failed.
bool SavePosition(SettingsStore& store, int left, int top);

// A stored number: optional blanks, an optional sign and decimal digits, within 32 bits.
std::optional<std::int32_t> ParseStoredNumber(std::string_view text);

// "Event7", "Check12": the value names of slot n.
std::string EventValueName(int slot);
std::string CheckValueName(int slot);

} // namespace tesmira
