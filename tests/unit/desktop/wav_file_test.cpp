/*
 * Checks two readers of wave files: one tells whether a file is complete, the other finds the
 * format and the place of the samples. The files are put together from bytes, with numbers inside
 * chunks and chunks inside a wave, so a case can leave out, reorder or shorten one part. Each is
 * written to a temporary folder first, since the readers take paths.
 */
#include "desktop/wav_file.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

namespace tesmira {
namespace {

using Bytes = std::string;

// Writes four bytes, lowest first unless bigEndian is set: 480 is 0x1E0 and becomes E0 01 00 00,
// or 00 00 01 E0.
Bytes Number(std::uint32_t value, bool bigEndian = false) {
    Bytes bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[bigEndian ? 3 - i : i] = static_cast<char>(value >> (8 * i) & 0xFF);
    }
    return bytes;
}

// The id must have four characters. The size counts the body alone, and no pad byte is added after
// an odd one.
Bytes Chunk(const char* id, const Bytes& body, bool bigEndian = false) {
    return id + Number(static_cast<std::uint32_t>(body.size()), bigEndian) + body;
}

// 16-bit mono PCM at 48 kHz.
Bytes Format(bool bigEndian = false) {
    auto two = [&](std::uint16_t v) {
        return bigEndian ? Bytes{char(v >> 8), char(v & 0xFF)}
                         : Bytes{char(v & 0xFF), char(v >> 8)};
    };
    // The fields are encoding 1, one channel, 48000 frames a second, 96000 bytes a second (48000 x
    // 2), 2 bytes a frame and 16 bits a sample, 16 bytes in all.
    return Chunk("fmt ",
                 two(1) + two(1) + Number(48000, bigEndian) + Number(96000, bigEndian) + two(2) +
                     two(16),
                 bigEndian);
}

Bytes Sound() {
    return Chunk("data", Bytes(480, '\x10'));
}

// The size covers "WAVE" and the chunks but not the eight bytes before them, hence the 4.
Bytes Wave(const Bytes& chunks, const char* riff = "RIFF") {
    return riff + Number(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// Owns a folder for one test and deletes it with its contents at the end. The random name keeps
// test runs at the same time apart.
class Scratch {
public:
    Scratch() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("tesmira-wav-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        // With an error code remove_all does not throw on a file system error, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::filesystem::path Write(const std::string& name, const Bytes& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before a reader opens the path. Using a name again replaces the earlier file.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(IsCompleteWavFile, TakesWholeWavesAndRefusesWhatTheLoaderWouldWaitOnForEver) {
    const Bytes whole = Wave(Format() + Sound());
    Bytes dataTooLong = whole;
    // The chunk still states 480 bytes, but 479 are left.
    dataTooLong.pop_back();
    // The next chunk is expected directly after the five bytes. With a pad byte its id would be
    // read one byte early, so that case is refused.
    const Bytes list = Chunk("LIST", "INFOx"); // odd length
    struct Case {
        const char* what;
        Bytes bytes;
        bool complete;
    } cases[] = {
        {"16-bit PCM", whole, true},
        {"big-endian container", Wave(Format(true) + Chunk("data", Bytes(8, 0), true), "RIFX"),
         true},
        {"a chunk between format and sound", Wave(Format() + list + Sound()), true},
        {"no sound samples", Wave(Format() + Chunk("data", "")), true},
        {"a damaged chunk after the sound", Wave(Format() + Sound() + "junk" + Number(1000)), true},
        {"empty", "", false},
        {"the header alone", Wave(""), false},
        {"sound cut short by a byte", dataTooLong, false},
        {"a pad byte after an odd chunk", Wave(Format() + list + '\0' + Sound()), false},
        {"sound before format", Wave(Sound() + Format()), false},
        {"no format", Wave(Sound()), false},
        {"no sound", Wave(Format()), false},
        {"a format longer than the file", Wave("fmt " + Number(4000) + Sound()), false},
        {"another RIFF type", "RIFF" + Number(4) + "AVI " + Format() + Sound(), false},
        {"text", "Hello, this is not a sound at all, just some text", false},
    };
    Scratch scratch;
    for (const Case& c : cases) {
        EXPECT_EQ(IsCompleteWavFile(scratch.Write("sound.wav", c.bytes)), c.complete) << c.what;
    }
}

TEST(IsCompleteWavFile, OnlyRegularFilesAndLinksToThem) {
    Scratch scratch;
    const auto whole = scratch.Write("whole.wav", Wave(Format() + Sound()));
    std::filesystem::create_directory(scratch.path() / "folder.wav");
    // The last path is longer than file systems allow. It must give false like the others, not an
    // exception.
    std::vector<std::filesystem::path> refused{
        scratch.path() / "folder.wav", scratch.path() / "missing.wav", std::filesystem::path(""),
        std::filesystem::path(std::string(10000, 'a'))};
#ifndef _WIN32
    // Windows has no devices or pipes among its files, and its links need a privilege.
    std::filesystem::create_symlink(whole, scratch.path() / "link.wav");
    // A link is judged by its target, so one to a device is refused.
    std::filesystem::create_symlink("/dev/zero", scratch.path() / "zero.wav");
    // Opening a pipe to read waits until somebody writes, so the file type has to be checked
    // before opening or this test would hang.
    ASSERT_EQ(mkfifo((scratch.path() / "pipe.wav").c_str(), 0600), 0);
    EXPECT_TRUE(IsCompleteWavFile(scratch.path() / "link.wav"));
    refused.insert(refused.end(),
                   {scratch.path() / "zero.wav", scratch.path() / "pipe.wav",
                    std::filesystem::path("/dev/zero"), std::filesystem::path("/dev/null")});
#endif
    EXPECT_TRUE(IsCompleteWavFile(whole));
    for (const std::filesystem::path& file : refused) {
        EXPECT_FALSE(IsCompleteWavFile(file)) << file;
    }
}

// The player hands the samples to the audio server as they stand, in the format the file states.
TEST(ReadWavSamples, FormatAndPlaceOfTheSamples) {
    auto two = [](std::uint16_t v) { return Bytes{char(v & 0xFF), char(v >> 8)}; };
    // Stereo 32-bit floating point at 44.1 kHz in an extensible format, after a list chunk.
    const Bytes extensible =
        Chunk("fmt ", two(0xFFFE) + two(2) + Number(44100) + Number(352800) + two(8) + two(32) +
                          two(22) + two(32) + Number(3) + two(3) + Bytes(14, 'x'));
    // Offsets count from the start of the file: 12 bytes of header, 8 + 16 of format and 8 of data
    // header make 44. The extensible format reports encoding 3 from its extension, not 0xFFFE. A
    // format of two bytes leaves its fields zero, yet the samples are still found at 12 + 10 + 8 =
    // 30.
    const struct {
        const char* what;
        Bytes bytes;
        WavSamples samples;
    } cases[] = {
        {"16-bit PCM", Wave(Format() + Sound()), {1, 1, 48000, 16, false, 44, 480}},
        {"big-endian",
         Wave(Format(true) + Chunk("data", Bytes(8, 0), true), "RIFX"),
         {1, 1, 48000, 16, true, 44, 8}},
        {"extensible",
         Wave(Chunk("LIST", "INFO") + extensible + Sound()),
         {3, 2, 44100, 32, false, 12 + 12 + 48 + 8, 480}},
        {"a format too short", Wave(Chunk("fmt ", "ab") + Sound()), {0, 0, 0, 0, false, 30, 480}},
    };
    Scratch scratch;
    for (const auto& c : cases) {
        const auto read = ReadWavSamples(scratch.Write("sound.wav", c.bytes));
        // Must stop here on failure, because the result is dereferenced below.
        ASSERT_TRUE(read) << c.what;
        EXPECT_EQ(read->encoding, c.samples.encoding) << c.what;
        EXPECT_EQ(read->channels, c.samples.channels) << c.what;
        EXPECT_EQ(read->sampleRate, c.samples.sampleRate) << c.what;
        EXPECT_EQ(read->bitsPerSample, c.samples.bitsPerSample) << c.what;
        EXPECT_EQ(read->bigEndian, c.samples.bigEndian) << c.what;
        EXPECT_EQ(read->offset, c.samples.offset) << c.what;
        EXPECT_EQ(read->size, c.samples.size) << c.what;
    }
    EXPECT_FALSE(ReadWavSamples(scratch.Write("sound.wav", Wave(Format()))));
}

} // namespace
} // namespace tesmira
