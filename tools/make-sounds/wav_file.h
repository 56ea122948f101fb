// 16-bit PCM RIFF/WAVE output.
#pragma once

#include "synth.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesmira::sounds {

// The complete file: RIFF header, "fmt " chunk and "data" chunk, little-endian throughout.
std::vector<std::uint8_t> WavBytes(const Buffer& buffer);

// Writes the file; false when it cannot be written whole.
bool WriteWav(const std::string& path, const Buffer& buffer);

} // namespace tesmira::sounds
