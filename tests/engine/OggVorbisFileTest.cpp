// The Ogg Vorbis reader and the sound file reader that picks a format by its first bytes,
// on the game's own shipped sound and on broken copies of it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/WavFile.h"

namespace {

using Bytes = std::vector<unsigned char>;

const std::string kShippedDig = std::string(DRILLTRAIN_DATA_DIR) + "/sounds/Dig.ogg";

Bytes ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(OggVorbisFile, DecodesAShippedSoundIntoMonoPcm) {
    const Bytes bytes = ReadBytes(kShippedDig);
    ASSERT_GT(bytes.size(), 100u);
    std::string error;
    const auto clip = engine::ParseOggVorbis(bytes, "Dig", error);
    ASSERT_TRUE(clip.has_value()) << error;
    EXPECT_EQ(clip->name(), "Dig");
    EXPECT_EQ(clip->sampleRate(), 16000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_GT(clip->length(), 0.05);
    // A sound, not silence.
    int peak = 0;
    for (const std::int16_t s : clip->samples()) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(peak, 3000);
}

TEST(OggVorbisFile, BadStreamsGiveAReasonInsteadOfAClip) {
    const Bytes good = ReadBytes(kShippedDig);
    ASSERT_GT(good.size(), 100u);
    auto patched = [&good](std::size_t at, unsigned char value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "cut short"},
        {"only the page mark", Bytes{'O', 'g', 'g', 'S'}, ""},
        {"another codec", patched(29, 'x'), ""},  // "vorbis" of the first header
        {"a later page version", patched(4, 1), "Ogg pages are broken"},
        {"headers only", Bytes(good.begin(), good.begin() + 58), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(engine::ParseOggVorbis(c.bytes, "bad", error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(OggVorbisFile, EveryCutOrFlippedByteIsRefusedOrDecodedNeverACrash) {
    const Bytes good = ReadBytes(kShippedDig);
    std::string error;
    const auto whole = engine::ParseOggVorbis(good, "whole", error);
    ASSERT_TRUE(whole.has_value()) << error;
    for (std::size_t n = 0; n < good.size(); n += (n < 256 ? 1 : 13)) {
        SCOPED_TRACE(n);
        error.clear();
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        const auto clip = engine::ParseOggVorbis(cut, "cut", error);
        if (clip) {
            EXPECT_LE(clip->frameCount(), whole->frameCount());
        } else {
            EXPECT_FALSE(error.empty());
        }
        Bytes flipped = good;
        flipped[n] ^= 0x5a;
        error.clear();
        const auto changed = engine::ParseOggVorbis(flipped, "flipped", error);
        EXPECT_TRUE(changed.has_value() || !error.empty());
    }
}

TEST(SoundFile, PicksTheReaderByTheFirstBytesAndNamesTheClipAfterTheFile) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("drilltrain_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    std::string error;
    // Named against its format: the bytes decide, not the name.
    std::filesystem::copy_file(kShippedDig, dir / "looks-like.wav",
                               std::filesystem::copy_options::overwrite_existing);
    const engine::AudioClip beep("beep", 8000, 1, std::vector<std::int16_t>(40, 100));
    ASSERT_TRUE(engine::SaveWav(beep, (dir / "beep.ogg").string(), error)) << error;
    {
        std::ofstream junk(dir / "junk.ogg", std::ios::binary);
        junk << "ID3 not a sound we read";
    }

    const auto ogg = engine::LoadSound((dir / "looks-like.wav").string(), error);
    ASSERT_TRUE(ogg.has_value()) << error;
    EXPECT_EQ(ogg->name(), "looks-like");
    EXPECT_EQ(ogg->sampleRate(), 16000);
    const auto wav = engine::LoadSound((dir / "beep.ogg").string(), error);
    ASSERT_TRUE(wav.has_value()) << error;
    EXPECT_EQ(wav->samples(), beep.samples());

    EXPECT_FALSE(engine::LoadSound((dir / "junk.ogg").string(), error).has_value());
    EXPECT_NE(error.find("junk.ogg: neither an Ogg Vorbis nor a RIFF/WAVE file"), std::string::npos)
        << error;
    EXPECT_FALSE(engine::LoadSound((dir / "missing.ogg").string(), error).has_value());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
