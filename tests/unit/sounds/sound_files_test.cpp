// Every bundled sound is a 48 kHz 16-bit PCM WAV file of a few seconds that starts and ends
// quietly and is loud enough without reaching full scale.
#include "sound_files.h"

#include "desktop/wav_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The zero defaults are also what ReadWav returns for a broken file, and they match none of the
// values the test asserts for format, channels, rate and bits.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples; // interleaved
};

// The loop runs from the highest address down, so the last byte becomes the most significant: 80
// BB reads as 0xBB80, which is 48000. The index is unchecked, so callers must first make sure that
// at + bytes lies within the buffer, and bytes may be at most 4.
std::uint32_t LE(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = v << 8 | b[at + i];
    }
    return v;
}

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

// Parses the RIFF structure; records a test failure and returns an empty result when broken.
Wav ReadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(file), {}};
    Wav wav;
    // The size test has to come first, because Tag(b, 8) reads up to byte 11.
    if (b.size() < 12 || Tag(b, 0) != "RIFF" || Tag(b, 8) != "WAVE") {
        ADD_FAILURE() << "not a RIFF/WAVE file";
        return wav;
    }
    EXPECT_EQ(LE(b, 4, 4), b.size() - 8) << "RIFF size";
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = Tag(b, at);
        const std::size_t size = LE(b, at + 4, 4);
        // This keeps the sample loop below inside the buffer whatever length the chunk header
        // claims.
        if (at + 8 + size > b.size()) {
            ADD_FAILURE() << "chunk " << id << " runs past the end";
            return wav;
        }
        if (id == "fmt " && size >= 16) {
            wav.format = LE(b, at + 8, 2);
            wav.channels = LE(b, at + 10, 2);
            wav.rate = LE(b, at + 12, 4);
            wav.bits = LE(b, at + 22, 2);
            // Both derived header fields assume two bytes per sample: 48 kHz stereo needs 48000 *
            // 2 * 2 = 192000 bytes per second and 4 bytes per frame.
            EXPECT_EQ(LE(b, at + 16, 4), static_cast<std::uint32_t>(wav.rate * wav.channels * 2));
            EXPECT_EQ(LE(b, at + 20, 2), static_cast<std::uint32_t>(wav.channels * 2));
        } else if (id == "data") {
            haveData = true;
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(LE(b, at + 8 + i, 2)));
            }
        }
        // RIFF pads a chunk of odd length with one byte that its size leaves out, so a size of 5
        // advances by 8 + 5 + 1 = 14.
        at += 8 + size + size % 2;
    }
    EXPECT_TRUE(haveData) << "no data chunk";
    return wav;
}

// Gives the peak in decibels relative to full scale: 16384 is about -6. Widening to int lets
// -32768 have an absolute value, and the floor of 1 keeps the logarithm finite, so pure silence
// reads about -90.
double PeakDb(std::vector<std::int16_t>::const_iterator from,
              std::vector<std::int16_t>::const_iterator to) {
    int peak = 0;
    for (auto it = from; it != to; ++it) {
        peak = std::max(peak, std::abs(static_cast<int>(*it)));
    }
    return 20 * std::log10(std::max(peak, 1) / 32768.0);
}

// The parameter indexes kSoundFiles, which keeps the test names short and plain.
class SoundFileTest : public testing::TestWithParam<int> {};

TEST_P(SoundFileTest, IsAQuietlyBoundedStrikeOfAFewSeconds) {
    const char* path = kSoundFiles[GetParam()];
    SCOPED_TRACE(path);
    const Wav wav = ReadWav(path);
    // ReadWav reports problems without ending the test, so they have to be turned into a stop
    // here.
    ASSERT_FALSE(testing::Test::HasFailure());
    ASSERT_EQ(wav.format, 1) << "PCM";
    // This must precede the modulo and the division below, which would divide by zero for a file
    // without a format chunk.
    ASSERT_TRUE(wav.channels == 1 || wav.channels == 2);
    ASSERT_EQ(wav.rate, 48000);
    ASSERT_EQ(wav.bits, 16);
    ASSERT_EQ(wav.samples.size() % wav.channels, 0u);
    EXPECT_TRUE(tesmira::IsCompleteWavFile(path)) << "the player takes it";

    const std::size_t frames = wav.samples.size() / wav.channels;
    const double seconds = static_cast<double>(frames) / wav.rate;
    EXPECT_GE(seconds, 1.5);
    EXPECT_LE(seconds, 5.0);

    const double peak = PeakDb(wav.samples.begin(), wav.samples.end());
    // In sample values the peak must lie between about 8231 and 29204.
    EXPECT_LT(peak, -1.0) << "too close to full scale";
    EXPECT_GT(peak, -12.0) << "too quiet";

    // Playback starts from and returns to silence: a large first or last sample is a click.
    const auto firstFrame = wav.samples.begin() + wav.channels;
    // Below -60 dB means that no sample exceeds 32 in magnitude.
    EXPECT_LT(PeakDb(wav.samples.begin(), firstFrame), -60.0) << "click at the start";
    // A hundredth of a second is 480 frames, which is 960 interleaved samples in stereo.
    const auto lastTenMs = wav.samples.end() - wav.rate / 100 * wav.channels;
    EXPECT_LT(PeakDb(lastTenMs, wav.samples.end()), -60.0) << "not silent at the end";
}

// Range leaves out its upper end, so the last parameter is the last valid index of kSoundFiles.
INSTANTIATE_TEST_SUITE_P(Bundled, SoundFileTest,
                         testing::Range(0, static_cast<int>(std::size(kSoundFiles))));

} // namespace
