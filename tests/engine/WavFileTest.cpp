/*
 * Checks saving and loading of 16-bit PCM WAV files, through files on disk and through ParseWav on
 * bytes in memory. WavBytes builds a good file, and tests then cut, patch or extend it at known
 * offsets. BadFiles pairs broken variants with the expected reason and serves both the full parser
 * and LoadWavLength, which must agree on what they refuse.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace {

using engine::AudioClip;
using Bytes = std::vector<unsigned char>;

class WavFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of one run do not share files.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("drilltrain_wav_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    std::filesystem::path dir_;
};

/// A valid 16-bit PCM file as bytes.
Bytes WavBytes(int channels, int rate, const std::vector<std::int16_t>& samples) {
    Bytes b;
    // WAV numbers are little-endian, low byte first: 22050 is 0x5622 and is written as 22 56.
    auto u16 = [&b](unsigned v) {
        b.push_back(static_cast<unsigned char>(v & 0xFF));
        b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
    };
    auto u32 = [&](unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    // Copies exactly four characters, which is why "fmt " needs its trailing space.
    auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
    const auto dataBytes = static_cast<unsigned>(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own eight-byte header: 4 for "WAVE", 24 for the format chunk
    // and 8 for the data header make 36. Three mono samples give 42 in a file of 50 bytes.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(static_cast<unsigned>(channels));
    u32(static_cast<unsigned>(rate));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    u32(static_cast<unsigned>(rate * channels * 2));
    u16(static_cast<unsigned>(channels * 2));
    u16(16);
    tag("data");
    u32(dataBytes);
    for (std::int16_t s : samples) {
        // The cast keeps the two's complement bits, so -1 is written as FF FF.
        u16(static_cast<std::uint16_t>(s));
    }
    return b;
}

TEST_F(WavFileTest, RoundTripKeepsEverySample) {
    // The samples include both ends of the 16-bit range, where a conversion would clip or wrap,
    // and a clip with none at all. Each case overwrites the same file.
    const struct {
        int channels;
        int rate;
        std::vector<std::int16_t> samples;
    } cases[] = {{1, 22050, {0, 1, -1, 32767, -32768, 1234}},
                 {2, 44100, {100, -100, 200, -200, 32767, -32768}},
                 {1, 8000, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channels);
        const AudioClip clip("tone", c.rate, c.channels, c.samples);
        std::string error;
        const std::string path = PathOf("tone.wav");
        ASSERT_TRUE(engine::SaveWav(clip, path, error)) << error;
        const auto loaded = engine::LoadWav(path, error);
        ASSERT_TRUE(loaded.has_value()) << error;
        EXPECT_EQ(loaded->name(), "tone");
        EXPECT_EQ(loaded->channels(), c.channels);
        EXPECT_EQ(loaded->sampleRate(), c.rate);
        EXPECT_EQ(loaded->samples(), c.samples);
    }
}

TEST_F(WavFileTest, ReadsFilesWithExtraChunks) {
    Bytes b = WavBytes(1, 100, {5, 6, 7});
    // An odd-sized "LIST" chunk (padded to even) between "fmt " and "data".
    const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where "data" starts: 12 bytes of RIFF header plus 24 of format chunk. The chunk
    // states a size of 3 but takes up 4 bytes, so a reader that skips only 3 would land on the
    // padding and misread the "data" tag.
    b.insert(b.begin() + 36, list.begin(), list.end());
    std::string error;
    const auto clip = engine::ParseWav(b, "x", error);
    ASSERT_TRUE(clip.has_value()) << error;
    EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{5, 6, 7}));
}

struct BadFile {
    const char* what;
    Bytes bytes;
    const char* reason;
};

std::vector<BadFile> BadFiles() {
    const Bytes good = WavBytes(2, 100, {1, 2, 3, 4});
    auto patched = [&good](std::size_t at, unsigned char value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // Patched offsets: 20 is the sample format, 22 the channel count, 24 to 27 the rate and 34 the
    // bits per sample. Cutting at 12 leaves just the RIFF header, at 28 ends inside the format
    // chunk and at 36 right after it. Dropping 3 bytes leaves 5 of the 8 that the data chunk
    // promises.
    return {
        {"empty", {}, "not a RIFF/WAVE file"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'},
         "not a RIFF/WAVE file"},
        {"header only", Bytes(good.begin(), good.begin() + 12), "no format chunk"},
        {"8-bit", patched(34, 8), "8-bit"},
        {"float", patched(20, 3), "sample format 3"},
        {"three channels", patched(22, 3), "channel count 3"},
        {"data cut short", Bytes(good.begin(), good.end() - 3), "cut short"},
        {"format cut short", Bytes(good.begin(), good.begin() + 28), "cut short"},
        {"no data", Bytes(good.begin(), good.begin() + 36), "no data chunk"},
        {"zero rate",
         [&good] {
             Bytes b = good;
             b[24] = b[25] = b[26] = b[27] = 0;
             return b;
         }(),
         "sample rate"},
    };
}

TEST_F(WavFileTest, BadFilesGiveAReasonInsteadOfAClip) {
    for (const auto& c : BadFiles()) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(engine::ParseWav(c.bytes, "bad", error).has_value());
        // The reason only has to appear somewhere in the message, so the wording around it may
        // change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(WavFileTest, EveryCutOfAGoodFileIsRefusedOrShorterNeverACrash) {
    const Bytes good = WavBytes(1, 100, {1, 2, 3, 4, 5, 6});
    // The file has 44 + 12 = 56 bytes, and each length from 0 to 55 must be refused. At 54, for
    // instance, the header is whole but 2 of the 12 data bytes are absent.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string error;
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(engine::ParseWav(cut, "cut", error).has_value()) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
}

TEST_F(WavFileTest, MissingAndUnwritablePathsAreReported) {
    std::string error;
    EXPECT_FALSE(engine::LoadWav(PathOf("missing.wav"), error).has_value());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;

    {
        // The inner scope closes the stream, so the bytes are written out before LoadWav reads
        // them.
        std::ofstream junk(PathOf("junk.wav"), std::ios::binary);
        // The first 12 bytes pass as a RIFF/WAVE header; the failure comes from the four after
        // them, too few for a chunk header.
        junk << "RIFF....WAVEjunk";
    }
    EXPECT_FALSE(engine::LoadWav(PathOf("junk.wav"), error).has_value());
    EXPECT_NE(error.find("junk.wav"), std::string::npos) << error;

    const AudioClip clip("x", 100, 1, {1});
    // SaveWav is expected to fail here, not to create the absent directories.
    EXPECT_FALSE(engine::SaveWav(clip, PathOf("no/such/dir/x.wav"), error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

// Truncates, so a short file written over a longer one keeps none of its tail. The stream closes
// on return, and the file can be read at once.
void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST_F(WavFileTest, TheLengthAloneMatchesTheWholeFileAndHoldsNoSamples) {
    Bytes withList = WavBytes(1, 100, {5, 6, 7});
    const Bytes list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    withList.insert(withList.begin() + 36, list.begin(), list.end());
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {{"mono", WavBytes(1, 22050, std::vector<std::int16_t>(1001, 7))},
                 {"stereo", WavBytes(2, 44100, {100, -100, 200, -200, 1, 2})},
                 {"extra chunk", withList},
                 {"no samples", WavBytes(1, 8000, {})}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("sound.wav");
        WriteBytes(path, c.bytes);
        std::string error;
        const auto whole = engine::LoadWav(path, error);
        ASSERT_TRUE(whole.has_value()) << error;
        const auto length = engine::LoadWavLength(path, error);
        ASSERT_TRUE(length.has_value()) << error;
        // WavBytes stores no name, so this one comes from the file name without its extension.
        EXPECT_EQ(length->name(), "sound");
        EXPECT_EQ(length->sampleRate(), whole->sampleRate());
        EXPECT_EQ(length->channels(), whole->channels());
        // Frames count samples per channel: six stereo samples are three frames. The count must
        // hold although the clip carries no samples.
        EXPECT_EQ(length->frameCount(), whole->frameCount());
        EXPECT_DOUBLE_EQ(length->length(), whole->length());
        EXPECT_TRUE(length->samples().empty());
        EXPECT_EQ(length->SampleAt(0, 0), 0.0f) << "a silent clip plays silence";
    }
}

TEST_F(WavFileTest, TheLengthAloneRefusesWhatTheWholeFileRefuses) {
    // Reading only the length must still compare the stated data size with the bytes present, or
    // "data cut short" would pass.
    for (const auto& c : BadFiles()) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("bad.wav");
        WriteBytes(path, c.bytes);
        std::string error;
        EXPECT_FALSE(engine::LoadWavLength(path, error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(error.find("bad.wav"), std::string::npos) << error;
    }
    const Bytes good = WavBytes(1, 100, {1, 2, 3, 4, 5, 6});
    for (std::size_t n = 0; n < good.size(); ++n) {
        WriteBytes(PathOf("cut.wav"),
                   Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)));
        std::string error;
        EXPECT_FALSE(engine::LoadWavLength(PathOf("cut.wav"), error).has_value()) << n;
    }
    std::string error;
    EXPECT_FALSE(engine::LoadWavLength(PathOf("missing.wav"), error).has_value());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
