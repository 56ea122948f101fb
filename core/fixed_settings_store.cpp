/*
 * Turns a settings structure into named stored values once, in the constructor, and then answers
 * reads from that map.
 */
#include "core/fixed_settings_store.h"

#include "core/stored_settings.h"

namespace tesmira {

FixedSettingsStore::FixedSettingsStore(const ClockSettings& s) {
    auto number = [this](const std::string& name, int value) {
        // Numbers are kept as decimal text, marked by their kind.
        FValues[name] = {StoredValue::Kind::Number, std::to_string(value)};
    };
    number("Dolgota", s.Dolgota);
    number("Shirota", s.Shirota);
    number("HCalcNo", s.HCalcNo);
    number("IntNo", s.IntNo);
    number("VosxodCalcNo", s.VosxodCalcNo);
    number("TimeView", s.TimeView);
    number("HourEvents", s.HourEvents);
    number("MeridEvents", s.MeridEvents);
    number("DayEvents", s.DayEvents);
    number("AuverdEvents", s.AuverdEvents);
    // Every slot gives two entries, the sound file as text and the check as a number, even when
    // the file name is empty.
    for (int n = 0; n < EventSlotCount; ++n) {
        FValues[EventValueName(n)] = {StoredValue::Kind::Text, s.Events[n].WavFile};
        number(CheckValueName(n), s.Events[n].Check);
    }
}

std::optional<StoredValue> FixedSettingsStore::Read(const std::string& name) const {
    const auto it = FValues.find(name);
    // An unknown name gives no value, which a reader can tell from a stored empty text.
    if (it == FValues.end()) {
        return std::nullopt;
    }
    return it->second;
}

} // namespace tesmira
