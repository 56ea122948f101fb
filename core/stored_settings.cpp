/*
 * Carries the settings, the window position and the support links between their records and a
 * SettingsStore. Tables pair a stored name with a member pointer, and loading and saving loop over
 * the same number and switch tables, so the two agree on names and types. Loading goes through
 * small read helpers that leave a field alone when its value is absent or unreadable. Saving
 * passes the writes to the store and ends with one commit, whose result is the answer.
 */
#include "core/stored_settings.h"

#include "core/services.h"
#include "core/settings_store.h"

#include <charconv>

namespace tesmira {
namespace {

// The stored names, in the order the settings are written.
struct NumberKey {
    const char* name;
    int Settings::*field;
};
// A row here is enough to have a number both loaded and saved. The names are the link to values
// already stored: after a change of name the old value is no longer found and the default shows
// instead.
constexpr NumberKey kNumberKeys[] = {
    {"Dolgota", &Settings::longitudeArcmin},     {"Shirota", &Settings::latitudeArcmin},
    {"HCalcNo", &Settings::hourLength},          {"IntNo", &Settings::interpretationMode},
    {"VosxodCalcNo", &Settings::sunriseHorizon}, {"TimeView", &Settings::timeView},
};

struct SwitchKey {
    const char* name;
    bool Settings::*field;
};
constexpr SwitchKey kSwitchKeys[] = {
    {"HourEvents", &Settings::hourSounds},
    {"MeridEvents", &Settings::meridianSounds},
    {"DayEvents", &Settings::daySounds},
    {"AuverdEvents", &Settings::doshaSounds},
};

// Slot n's sound: its file under kSoundFilePrefix + n, its switch under kSoundOnPrefix + n.
constexpr const char* kSoundFilePrefix = "Event";
constexpr const char* kSoundOnPrefix = "Check";

constexpr const char* kLeftKey = "Left";
constexpr const char* kTopKey = "Top";

// Read only.
struct LinkKey {
    const char* name;
    std::string SupportLinks::*field;
    // When true, an empty stored text counts as absent; when false, it replaces the default with
    // an empty text.
    bool emptyKeepsDefault;
};
constexpr LinkKey kLinkKeys[] = {
    {"SupportWeb", &SupportLinks::web, false},
    {"SupportMail", &SupportLinks::mail, false},
    {"Credits", &SupportLinks::credits, false},
    {"CoordinatesPage", &SupportLinks::coordinatesPage, true},
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A wrong-typed value is ignored rather than failing the start.
std::optional<int> readOptionalNumber(const SettingsStore& store, const std::string& name) {
    const auto value = store.read(name);
    // Text is let through along with Number, because an INI file holds its numbers as text; the
    // parser then decides.
    if (!value || value->kind == StoredValue::Kind::Other) {
        return std::nullopt;
    }
    return ParseStoredNumber(value->text);
}

void readNumber(const SettingsStore& store, const std::string& name, int& field) {
    if (const auto n = readOptionalNumber(store, name)) {
        field = *n;
    }
}

void readSwitch(const SettingsStore& store, const std::string& name, bool& field) {
    // The present value goes in as the number's starting value, so an absent or unreadable entry
    // gives the switch back unchanged. Any number but 0 turns it on: 1, 2 and -1 alike.
    int n = field ? 1 : 0;
    readNumber(store, name, n);
    field = n != 0;
}

std::optional<std::string> readText(const SettingsStore& store, const std::string& name) {
    const auto value = store.read(name);
    // Only true texts pass: a value stored as a number is ignored here, not turned into its
    // digits.
    if (value && value->kind == StoredValue::Kind::Text) {
        return value->text;
    }
    return std::nullopt;
}

} // namespace

// The whole text must be one number once the outer blanks are gone: " +42 " gives 42, while "", "4
// 2" and "2147483648" (one past the 32-bit maximum) give nothing.
std::optional<std::int32_t> ParseStoredNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // std::from_chars accepts a minus but no plus, so a leading plus is dropped first. "+-5" keeps
    // its plus and is therefore refused, where dropping it would have read -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit, so the end must
    // be compared too: "12abc" would otherwise read as 12.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::string SoundFileKey(int slot) {
    return kSoundFilePrefix + std::to_string(slot);
}

std::string SoundOnKey(int slot) {
    return kSoundOnPrefix + std::to_string(slot);
}

SettingsLoad LoadSettings(const SettingsStore& store, Settings& settings) {
    SettingsLoad load;
    load.found = store.exists();
    if (!load.found) {
        return load;
    }
    load.position.Left = readOptionalNumber(store, kLeftKey);
    load.position.Top = readOptionalNumber(store, kTopKey);
    for (const NumberKey& key : kNumberKeys) {
        readNumber(store, key.name, settings.*key.field);
    }
    for (const SwitchKey& key : kSwitchKeys) {
        readSwitch(store, key.name, settings.*key.field);
    }
    for (int n = 0; n < kSoundSlotCount; ++n) {
        // An empty text is taken as well: it overwrites the file with "none chosen". Only an
        // absent or non-text value keeps the old one.
        if (auto file = readText(store, SoundFileKey(n))) {
            settings.sounds[n].file = std::move(*file);
        }
        readSwitch(store, SoundOnKey(n), settings.sounds[n].on);
    }
    return load;
}

bool SaveSettings(SettingsStore& store, const Settings& settings) {
    for (const NumberKey& key : kNumberKeys) {
        store.writeNumber(key.name, settings.*key.field);
    }
    for (const SwitchKey& key : kSwitchKeys) {
        store.writeNumber(key.name, settings.*key.field ? 1 : 0);
    }
    for (int n = 0; n < kSoundSlotCount; ++n) {
        store.writeText(SoundFileKey(n), settings.sounds[n].file);
        store.writeNumber(SoundOnKey(n), settings.sounds[n].on ? 1 : 0);
    }
    return store.commit();
}

bool SaveSettings(SettingsStore& store, const Settings& settings, Autostart& autostart,
                  bool autostartWanted) {
    // Both results are taken before they are combined. With the two calls joined directly by &&, a
    // failed store would skip the autostart switch.
    const bool stored = SaveSettings(store, settings);
    const bool switched = autostart.set(autostartWanted);
    return stored && switched;
}

bool SavePosition(SettingsStore& store, int left, int top) {
    store.writeNumber(kLeftKey, left);
    store.writeNumber(kTopKey, top);
    return store.commit();
}

SupportLinks LoadSupportLinks(const SettingsStore* store) {
    SupportLinks links;
    if (store == nullptr || !store->exists()) {
        return links;
    }
    for (const LinkKey& key : kLinkKeys) {
        if (auto text = readText(*store, key.name);
            text && !(key.emptyKeepsDefault && text->empty())) {
            links.*key.field = std::move(*text);
        }
    }
    return links;
}

} // namespace tesmira
