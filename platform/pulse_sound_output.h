// Plays the samples of a WAV file on the session's PulseAudio server (or PipeWire's PulseAudio
// service) over a connection made for that one sound, so that each sound finds a server that has
// restarted or come up late. One sound at a time.
#pragma once

#include "desktop/wav_file.h"

#include <atomic>
#include <filesystem>
#include <thread>

namespace tesmira {

class PulseSoundOutput {
public:
    PulseSoundOutput() = default;
    PulseSoundOutput(const PulseSoundOutput&) = delete;
    PulseSoundOutput& operator=(const PulseSoundOutput&) = delete;
    ~PulseSoundOutput();

    // Stops the sound playing and starts `file`, whose samples `samples` describes; returns at
    // once. False when the server cannot take that format or the PulseAudio client library is
    // missing (nothing plays then).
    bool play(const std::filesystem::path& file, const WavSamples& samples);
    // Cuts the sound playing short; returns once it has stopped.
    void stop();

private:
    std::thread playing_;
    std::atomic<bool> stopping_{false};
};

} // namespace tesmira
