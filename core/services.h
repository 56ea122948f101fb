// The platform services the clock, the task runner and the dialogs call. Each has a Qt
// implementation (qt_*.h) and a recording fake for tests (tests/support/fake_services.h).
// Texts are UTF-8. Failures are silent: the caller carries on either way.
#pragma once

#include <string>

namespace tesmira {

class Clock;
class SettingsStore;

// One player for the whole program: a new sound replaces the one still playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts `wavFile` and returns at once. A relative name is taken from the program folder. An
    // empty, missing or unplayable file stops the current sound and plays nothing.
    virtual void play(const std::string& wavFile) = 0;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // An information box with one OK button, on top of every window, captioned with the
    // application title, `text` shown as plain text. Returns when it has closed: true when the
    // user confirmed it with its button or a key, false when it closed another way (its window's
    // close button, the program ending).
    virtual bool showInformation(const std::string& text) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens a file with its associated program (a relative name is taken from the program folder)
    // or a web or mail address ("https://...", "mailto:..."). False when nothing could be opened.
    virtual bool open(const std::string& target) = 0;
};

class PowerControl {
public:
    virtual ~PowerControl() = default;
    // Asks the system to power off now, closing programs without asking; returns at once.
    virtual void powerOff() = 0;
};

// Whether the clock starts with the user's session.
class Autostart {
public:
    virtual ~Autostart() = default;
    virtual bool isOn() const = 0;
    // Switches it on (naming the running program) or off; false when that failed.
    virtual bool set(bool on) = 0;
};

// The services one program uses, handed to the windows. Not owned.
struct Services {
    Clock* clock = nullptr;
    SettingsStore* settings = nullptr;
    Autostart* autostart = nullptr;
    SoundPlayer* sound = nullptr;
    MessageBoxes* messages = nullptr;
    UrlOpener* opener = nullptr;
    PowerControl* power = nullptr;
};

} // namespace tesmira
