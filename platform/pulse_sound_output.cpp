/*
 * Streams the samples of a WAV file to the sound server from a worker thread. play checks the
 * format on the caller's thread and then starts the worker, which opens its own connection and
 * closes it at the end. stop raises stopping_, joins the worker and lowers the flag, so each new
 * sound begins with no thread running and a clear flag.
 */
#include "platform/pulse_sound_output.h"

#include "platform/pulse_library.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

namespace tesmira {
namespace {

// Encoding 1 gives integer samples, unsigned at 8 bits and signed above, and encoding 3 gives
// 32-bit floats. Other pairs give nothing, and play then returns false.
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

void Play(const PulseLibrary& pulse, const std::filesystem::path& file, const WavSamples& samples,
          pa_sample_spec spec, const std::atomic<bool>& stopping) {
    std::ifstream in(file, std::ios::binary);
    // A file that could not be opened ends here too, as seeking on it fails.
    if (!in.seekg(static_cast<std::streamoff>(samples.offset))) {
        return;
    }
    const std::size_t frame = pulse.frameSize(&spec);
    const auto target = static_cast<std::uint32_t>(pulse.usecToBytes(kBufferedUs, &spec));
    // The value -1 leaves a field to the server; the target length is the one set here.
    const pa_buffer_attr buffer{static_cast<std::uint32_t>(-1), target,
                                static_cast<std::uint32_t>(-1), static_cast<std::uint32_t>(-1),
                                static_cast<std::uint32_t>(-1)};
    int error = 0;
    pa_simple* stream = pulse.simpleNew(nullptr, "Tesmira", PA_STREAM_PLAYBACK, nullptr, "sound",
                                        &spec, nullptr, &buffer, &error);
    if (!stream) {
        return;
    }
    // About a quarter of the buffer in whole frames, and at least one frame. For 16-bit stereo at
    // 44100 Hz a frame is 4 bytes and target is 35280, so a block is 8820.
    std::vector<char> block(std::max<std::size_t>(frame, target / 4 / frame * frame));
    // An incomplete last frame is dropped: 10 bytes with a frame of 4 leave 8.
    std::uintmax_t left = samples.size / frame * frame;
    while (left > 0 && !stopping) {
        const auto size =
            static_cast<std::streamsize>(std::min<std::uintmax_t>(left, block.size()));
        if (!in.read(block.data(), size) || pulse.write(stream, block.data(), size, &error) < 0) {
            break;
        }
        left -= static_cast<std::uintmax_t>(size);
    }
    if (stopping) {
        pulse.flush(stream, &error);
    } else {
        pulse.drain(stream, &error);
    }
    pulse.simpleFree(stream);
}

} // namespace

PulseSoundOutput::~PulseSoundOutput() {
    stop();
}

bool PulseSoundOutput::play(const std::filesystem::path& file, const WavSamples& samples) {
    stop();
    const PulseLibrary* pulse = OpenPulseLibrary();
    const std::optional<pa_sample_format_t> format = SampleFormat(samples);
    if (!pulse || !format) {
        return false;
    }
    const pa_sample_spec spec{*format, static_cast<std::uint32_t>(samples.sampleRate),
                              static_cast<std::uint8_t>(samples.channels)};
    // Tested on the values before narrowing: 257 channels would become 1 in spec and look valid.
    if (samples.channels <= 0 || samples.channels > static_cast<int>(PA_CHANNELS_MAX) ||
        samples.sampleRate <= 0 || !pulse->specValid(&spec)) {
        return false;
    }
    playing_ = std::thread(Play, std::cref(*pulse), file, samples, spec, std::cref(stopping_));
    return true;
}

void PulseSoundOutput::stop() {
    if (playing_.joinable()) {
        stopping_ = true;
        playing_.join();
    }
    // Lowered after the join; any earlier, the worker could miss the flag and play on.
    stopping_ = false;
}

} // namespace tesmira
