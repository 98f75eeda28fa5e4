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
// A tune: a stream of many pages.
const std::string kShippedTune = std::string(DRILLTRAIN_DATA_DIR) + "/sounds/TheEndBgm.ogg";

// A file that cannot be opened gives an empty vector and no error, so a test that needs real data
// has to check what it got before it relies on it.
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
    // The cast picks the int overload of std::abs and gives std::max two arguments of one type. In
    // int even -32768 has a positive counterpart.
    for (const std::int16_t s : clip->samples()) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // About a tenth of the 16-bit full scale of 32767.
    EXPECT_GT(peak, 3000);
}

TEST(OggVorbisFile, BadStreamsGiveAReasonInsteadOfAClip) {
    const Bytes good = ReadBytes(kShippedDig);
    ASSERT_GT(good.size(), 100u);
    // Each call changes one byte of a fresh copy, so the cases cannot affect one another. The
    // checksum in the page header is left as it was.
    auto patched = [&good](std::size_t at, unsigned char value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // The offsets follow from the first page: 27 header bytes and one segment size put the first
    // Vorbis packet at byte 28. Its type byte is followed by "vorbis" at 29 to 34. The packet is
    // 30 bytes long, so the cut at 58 keeps exactly this page and with it only the first of the
    // three Vorbis headers. Byte 4 is the page version.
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
        // Fresh for each case, so a reason left by an earlier case cannot pass for this one's.
        std::string error;
        EXPECT_FALSE(engine::ParseOggVorbis(c.bytes, "bad", error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

/// Cuts the shipped clip after every `step`-th byte and flips each such byte in turn: `parse`
/// refuses each with a reason or reads no more than the whole, and never crashes.
template <typename Parse>
void ExpectEveryCutOrFlipRefusedOrShorter(Parse parse, std::size_t denseBytes, std::size_t step) {
    // Both the cuts and the flips start from this copy, and the frame count of the whole clip is
    // the upper limit for the cuts. If the whole clip did not parse, the comparisons would mean
    // nothing, hence the ASSERT.
    const Bytes good = ReadBytes(kShippedDig);
    std::string error;
    const auto whole = parse(good, "whole", error);
    ASSERT_TRUE(whole.has_value()) << error;
    // Steps by one while n is below `denseBytes`, then by `step`. With 256 and 13 that visits 0,
    // 1, ... 255, 256, 269, 282 and so on. At n = 0 the cut is empty.
    for (std::size_t n = 0; n < good.size(); n += (n < denseBytes ? 1 : step)) {
        SCOPED_TRACE(n);
        error.clear();
        // Keeps bytes 0 to n - 1, so byte n, the one flipped below, is the first one missing here.
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
        const auto clip = parse(cut, "cut", error);
        if (clip) {
            // A shortened stream may still decode to the part that is left, but it must not claim
            // more frames than the whole.
            EXPECT_LE(clip->frameCount(), whole->frameCount());
        } else {
            EXPECT_FALSE(error.empty());
        }
        Bytes flipped = good;
        // XOR with a value other than zero changes any byte, whatever it held: 'O' (0x4f) becomes
        // 0x15.
        flipped[n] ^= 0x5a;
        error.clear();
        const auto changed = parse(flipped, "flipped", error);
        // Either outcome will do, and the frame count is not compared: a flipped byte may alter
        // the length itself. What is ruled out is a refusal without a reason.
        EXPECT_TRUE(changed.has_value() || !error.empty());
    }
}

TEST(OggVorbisFile, EveryCutOrFlippedByteIsRefusedOrDecodedNeverACrash) {
    // Decoding is slow: every byte of the headers, then every 13th.
    ExpectEveryCutOrFlipRefusedOrShorter(
        [](const Bytes& bytes, std::string name, std::string& error) {
            return engine::ParseOggVorbis(bytes, std::move(name), error);
        },
        256, 13);
}

/// The offsets where each Ogg page of `bytes` begins.
std::vector<std::size_t> PageStarts(const Bytes& bytes) {
    std::vector<std::size_t> starts;
    // Follows the lengths stored in the pages and never looks for the "OggS" mark, so the starts
    // are right only for a well-formed stream. 27 is the fixed part of a page header; a shorter
    // rest ends the walk.
    for (std::size_t at = 0; at + 27 <= bytes.size();) {
        starts.push_back(at);
        // Byte 26 of a page counts its segments, and one size byte per segment follows the fixed
        // header. The sizes add up to the length of the body.
        const std::size_t segments = bytes[at + 26];
        std::size_t body = 0;
        // The second condition keeps the read inside the buffer when the size table itself is cut
        // off.
        for (std::size_t s = 0; s < segments && at + 27 + s < bytes.size(); ++s) {
            body += bytes[at + 27 + s];
        }
        // For a first page with one segment of 30 bytes this gives 27 + 1 + 30 = 58 as the start
        // of the second page.
        at += 27 + segments + body;
    }
    return starts;
}

TEST(OggVorbisLength, EveryShippedSoundsLengthAloneEqualsItsDecodedLength) {
    int sounds = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(DRILLTRAIN_DATA_DIR) + "/sounds")) {
        if (entry.path().extension() != ".ogg") {
            continue;
        }
        ++sounds;
        SCOPED_TRACE(entry.path().filename().string());
        std::string error;
        // The full decode is the reference: the length reader has to reach the same frame count
        // without decoding a sample.
        const auto decoded = engine::LoadSound(entry.path().string(), error);
        ASSERT_TRUE(decoded.has_value()) << error;
        const auto length = engine::LoadSoundLength(entry.path().string(), error);
        ASSERT_TRUE(length.has_value()) << error;
        EXPECT_EQ(length->name(), decoded->name());
        EXPECT_EQ(length->frameCount(), decoded->frameCount());
        EXPECT_EQ(length->sampleRate(), decoded->sampleRate());
        EXPECT_EQ(length->channels(), decoded->channels());
        // A clip loaded for its length carries name, rate, channels and frame count but no
        // samples, so code that needs PCM must use LoadSound instead.
        EXPECT_TRUE(length->samples().empty()) << "nothing is decoded";
        EXPECT_TRUE(length->silent());
    }
    // Without this check an empty or wrong folder would pass, since the loop would compare
    // nothing.
    EXPECT_GT(sounds, 1) << "the shipped sounds are Ogg Vorbis";
}

TEST(OggVorbisLength, AStreamCutAtAPageEndIsAsLongAsItDecodesTo) {
    const Bytes good = ReadBytes(kShippedTune);
    const std::vector<std::size_t> starts = PageStarts(good);
    ASSERT_GT(starts.size(), 10u);
    // Cut before the first sound page, after it, and at pages spread over the tune.
    for (std::size_t page = 2; page < starts.size(); page += page < 4 ? 1 : 7) {
        SCOPED_TRACE(page);
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(starts[page]));
        std::string error;
        const auto decoded = engine::ParseOggVorbis(cut, "cut", error);
        const auto length = engine::ParseOggVorbisLength(cut, "cut", error);
        // Both readers have to agree on refusal too: where one finds no sound in the cut, the
        // other must not report a length.
        ASSERT_EQ(length.has_value(), decoded.has_value()) << error;
        if (decoded) {
            EXPECT_EQ(length->frameCount(), decoded->frameCount());
        }
    }
}

TEST(OggVorbisLength, BrokenHeadersOrPagesGiveAReasonInsteadOfALength) {
    const Bytes good = ReadBytes(kShippedTune);
    const std::vector<std::size_t> starts = PageStarts(good);
    ASSERT_GT(starts.size(), 10u);
    // Damage in the last page shows that the length reader checks pages through to the end and
    // does not stop after the headers.
    const std::size_t last = starts.back();
    auto patched = [&good](std::size_t at, unsigned char value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // Bytes 6 to 13 of a page header hold the granule position, the running count of frames from
    // which a length can be taken. Zeroing it in every page leaves the pages in place but no page
    // that tells how far the sound has got.
    Bytes noGranule = good;
    for (const std::size_t at : starts) {
        std::fill(noGranule.begin() + static_cast<std::ptrdiff_t>(at + 6),
                  noGranule.begin() + static_cast<std::ptrdiff_t>(at + 14), 0);
    }
    // Offsets within a page header: 4 is the version, 14 the start of the stream's serial number,
    // 18 the start of the page number. Byte 39 of the file is the channel count: the packet starts
    // at 28 and has one type byte, "vorbis" and four version bytes before it. No checksum is
    // recomputed, so the reader must name these exact reasons although the checksum no longer fits
    // either.
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "cut short"},
        {"only the page mark", Bytes{'O', 'g', 'g', 'S'}, "cut short"},
        {"another codec", patched(29, 'x'), "Vorbis headers are broken"},
        {"a later page version", patched(4, 1), "Ogg pages are broken"},
        {"three channels", patched(39, 3), "unsupported channel count 3"},
        {"a last page of a later version", patched(last + 4, 1), "Ogg pages are broken"},
        {"a last page of another stream", patched(last + 14, good[last + 14] ^ 1),
         "Ogg pages are broken"},
        {"a page skipped in the count", patched(last + 18, good[last + 18] + 1), "out of order"},
        {"the last page cut short", Bytes(good.begin(), good.end() - 1), "cut short"},
        {"bytes after the last page",
         [&good] {
             // One stray byte is too short for a page header, yet it must be reported and not
             // ignored.
             Bytes b = good;
             b.push_back('x');
             return b;
         }(),
         "Ogg pages are broken"},
        {"no page gives a position", noGranule, "holds no sound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(engine::ParseOggVorbisLength(c.bytes, "bad", error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(OggVorbisLength, EveryCutOrFlippedByteIsRefusedOrGivesALengthNeverACrash) {
    // With 0 and 1 the dense range is empty and the step is one, so every byte of the file is
    // tried. That is affordable here because nothing is decoded.
    ExpectEveryCutOrFlipRefusedOrShorter(
        [](const Bytes& bytes, std::string name, std::string& error) {
            return engine::ParseOggVorbisLength(bytes, std::move(name), error);
        },
        0, 1);
}

TEST(SoundFile, PicksTheReaderByTheFirstBytesAndNamesTheClipAfterTheFile) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("drilltrain_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A folder left by an earlier run does no harm: this call accepts an existing one, and the
    // copy below overwrites.
    std::filesystem::create_directories(dir);
    std::string error;
    // Named against its format: the bytes decide, not the name.
    std::filesystem::copy_file(kShippedDig, dir / "looks-like.wav",
                               std::filesystem::copy_options::overwrite_existing);
    // 40 mono frames at 8000 Hz, that is 5 ms, all of one value other than zero.
    const engine::AudioClip beep("beep", 8000, 1, std::vector<std::int16_t>(40, 100));
    ASSERT_TRUE(engine::SaveWav(beep, (dir / "beep.ogg").string(), error)) << error;
    {
        // The enclosing block closes the stream, so the bytes are on disk before LoadSound opens
        // the file.
        std::ofstream junk(dir / "junk.ogg", std::ios::binary);
        junk << "ID3 not a sound we read";
    }

    const auto ogg = engine::LoadSound((dir / "looks-like.wav").string(), error);
    ASSERT_TRUE(ogg.has_value()) << error;
    // The clip takes the file name without folder and extension.
    EXPECT_EQ(ogg->name(), "looks-like");
    EXPECT_EQ(ogg->sampleRate(), 16000);
    const auto wav = engine::LoadSound((dir / "beep.ogg").string(), error);
    ASSERT_TRUE(wav.has_value()) << error;
    // 16-bit samples come back from the WAV file unchanged, so an exact comparison is right.
    EXPECT_EQ(wav->samples(), beep.samples());

    EXPECT_FALSE(engine::LoadSound((dir / "junk.ogg").string(), error).has_value());
    // The message has to name the file as well as the reason, so that a log line alone shows which
    // sound is at fault.
    EXPECT_NE(error.find("junk.ogg: neither an Ogg Vorbis nor a RIFF/WAVE file"), std::string::npos)
        << error;
    EXPECT_FALSE(engine::LoadSound((dir / "missing.ogg").string(), error).has_value());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;

    // The lengths alone pick their reader the same way.
    const auto oggLength = engine::LoadSoundLength((dir / "looks-like.wav").string(), error);
    ASSERT_TRUE(oggLength.has_value()) << error;
    EXPECT_EQ(oggLength->name(), "looks-like");
    // `ogg` was decoded in full above, so the two readers are compared on the same bytes.
    EXPECT_EQ(oggLength->frameCount(), ogg->frameCount());
    const auto wavLength = engine::LoadSoundLength((dir / "beep.ogg").string(), error);
    ASSERT_TRUE(wavLength.has_value()) << error;
    EXPECT_EQ(wavLength->frameCount(), beep.frameCount());
    EXPECT_FALSE(engine::LoadSoundLength((dir / "junk.ogg").string(), error).has_value());
    EXPECT_NE(error.find("junk.ogg: neither an Ogg Vorbis nor a RIFF/WAVE file"), std::string::npos)
        << error;
    EXPECT_FALSE(engine::LoadSoundLength((dir / "missing.ogg").string(), error).has_value());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
