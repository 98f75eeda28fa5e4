/*
 * Turns an Ogg Vorbis stream held in memory into a 16-bit clip, or works out its length without
 * decoding it. Both entry points start with CheckedHeaders and then apply CheckFormat, so they
 * share the same header, channel and rate rules. The decoding path next opens stb_vorbis on a
 * fixed arena and lets DecodeAll pull chunks until the stream ends, fails or grows too long. The
 * length path reads the identification header by hand and takes the frame count from the last
 * granule position. A failure at any step ends the work with text in `error` and no clip.
 */
#include "engine/audio/OggVorbisFile.h"

#include "engine/audio/OggPackets.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

// Lets unique_ptr close the decoder on every return path; a decoder that failed to open is null,
// and unique_ptr then calls nothing.
struct DecoderCloser {
    void operator()(stb_vorbis* decoder) const { stb_vorbis_close(decoder); }
};
using Decoder = std::unique_ptr<stb_vorbis, DecoderCloser>;

// Frames asked for in one pull; a stereo stream needs a buffer of 4096 * 2 = 8192 floats.
constexpr int kChunkFrames = 4096;
/// All the decoder's memory comes from here, so that a broken stream can neither leak nor
/// ask for more: far more than any real stream's setup and frame (a few hundred KiB).
constexpr int kArenaBytes = 2 * 1024 * 1024;

// Several decoder codes share one text where the difference would not help a reader; a code
// without a case keeps its number in the message.
std::string Reason(int code) {
    switch (code) {
        case VORBIS_unexpected_eof:
            return "the stream is cut short";
        case VORBIS_outofmem:
            return "not enough memory to decode the stream";
        case VORBIS_missing_capture_pattern:
        case VORBIS_invalid_first_page:
        case VORBIS_ogg_skeleton_not_supported:
            return "not an Ogg Vorbis stream";
        case VORBIS_invalid_stream_structure_version:
        case VORBIS_incorrect_stream_serial_number:
        case VORBIS_continued_packet_flag_invalid:
        case VORBIS_cant_find_last_page:
        case VORBIS_seek_failed:
            return "the Ogg pages are broken";
        case VORBIS_invalid_setup:
        case VORBIS_invalid_stream:
            return "the Vorbis headers are broken";
        case VORBIS_bad_packet_type:
            return "a Vorbis packet is broken";
        case VORBIS_too_many_channels:
            return "the stream has too many channels";
        case VORBIS_feature_not_supported:
            return "the stream uses an old Vorbis feature (floor 0) that is not read";
        default:
            return "the stream cannot be decoded (error " + std::to_string(code) + ")";
    }
}

/// A decoded sample as 16 bits, rounded and clamped; a broken stream's NaN is silence.
std::int16_t ToSample(float value) {
    // The test is negated so that NaN, which fails every comparison, enters the branch too.
    // Infinities and values beyond full scale become 1 or -1 with their sign kept.
    if (!(std::abs(value) <= 1.0f)) {
        value = std::isnan(value) ? 0.0f : std::copysign(1.0f, value);
    }
    // 0.5 becomes 16384 and -1.0 becomes -32768, but 1.0 becomes 32768, one more than 16 bits
    // hold, so the clamp brings it to 32767.
    const float scaled = std::round(value * 32768.0f);
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

/// Pulls every frame out of an open decoder, refusing streams that grow past the limit.
bool DecodeAll(stb_vorbis* decoder, int channels, std::vector<std::int16_t>& samples,
               std::string& error) {
    // Floats, converted here: the decoder's own fast conversion overflows on a broken
    // stream's huge values.
    std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_float_interleaved(decoder, channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        // No frames means either the end or a failure; the error code read after the loop tells
        // them apart.
        if (frames <= 0) {
            break;
        }
        // The decoder counts frames per channel, so 1000 stereo frames fill 2000 floats of the
        // chunk.
        const auto count = static_cast<std::size_t>(frames * channels);
        // Tested before appending, so `samples` never grows past the limit, not even by one chunk.
        if (samples.size() + count > kMostDecodedSamples) {
            error = "the stream decodes to more than " + std::to_string(kMostDecodedSamples) +
                    " samples";
            return false;
        }
        std::transform(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count),
                       std::back_inserter(samples), &ToSample);
    }
    // Reading the code also clears it in the decoder, so it is fetched once and kept. Samples
    // decoded before a failure are not used: the caller drops them.
    const int code = stb_vorbis_get_error(decoder);
    if (code != VORBIS__no_error) {
        error = Reason(code) + " after " +
                std::to_string(samples.size() / static_cast<std::size_t>(channels)) + " frames";
        return false;
    }
    return true;
}

