// A settings store that holds given settings and keeps nothing written to it: the clock window
// reads them as if stored, and no file is read or written (tools and benchmarks).
#pragma once

#include "core/settings.h"
#include "core/settings_store.h"

#include <map>

namespace tesmira {

class FixedSettingsStore : public SettingsStore {
public:
    // Every field of `settings` under its stored name.
    explicit FixedSettingsStore(const ClockSettings& settings);

    bool Exists() const override { return true; }
    std::optional<StoredValue> Read(const std::string& name) const override;
    void WriteNumber(const std::string&, std::int32_t) override {}
    void WriteText(const std::string&, const std::string&) override {}
    // Nothing is ever stored.
    bool Commit() override { return false; }

private:
    std::map<std::string, StoredValue> FValues;
};

} // namespace tesmira
