/*
 * Lays out a complete sound file in memory and then writes it to disk in one call. The sample
 * count is known beforehand, so the header sizes are computed up front and need no patching
 * afterwards.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace tesmira::sounds {

namespace {

// The array type accepts only four-character literals; their terminating zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

void PutLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

std::vector<std::uint8_t> WavBytes(const Buffer& buffer) {
    const std::uint32_t channels = buffer.channels();
    const std::uint32_t blockAlign = channels * 2;
    const auto dataSize = static_cast<std::uint32_t>(buffer.samples().size() * 2);

    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8.
    PutLE(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLE(out, 16, 4);
    PutLE(out, 1, 2); // PCM
    PutLE(out, channels, 2);
    PutLE(out, kRate, 4);
    PutLE(out, kRate * blockAlign, 4);
    PutLE(out, blockAlign, 2);
    PutLE(out, 16, 2);
    PutTag(out, "data");
    PutLE(out, dataSize, 4);
    // Scaling and clamping are symmetric: 1.5 gives 32767 and -1.0 gives -32767, so -32768 does
    // not occur.
    for (double s : buffer.samples()) {
        const auto value =
            static_cast<std::int16_t>(std::clamp(std::lround(s * 32767), -32767L, 32767L));
        PutLE(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

bool WriteWav(const std::string& path, const Buffer& buffer) {
    const std::vector<std::uint8_t> bytes = WavBytes(buffer);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream, so a failure in that last step still reaches the result.
    file.close();
    return static_cast<bool>(file);
}

} // namespace tesmira::sounds
