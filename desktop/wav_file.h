// Whether a WAV file can be handed to the sound player.
#pragma once

#include <filesystem>

namespace tesmira {

// A regular file (not a folder, a device or a pipe) that starts as a RIFF (or RIFX) WAVE file
// whose "fmt " chunk is followed by a "data" chunk lying wholly inside the file. Chunks are
// walked back to back, without pad bytes, as the player's loader walks them: on anything else
// that loader waits for ever for bytes that never come, and the next sound then waits for it.
bool IsCompleteWavFile(const std::filesystem::path& file);

} // namespace tesmira
