// Where the settings are kept: a named-value store (an INI file, or the registry on Windows).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tesmira {

// A value as the store holds it.
struct StoredValue {
    enum class Kind {
        Number, // a stored integer (a registry DWORD); text holds it in decimal
        Text,   // a string; an INI file holds every value this way
        Other,  // anything else (a list, binary data): readable as neither
    };
    Kind kind = Kind::Other;
    std::string text; // UTF-8
};

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Whether the store exists at all (the key, the file), even with no values in it.
    virtual bool exists() const = 0;
    // The value called `name`; nothing when it is absent.
    virtual std::optional<StoredValue> read(const std::string& name) const = 0;
    // Writes may be held back until Commit.
    virtual void writeNumber(const std::string& name, std::int32_t value) = 0;
    virtual void writeText(const std::string& name, const std::string& value) = 0;
    // Makes the writes so far permanent (creating the store when needed); false when that failed.
    virtual bool commit() = 0;
};

} // namespace tesmira
