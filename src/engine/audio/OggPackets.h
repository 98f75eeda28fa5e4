#pragma once
// The first packets of an Ogg stream, put together from its pages, and checks of the
// Vorbis headers among them: the decoder trusts the lengths in the comment header and the
// sizes of the codebooks in the setup header.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

using OggPacket = std::vector<unsigned char>;

/// Up to `count` whole packets from the start of the first stream in `bytes` (fewer when
/// the bytes end first). Stops at the first page that is cut short or of another stream.
std::vector<OggPacket> LeadingOggPackets(std::span<const unsigned char> bytes, std::size_t count);

/// How the first stream in `bytes` ends, read from its pages' headers alone.
struct OggStreamEnd {
    /// The last granule position given: in a Vorbis stream, the frames it decodes to.
    std::uint64_t granule = 0;
    /// Empty when every page is whole, of the one stream and in order, up to the last
    /// byte; otherwise what is wrong.
    std::string problem;
};
OggStreamEnd FindOggStreamEnd(std::span<const unsigned char> bytes);

/// Empty when `packet` is a Vorbis comment header whose every length fits inside it;
/// otherwise what is wrong.
std::string CheckVorbisComments(const OggPacket& packet);

/// Empty when the codebooks that open the Vorbis setup header `packet` are of sizes the
/// decoder handles safely (at most 16 dimensions, a few million values); otherwise what is
/// wrong. What follows the codebooks is left to the decoder.
std::string CheckVorbisCodebooks(const OggPacket& packet);

}  // namespace engine
