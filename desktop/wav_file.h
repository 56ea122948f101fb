// Whether a WAV file can be handed to the sound player, and where its samples lie.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace tesmira {

// The samples of a WAV file as its "fmt " chunk describes them, and their place in the file.
struct WavSamples {
    int encoding = 0; // 1 integers, 3 floating point (also from an extensible format); 0 unknown
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    bool bigEndian = false; // a RIFX file
    std::uintmax_t offset = 0;
    std::uintmax_t size = 0;
};

// A regular file (not a folder, a device or a pipe) that starts as a RIFF (or RIFX) WAVE file
// whose "fmt " chunk is followed by a "data" chunk lying wholly inside the file. Chunks are
// walked back to back, without pad bytes, as the player's loader walks them: on anything else
// that loader waits for ever for bytes that never come, and the next sound then waits for it.
bool IsCompleteWavFile(const std::filesystem::path& file);

// The samples of such a file; nothing for a file IsCompleteWavFile refuses. A "fmt " chunk too
// short to describe them leaves the format fields 0.
std::optional<WavSamples> ReadWavSamples(const std::filesystem::path& file);

} // namespace tesmira
