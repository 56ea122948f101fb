#include "platform/pulse_sound_output.h"

#include <pulse/simple.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

namespace tesmira {
namespace {

std::optional<pa_sample_format_t> SampleFormat(const WavSamples& samples) {
    const bool big = samples.bigEndian;
    if (samples.encoding == 1) {
        switch (samples.bitsPerSample) {
        case 8:
            return PA_SAMPLE_U8;
        case 16:
            return big ? PA_SAMPLE_S16BE : PA_SAMPLE_S16LE;
        case 24:
            return big ? PA_SAMPLE_S24BE : PA_SAMPLE_S24LE;
        case 32:
            return big ? PA_SAMPLE_S32BE : PA_SAMPLE_S32LE;
        }
    } else if (samples.encoding == 3 && samples.bitsPerSample == 32) {
        return big ? PA_SAMPLE_FLOAT32BE : PA_SAMPLE_FLOAT32LE;
    }
    return std::nullopt;
}

// A fifth of a second buffered on the server: a sound that is cut short stops that soon, and the
// end of a sound is waited for no longer than that.
constexpr pa_usec_t kBufferedUs = 200'000;

void Play(const std::filesystem::path& file, const WavSamples& samples, pa_sample_spec spec,
          const std::atomic<bool>& stopping) {
    std::ifstream in(file, std::ios::binary);
    if (!in.seekg(static_cast<std::streamoff>(samples.offset))) {
        return;
    }
    const std::size_t frame = pa_frame_size(&spec);
    const auto target = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferedUs, &spec));
    const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), target,
                                static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                                static_cast<std::uint32_t>(-1)};
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, "Tesmira", PA_STREAM_PLAYBACK, nullptr, "sound",
                                      &spec, nullptr, &buffer, &error);
    if (!stream) {
        return;
    }
    std::vector<char> block(std::max<std::size_t>(frame, target / 4 / frame * frame));
    std::uintmax_t left = samples.size / frame * frame;
    while (left > 0 && !stopping) {
        const auto size =
            static_cast<std::streamsize>(std::min<std::uintmax_t>(left, block.size()));
        if (!in.read(block.data(), size) ||
            pa_simple_write(stream, block.data(), size, &error) < 0) {
            break;
        }
        left -= static_cast<std::uintmax_t>(size);
    }
    if (stopping) {
        pa_simple_flush(stream, &error);
    } else {
        pa_simple_drain(stream, &error);
    }
    pa_simple_free(stream);
}

} // namespace

PulseSoundOutput::~PulseSoundOutput() {
    stop();
}

bool PulseSoundOutput::play(const std::filesystem::path& file, const WavSamples& samples) {
    stop();
    const std::optional<pa_sample_format_t> format = SampleFormat(samples);
    if (!format) {
        return false;
    }
    const pa_sample_spec spec{*format, static_cast<std::uint32_t>(samples.sampleRate),
                              static_cast<std::uint8_t>(samples.channels)};
    if (samples.channels <= 0 || samples.channels > static_cast<int>(PA_CHANNELS_MAX) ||
        samples.sampleRate <= 0 || !pa_sample_spec_valid(&spec)) {
        return false;
    }
    playing_ = std::thread(Play, file, samples, spec, std::cref(stopping_));
    return true;
}

void PulseSoundOutput::stop() {
    if (playing_.joinable()) {
        stopping_ = true;
        playing_.join();
    }
    stopping_ = false;
}

} // namespace tesmira
