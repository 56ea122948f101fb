// The user's settings while the program runs: the record, read once from the store at start, and
// a signal whenever a new record is taken (the clock window then shows it). Saving is the
// caller's: the record is written with stored_settings.h before it is set here.
#pragma once

#include "core/settings.h"
#include "core/stored_settings.h"

#include <QObject>

namespace tesmira {

class SettingsStore;

class SettingsModel : public QObject {
    Q_OBJECT
public:
    // The defaults, which nobody chose.
    explicit SettingsModel(QObject* parent = nullptr);
    // The given settings (a tool that passes them straight in).
    explicit SettingsModel(const Settings& settings, QObject* parent = nullptr);
    // The stored settings over the defaults; a value that cannot be read keeps its default.
    explicit SettingsModel(const SettingsStore& store, QObject* parent = nullptr);

    const Settings& settings() const { return settings_; }
    // Whether someone chose these settings: they were given, or read from a store that exists.
    // Settings nobody chose leave the view selector at its designed place.
    bool chosen() const { return load_.found; }
    // The window position stored with them.
    const StoredPosition& position() const { return load_.position; }

    // Takes a new record and announces it.
    void set(const Settings& settings);

signals:
    void changed();

private:
    Settings settings_;
    SettingsLoad load_;
};

} // namespace tesmira
