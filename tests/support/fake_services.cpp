#include "tests/support/fake_services.h"

namespace tesmira {

namespace {

void Append(CallLog* log, std::string entry) {
    if (log)
        log->push_back(std::move(entry));
}

} // namespace

void MemorySettingsStore::SetNumber(const std::string& name, int value) {
    exists = true;
    values[name] = {StoredValue::Kind::Number, std::to_string(value)};
}

void MemorySettingsStore::SetText(const std::string& name, const std::string& value) {
    exists = true;
    values[name] = {StoredValue::Kind::Text, value};
}

std::optional<StoredValue> MemorySettingsStore::Read(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

void MemorySettingsStore::WriteNumber(const std::string& name, std::int32_t value) {
    written.push_back(name);
    FPending[name] = {StoredValue::Kind::Number, std::to_string(value)};
}

void MemorySettingsStore::WriteText(const std::string& name, const std::string& value) {
    written.push_back(name);
    FPending[name] = {StoredValue::Kind::Text, value};
}

bool MemorySettingsStore::Commit() {
    if (failCommit) {
        FPending.clear();
        return false;
    }
    for (auto& [name, value] : FPending)
        values[name] = value;
    FPending.clear();
    exists = true;
    return true;
}

void RecordingSoundPlayer::Play(const std::string& wavFile) {
    played.push_back(wavFile);
    Append(FLog, "play " + wavFile);
}

void RecordingMessageBoxes::ShowInformation(const std::string& text) {
    shown.push_back(text);
    Append(FLog, "message " + text);
}

bool RecordingUrlOpener::Open(const std::string& target) {
    opened.push_back(target);
    Append(FLog, "open " + target);
    return result;
}

void RecordingPowerControl::PowerOff() {
    ++powerOffs;
    Append(FLog, "poweroff");
}

bool FakeAutostart::Set(bool wanted) {
    Append(FLog, wanted ? "autostart on" : "autostart off");
    if (failSet)
        return false;
    on = wanted;
    return true;
}

} // namespace tesmira
