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
    bool exists = false;
    bool failCommit = false; // Commit reports failure and stores nothing
    std::map<std::string, StoredValue> values;
    std::vector<std::string> written; // names in the order written, committed or not

    void SetNumber(const std::string& name, int value);
    void SetText(const std::string& name, const std::string& value);

    bool Exists() const override { return exists; }
    std::optional<StoredValue> Read(const std::string& name) const override;
    void WriteNumber(const std::string& name, std::int32_t value) override;
    void WriteText(const std::string& name, const std::string& value) override;
    bool Commit() override;

private:
    std::map<std::string, StoredValue> FPending;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(CallLog* log = nullptr) : FLog(log) {}
    std::vector<std::string> played;
    void Play(const std::string& wavFile) override;

private:
    CallLog* FLog;
};

class RecordingMessageBoxes : public MessageBoxes {
public:
    explicit RecordingMessageBoxes(CallLog* log = nullptr) : FLog(log) {}
    std::vector<std::string> shown;
    void ShowInformation(const std::string& text) override;

private:
    CallLog* FLog;
};

class RecordingUrlOpener : public UrlOpener {
public:
    explicit RecordingUrlOpener(CallLog* log = nullptr) : FLog(log) {}
    std::vector<std::string> opened;
    bool result = true;
    bool Open(const std::string& target) override;

private:
    CallLog* FLog;
};

class RecordingPowerControl : public PowerControl {
public:
    explicit RecordingPowerControl(CallLog* log = nullptr) : FLog(log) {}
    int powerOffs = 0;
    void PowerOff() override;

private:
    CallLog* FLog;
};

class FakeAutostart : public Autostart {
public:
    explicit FakeAutostart(CallLog* log = nullptr) : FLog(log) {}
    bool on = false;
    bool failSet = false; // Set reports failure and changes nothing
    bool IsOn() const override { return on; }
    bool Set(bool wanted) override;

private:
    CallLog* FLog;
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

    Services All() { return {&clock, &settings, &autostart, &sound, &messages, &opener, &power}; }
};

} // namespace tesmira
