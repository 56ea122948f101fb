// The settings store on QSettings: an INI file, or the registry on Windows.
#pragma once

#include <QSettings>

#include "core/settings_store.h"

namespace tesmira {

class QtSettingsStore : public SettingsStore {
public:
    // The user's store at SettingsLocation().
    QtSettingsStore();
    // An INI file or a registry key path (native format on Windows).
    QtSettingsStore(const QString& location, QSettings::Format format);

    bool exists() const override;
    std::optional<StoredValue> read(const std::string& name) const override;
    void writeNumber(const std::string& name, std::int32_t value) override;
    void writeText(const std::string& name, const std::string& value) override;
    bool commit() override;

private:
    QString location_;
    QSettings::Format format_;
    QSettings settings_;
};

} // namespace tesmira
