/*
 * Implements test doubles that record each request and return results the test has set. The
 * settings store works in two stages: writes gather in pending_ and reach values only through
 * commit, while the set functions fill values directly. The other fakes add their calls to a log
 * they don't own.
 */
#include "tests/support/fake_services.h"

namespace tesmira {

namespace {

// A null log is allowed; the fake then keeps only its own record.
void Append(CallLog* log, std::string entry) {
    if (log)
        log->push_back(std::move(entry));
}

} // namespace

// Skips pending_ and written, so a test can prepare stored values without their counting as
// writes.
void MemorySettingsStore::setNumber(const std::string& name, int value) {
    present = true;
    values[name] = {StoredValue::Kind::Number, std::to_string(value)};
}

void MemorySettingsStore::setText(const std::string& name, const std::string& value) {
    present = true;
    values[name] = {StoredValue::Kind::Text, value};
}

// Looks only at values, so a pending write is not visible until commit.
std::optional<StoredValue> MemorySettingsStore::read(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    return it->second;
}

void MemorySettingsStore::writeNumber(const std::string& name, std::int32_t value) {
    written.push_back(name);
    pending_[name] = {StoredValue::Kind::Number, std::to_string(value)};
}

void MemorySettingsStore::writeText(const std::string& name, const std::string& value) {
    written.push_back(name);
    pending_[name] = {StoredValue::Kind::Text, value};
}

bool MemorySettingsStore::commit() {
    if (failCommit) {
        // Dropped so that a later successful commit does not store the failed writes.
        pending_.clear();
        return false;
    }
    // Names without a pending write keep their values.
    for (auto& [name, value] : pending_)
        values[name] = value;
    pending_.clear();
    present = true;
    return true;
}

void RecordingSoundPlayer::play(const std::string& wavFile) {
    played.push_back(wavFile);
    Append(log_, "play " + wavFile);
}

bool RecordingMessageBoxes::showInformation(const std::string& text) {
    shown.push_back(text);
    Append(log_, "message " + text);
    return confirmed;
}

bool RecordingUrlOpener::open(const std::string& target) {
    opened.push_back(target);
    Append(log_, "open " + target);
    return result;
}

void RecordingPowerControl::powerOff() {
    ++powerOffs;
    Append(log_, "poweroff");
}

bool FakeAutostart::set(bool wanted) {
    // Logged before the failure check, so a failed attempt shows in the log too.
    Append(log_, wanted ? "autostart on" : "autostart off");
    if (failSet)
        return false;
    on = wanted;
    return true;
}

} // namespace tesmira
