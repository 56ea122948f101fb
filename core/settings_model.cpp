/*
 * Holds the settings record and emits changed() on every set, even for an equal record.
 */
#include "core/settings_model.h"

namespace tesmira {

SettingsModel::SettingsModel(QObject* parent) : QObject(parent) {}

SettingsModel::SettingsModel(const Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
    load_.found = true;
}

// settings_ is declared before load_, so its defaults already stand when LoadSettings writes over
// them.
SettingsModel::SettingsModel(const SettingsStore& store, QObject* parent)
    : QObject(parent), load_(LoadSettings(store, settings_)) {}

void SettingsModel::set(const Settings& settings) {
    settings_ = settings;
    emit changed();
}

} // namespace tesmira