/// The stream's three header packets, their lengths and sizes checked; empty with `error`
/// set when they are missing or unsafe.
std::vector<OggPacket> CheckedHeaders(std::span<const unsigned char> bytes, std::string& error) {
    // The decoder takes its length as an int; this test is what makes the cast in ParseOggVorbis
    // lossless.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the stream is too large";
        return {};
    }
    std::vector<OggPacket> headers = LeadingOggPackets(bytes, 3);
    if (headers.size() < 3) {
        // Under four bytes there is no full page mark to compare, so the input counts as cut
        // short; the size test must come first to keep the comparison within the bytes.
        const bool oggPages =
            bytes.size() < 4 || std::equal(bytes.begin(), bytes.begin() + 4, "OggS");
        error = oggPages ? "the stream is cut short" : "not an Ogg Vorbis stream";
        return {};
    }
    // Both checks run before the loop starts, and the comment header's problem is reported first.
    // The identification header, headers[0], is not examined here: ParseOggVorbisLength does that
    // itself, and ParseOggVorbis leaves it to the decoder.
    for (const std::string& problem :
         {CheckVorbisComments(headers[1]), CheckVorbisCodebooks(headers[2])}) {
        if (!problem.empty()) {
            error = problem;
            return {};
        }
    }
    return headers;
}

// Passing this also means the channel count is a nonzero divisor and the rate fits an int, which
// both callers rely on.
bool CheckFormat(int channels, std::uint32_t sampleRate, std::string& error) {
    if (channels != 1 && channels != 2) {
        error = "unsupported channel count " + std::to_string(channels) +
                " (only mono and stereo are read)";
        return false;
    }
    if (sampleRate == 0 || sampleRate > 1'000'000) {
        error = "implausible sample rate " + std::to_string(sampleRate);
        return false;
    }
    return true;
}

// Little-endian, and without a bounds check: the caller makes sure that at + 4 bytes exist. Bytes
// 44 AC 00 00 give 0xAC44, or 44100.
std::uint32_t U32At(const OggPacket& packet, std::size_t at) {
    return static_cast<std::uint32_t>(packet[at]) |
           (static_cast<std::uint32_t>(packet[at + 1]) << 8) |
           (static_cast<std::uint32_t>(packet[at + 2]) << 16) |
           (static_cast<std::uint32_t>(packet[at + 3]) << 24);
}

}  // namespace

std::optional<AudioClip> ParseOggVorbis(std::span<const unsigned char> bytes, std::string name,
                                        std::string& error) {
    // The decoder trusts the comment header's lengths and the codebooks' sizes; they are
    // checked here first.
    if (CheckedHeaders(bytes, error).empty()) {
        return std::nullopt;
    }
    // Declared before the decoder so that it is destroyed after it; closing the decoder still
    // touches this memory.
    std::vector<char> arena(kArenaBytes);
    const stb_vorbis_alloc allocator{arena.data(), kArenaBytes};
    int code = 0;
    const Decoder decoder(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, &allocator));
    if (!decoder) {
        error = Reason(code);
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    if (!CheckFormat(info.channels, info.sample_rate, error)) {
        return std::nullopt;
    }
    std::vector<std::int16_t> samples;
    if (!DecodeAll(decoder.get(), info.channels, samples, error)) {
        return std::nullopt;
    }
    // A well-formed stream may still decode to no frames; it is refused rather than returned as an
    // empty clip.
    if (samples.empty()) {
        error = "the stream holds no sound";
        return std::nullopt;
    }
    return AudioClip(std::move(name), static_cast<int>(info.sample_rate), info.channels,
                     std::move(samples));
}

std::optional<AudioClip> ParseOggVorbisLength(std::span<const unsigned char> bytes,
                                              std::string name, std::string& error) {
    const std::vector<OggPacket> headers = CheckedHeaders(bytes, error);
    if (headers.empty()) {
        return std::nullopt;
    }
    // The identification header: "\x01vorbis", the version (0), the channels, the rate.
    const OggPacket& id = headers[0];
    constexpr std::size_t kIdBytes = 30;
    // The size test comes first, as the reads here and below reach byte 15: type at 0, name at 1
    // to 6, version at 7, channels at 11, rate at 12.
    if (id.size() < kIdBytes || id[0] != 1 ||
        !std::equal(id.begin() + 1, id.begin() + 7, "vorbis") || U32At(id, 7) != 0) {
        error = "the Vorbis headers are broken";
        return std::nullopt;
    }
    const int channels = id[11];
    if (!CheckFormat(channels, U32At(id, 12), error)) {
        return std::nullopt;
    }
    const OggStreamEnd end = FindOggStreamEnd(bytes);
    if (!end.problem.empty()) {
        error = end.problem;
        return std::nullopt;
    }
    // Dividing the limit avoids multiplying a huge granule, which could overflow. For stereo the
    // limit is 33554432 / 2 = 16777216 frames.
    if (end.granule > kMostDecodedSamples / static_cast<std::size_t>(channels)) {
        error =
            "the stream decodes to more than " + std::to_string(kMostDecodedSamples) + " samples";
        return std::nullopt;
    }
    if (end.granule == 0) {
        error = "the stream holds no sound";
        return std::nullopt;
    }
    return AudioClip::Silent(std::move(name), static_cast<int>(U32At(id, 12)), channels,
                             static_cast<std::size_t>(end.granule));
}

}  // namespace engine
