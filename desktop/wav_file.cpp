#include "desktop/wav_file.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace tesmira {

namespace {

bool Is(const char* bytes, const char (&id)[5]) {
    return std::memcmp(bytes, id, 4) == 0;
}

std::uint32_t Number(const char* bytes, bool bigEndian) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[bigEndian ? i : 3 - i]);
        value = value << 8 | byte;
    }
    return value;
}

} // namespace

bool IsCompleteWavFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    char header[12];
    if (error || !in.read(header, sizeof header)) {
        return false;
    }
    const bool bigEndian = Is(header, "RIFX");
    if (!(bigEndian || Is(header, "RIFF")) || !Is(header + 8, "WAVE")) {
        return false;
    }
    bool format = false;
    for (std::uintmax_t at = sizeof header; at + 8 <= size;) {
        char chunk[8];
        if (!in.seekg(static_cast<std::streamoff>(at)) || !in.read(chunk, sizeof chunk)) {
            return false;
        }
        const std::uintmax_t end = at + 8 + Number(chunk + 4, bigEndian);
        if (!format) {
            format = Is(chunk, "fmt ");
        } else if (Is(chunk, "data")) {
            return end <= size;
        }
        at = end;
    }
    return false;
}

} // namespace tesmira
