#include "core/stored_settings.h"

#include <charconv>

#include "core/services.h"
#include "core/settings_store.h"

namespace tesmira {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A wrong-typed value is ignored rather than failing the start.
std::optional<int> ReadOptionalNumber(const SettingsStore& store, const std::string& name) {
    auto value = store.Read(name);
    if (!value || value->kind == StoredValue::Kind::Other)
        return std::nullopt;
    return ParseStoredNumber(value->text);
}

void ReadNumber(const SettingsStore& store, const std::string& name, int& field) {
    if (auto n = ReadOptionalNumber(store, name))
        field = *n;
}

void ReadBool(const SettingsStore& store, const std::string& name, bool& field) {
    int n = field ? 1 : 0;
    ReadNumber(store, name, n);
    field = n != 0;
}

void ReadText(const SettingsStore& store, const std::string& name, std::string& field) {
    auto value = store.Read(name);
    if (value && value->kind == StoredValue::Kind::Text)
        field = value->text;
}

} // namespace

std::optional<std::int32_t> ParseStoredNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::string EventValueName(int slot) {
    return "Event" + std::to_string(slot);
}
std::string CheckValueName(int slot) {
    return "Check" + std::to_string(slot);
}

SettingsLoad LoadSettings(const SettingsStore& store, ClockSettings& settings) {
    SettingsLoad load;
    load.found = store.Exists();
    if (!load.found)
        return load;
    load.position.Left = ReadOptionalNumber(store, "Left");
    load.position.Top = ReadOptionalNumber(store, "Top");
    ReadNumber(store, "Dolgota", settings.Dolgota);
    ReadNumber(store, "Shirota", settings.Shirota);
    ReadNumber(store, "HCalcNo", settings.HCalcNo);
    ReadNumber(store, "IntNo", settings.IntNo);
    ReadNumber(store, "VosxodCalcNo", settings.VosxodCalcNo);
    ReadNumber(store, "TimeView", settings.TimeView);
    ReadBool(store, "DayEvents", settings.DayEvents);
    ReadBool(store, "HourEvents", settings.HourEvents);
    ReadBool(store, "MeridEvents", settings.MeridEvents);
    ReadBool(store, "AuverdEvents", settings.AuverdEvents);
    for (int n = 0; n < EventSlotCount; ++n) {
        ReadText(store, EventValueName(n), settings.Events[n].WavFile);
        ReadBool(store, CheckValueName(n), settings.Events[n].Check);
    }
    return load;
}

bool SaveSettings(SettingsStore& store, const ClockSettings& settings) {
    store.WriteNumber("Dolgota", settings.Dolgota);
    store.WriteNumber("Shirota", settings.Shirota);
    store.WriteNumber("HCalcNo", settings.HCalcNo);
    store.WriteNumber("IntNo", settings.IntNo);
    store.WriteNumber("VosxodCalcNo", settings.VosxodCalcNo);
    store.WriteNumber("TimeView", settings.TimeView);
    store.WriteNumber("HourEvents", settings.HourEvents ? 1 : 0);
    store.WriteNumber("MeridEvents", settings.MeridEvents ? 1 : 0);
    store.WriteNumber("DayEvents", settings.DayEvents ? 1 : 0);
    store.WriteNumber("AuverdEvents", settings.AuverdEvents ? 1 : 0);
    for (int n = 0; n < EventSlotCount; ++n) {
        store.WriteText(EventValueName(n), settings.Events[n].WavFile);
        store.WriteNumber(CheckValueName(n), settings.Events[n].Check ? 1 : 0);
    }
    return store.Commit();
}

bool SaveSettings(SettingsStore& store, const ClockSettings& settings, Autostart& autostart,
                  bool autostartWanted) {
    bool stored = SaveSettings(store, settings);
    bool switched = autostart.Set(autostartWanted);
    return stored && switched;
}

bool SavePosition(SettingsStore& store, int left, int top) {
    store.WriteNumber("Left", left);
    store.WriteNumber("Top", top);
    return store.Commit();
}

} // namespace tesmira
