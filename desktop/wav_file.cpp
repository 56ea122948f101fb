/*
 * Finds the samples of a WAV file by walking its chunk headers from byte 12 on. The file header
 * settles the byte order for all later numbers, the first "fmt " chunk fills the format fields,
 * and the first "data" chunk after it ends the walk. Sample data is located but not read.
 */
#include "desktop/wav_file.h"

#include <cstring>
#include <fstream>

namespace tesmira {

namespace {

// The array has five elements because a four-letter literal ends in a zero, which is not compared.
bool Is(const char* bytes, const char (&id)[5]) {
    return std::memcmp(bytes, id, 4) == 0;
}

std::uint32_t Number(const char* bytes, int size, bool bigEndian) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
        // Bytes are taken from the most significant down, so little-endian ones are read
        // backwards: 10 00 00 00 gives 16. The cast keeps a byte of 0x80 or more from being
        // sign-extended over the higher bits.
        const auto byte = static_cast<std::uint8_t>(bytes[bigEndian ? i : size - 1 - i]);
        value = value << 8 | byte;
    }
    return value;
}

// The fields of a "fmt " chunk's body; an extensible format (0xFFFE) names its encoding in the
// first two bytes of its sub-format.
void ReadFormat(std::ifstream& in, std::uint32_t size, WavSamples& samples) {
    char body[26] = {};
    // 26 bytes reach just past the encoding at offset 24 of an extensible format; 16 cover the
    // plain fields.
    if (size < 16 || !in.read(body, size >= 26 ? 26 : 16)) {
        return;
    }
    const bool big = samples.bigEndian;
    const std::uint32_t tag = Number(body, 2, big);
    samples.encoding =
        static_cast<int>(tag == 0xFFFE && size >= 26 ? Number(body + 24, 2, big) : tag);
    samples.channels = static_cast<int>(Number(body + 2, 2, big));
    samples.sampleRate = static_cast<int>(Number(body + 4, 4, big));
    samples.bitsPerSample = static_cast<int>(Number(body + 14, 2, big));
}

} // namespace

std::optional<WavSamples> ReadWavSamples(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    char header[12];
    if (error || !in.read(header, sizeof header)) {
        return std::nullopt;
    }
    WavSamples samples;
    samples.bigEndian = Is(header, "RIFX");
    if (!(samples.bigEndian || Is(header, "RIFF")) || !Is(header + 8, "WAVE")) {
        return std::nullopt;
    }
    bool format = false;
    // Each pass moves on by at least 8 bytes, so the walk ends even over empty chunks. The 64-bit
    // position cannot wrap on a length near 4 GiB.
    for (std::uintmax_t at = sizeof header; at + 8 <= size;) {
        char chunk[8];
        if (!in.seekg(static_cast<std::streamoff>(at)) || !in.read(chunk, sizeof chunk)) {
            return std::nullopt;
        }
        const std::uint32_t length = Number(chunk + 4, 4, samples.bigEndian);
        const std::uintmax_t end = at + 8 + length;
        // Until a "fmt " chunk is found, a "data" chunk is skipped like any other.
        if (!format) {
            format = Is(chunk, "fmt ");
            if (format) {
                ReadFormat(in, length, samples);
            }
        } else if (Is(chunk, "data")) {
            if (end > size) {
                return std::nullopt;
            }
            samples.offset = at + 8;
            samples.size = length;
            return samples;
        }
        // A 16-byte "fmt " chunk at 12 ends at 36, where the next header is read.
        at = end;
    }
    return std::nullopt;
}

bool IsCompleteWavFile(const std::filesystem::path& file) {
    return ReadWavSamples(file).has_value();
}

} // namespace tesmira
