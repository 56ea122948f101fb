// Recording stand-ins for the platform services, for tests of the logic that calls them.
// Every call is also appended to one shared log, so tests can check the order across services.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/services.h"
#include "core/settings_store.h"

namespace tesmira {

using CallLog = std::vector<std::string>;

// Values in memory. Writes count as stored once committed.
class MemorySettingsStore : public SettingsStore {
public:
    bool present = false;
    bool failCommit = false; // Commit reports failure and stores nothing
    std::map<std::string, StoredValue> values;
    std::vector<std::string> written; // names in the order written, committed or not

    void setNumber(const std::string& name, int value);
    void setText(const std::string& name, const std::string& value);

    bool exists() const override { return present; }
    std::optional<StoredValue> read(const std::string& name) const override;
    void writeNumber(const std::string& name, std::int32_t value) override;
    void writeText(const std::string& name, const std::string& value) override;
    bool commit() override;

private:
    std::map<std::string, StoredValue> pending_;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(CallLog* log = nullptr) : log_(log) {}
    std::vector<std::string> played;
    void play(const std::string& wavFile) override;

private:
    CallLog* log_;
};

class RecordingMessageBoxes : public MessageBoxes {
public:
    explicit RecordingMessageBoxes(CallLog* log = nullptr) : log_(log) {}
    std::vector<std::string> shown;
    bool confirmed = true; // what every box returns
    bool showInformation(const std::string& text) override;

private:
    CallLog* log_;
};

class RecordingUrlOpener : public UrlOpener {
public:
    explicit RecordingUrlOpener(CallLog* log = nullptr) : log_(log) {}
    std::vector<std::string> opened;
    bool result = true;
    bool open(const std::string& target) override;

private:
    CallLog* log_;
};

class RecordingPowerControl : public PowerControl {
public:
    explicit RecordingPowerControl(CallLog* log = nullptr) : log_(log) {}
    int powerOffs = 0;
    void powerOff() override;

private:
    CallLog* log_;
};

class FakeAutostart : public Autostart {
public:
    explicit FakeAutostart(CallLog* log = nullptr) : log_(log) {}
    bool on = false;
    bool failSet = false; // Set reports failure and changes nothing
    bool isOn() const override { return on; }
    bool set(bool wanted) override;

private:
    CallLog* log_;
};

// Every fake at once, sharing `log`, with a settable clock.
// Log entries: "play <file>", "message <text>", "open <target>", "poweroff", "autostart on|off".
struct FakeServices {
    CallLog log;
    SettableClock clock;
    MemorySettingsStore settings;
    FakeAutostart autostart{&log};
    RecordingSoundPlayer sound{&log};
    RecordingMessageBoxes messages{&log};
    RecordingUrlOpener opener{&log};
    RecordingPowerControl power{&log};

    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Services all() { return {&clock, &settings, &autostart, &sound, &messages, &opener, &power}; }
};

} // namespace tesmira
