/*
 * Takes packets and the final position out of an Ogg stream and checks the sizes stated in Vorbis
 * headers, without decoding sound. LeadingOggPackets joins page segments into packets, the form
 * the two Check functions take, while FindOggStreamEnd walks the pages on its own. Throughout, a
 * length is compared with the bytes or bits left before anything is read or passed over, and that
 * order keeps reads in bounds. The Check functions return an empty string when they find no
 * problem.
 */
#include "engine/audio/OggPackets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace engine {
namespace {

constexpr std::size_t kPageHeaderBytes = 27;  // up to and with the segment count
// Byte offsets from the start of a page, whose first four bytes are the "OggS" mark.
constexpr std::size_t kVersionAt = 4;
constexpr std::size_t kGranuleAt = 6;
constexpr std::size_t kSerialAt = 14;
constexpr std::size_t kSequenceAt = 18;
constexpr std::size_t kSegmentCountAt = 26;

// Lowest byte first: 01 02 00 00 reads as 513. It checks nothing, so the caller must know that
// four bytes are there.
std::uint32_t U32At(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) |
           (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

/// Vorbis's bit packing: values stored from the lowest bit of each byte up.
class BitReader {
public:
    // Only a reference is kept, so the packet must outlive the reader. The start must not lie past
    // its end, or the subtractions below would wrap.
    explicit BitReader(const OggPacket& packet, std::size_t startByte)
        : packet_(packet), bit_(startByte * 8) {}

    /// `count` bits (at most 32); false once the packet ends.
    bool Read(int count, std::uint32_t& value) {
        if (static_cast<std::size_t>(count) > packet_.size() * 8 - bit_) {
            return false;
        }
        value = 0;
        for (int i = 0; i < count; ++i, ++bit_) {
            const std::uint32_t bit = (packet_[bit_ / 8] >> (bit_ % 8)) & 1u;
            // The first bit read becomes the lowest: three bits from a byte of 00000110 give 6.
            value |= bit << i;
        }
        return true;
    }
    // Takes 64 bits so that a product of entries and value width arrives whole. A failed skip
    // leaves the position unchanged.
    bool Skip(std::uint64_t count) {
        if (count > packet_.size() * 8 - bit_) {
            return false;
        }
        bit_ += static_cast<std::size_t>(count);
        return true;
    }

private:
    const OggPacket& packet_;
    std::size_t bit_;
};

/// Bits needed to write `v`.
int BitsFor(std::uint32_t v) {
    // 0 takes no bits, 7 takes three and 8 takes four.
    int bits = 0;
    for (; v != 0; v >>= 1) {
        ++bits;
    }
    return bits;
}

/// The values of a lookup of type 1: the largest r with r^dimensions <= entries.
std::uint64_t Lookup1Values(std::uint32_t entries, std::uint32_t dimensions) {
    if (dimensions == 0) {
        return 0;
    }
    // From just under the root, counted up exactly.
    const double root = std::pow(static_cast<double>(entries), 1.0 / dimensions);
    // Starting one low makes up for rounding in pow. With 100 entries and 2 dimensions r starts at
    // 9; 10 squared still fits, 11 squared does not, so 10 is returned.
    auto r = static_cast<std::uint64_t>(std::max(0.0, std::floor(root) - 1.0));
    for (;;) {
        std::uint64_t power = 1;
        // Stops as soon as the power passes entries, which keeps the product far below 64 bits for
        // the sizes SkipCodebook lets through.
        for (std::uint32_t d = 0; d < dimensions && power <= entries; ++d) {
            power *= r + 1;
        }
        if (power > entries) {
            return r;
        }
        ++r;
    }
}

constexpr std::uint32_t kMostDimensions = 16;
constexpr std::uint64_t kMostCodebookValues = 1u << 22;

/// Walks one codebook, checking its sizes; false with `problem` set when they are unsafe
/// or the packet ends inside it.
bool SkipCodebook(BitReader& bits, std::string& problem) {
    std::uint32_t sync = 0;
    std::uint32_t dimensions = 0;
    std::uint32_t entries = 0;
    std::uint32_t ordered = 0;
    // The order of the tests is the order of the fields in the packet, and each read runs only if
    // those before it succeeded.
    if (!bits.Read(24, sync) || sync != 0x564342 || !bits.Read(16, dimensions) ||
        !bits.Read(24, entries) || !bits.Read(1, ordered)) {
        problem = "a Vorbis codebook is broken";
        return false;
    }
    // Widened before multiplying, since a 24-bit count times a 16-bit one can need 40 bits. At 16
    // dimensions the limit allows 262144 entries.
    if (dimensions > kMostDimensions ||
        static_cast<std::uint64_t>(entries) * dimensions > kMostCodebookValues) {
        problem = "a Vorbis codebook is too large (" + std::to_string(entries) + " entries of " +
                  std::to_string(dimensions) + " dimensions)";
        return false;
    }
    std::uint32_t v = 0;
    if (ordered != 0) {
        std::uint32_t entry = 0;
        if (!bits.Read(5, v)) {
            problem = "a Vorbis codebook is broken";
            return false;
        }
        while (entry < entries) {
            // Each number says how many entries share the next code length, in just enough bits
            // for the entries left: with 10 left it takes 4 bits, and after 7 of them the next
            // takes 2. A number above what is left is refused. Zero is accepted, but it still uses
            // up bits, so the loop ends with the packet at the latest.
            if (!bits.Read(BitsFor(entries - entry), v) || v > entries - entry) {
                problem = "a Vorbis codebook is broken";
                return false;
            }
            entry += v;
        }
    } else {
        std::uint32_t sparse = 0;
        if (!bits.Read(1, sparse)) {
            problem = "a Vorbis codebook is broken";
            return false;
        }
        for (std::uint32_t e = 0; e < entries; ++e) {
            // Stays 1 in a book that is not sparse, so each entry has a 5-bit length. In a sparse
            // one an unused entry takes one bit and a used one six.
            std::uint32_t present = 1;
            if ((sparse != 0 && !bits.Read(1, present)) || (present != 0 && !bits.Read(5, v))) {
                problem = "a Vorbis codebook is broken";
                return false;
            }
        }
    }
    std::uint32_t lookup = 0;
    if (!bits.Read(4, lookup) || lookup > 2) {
        problem = "a Vorbis codebook is broken";
        return false;
    }
    if (lookup == 0) {
        return true;
    }
    std::uint32_t valueBits = 0;
    // Passes over two 32-bit floats, the minimum and the step, then reads the value width and
    // skips the sequence flag.
    if (!bits.Skip(64) || !bits.Read(4, valueBits) || !bits.Skip(1)) {
        problem = "a Vorbis codebook is broken";
        return false;
    }
    // Type 1 stores one list of values shared by all dimensions; type 2 stores a value for each
    // dimension of each entry.
    const std::uint64_t values = lookup == 1 ? Lookup1Values(entries, dimensions)
                                             : static_cast<std::uint64_t>(entries) * dimensions;
    // The width is stored less one, so 0 to 15 means 1 to 16 bits. With the size limit above this
    // comes to at most 2^26 bits.
    if (!bits.Skip(values * (valueBits + 1))) {
        problem = "a Vorbis codebook is broken";
        return false;
    }
    return true;
}

bool IsPageStart(std::span<const unsigned char> bytes, std::size_t at) {
    // Needs `at` no greater than the size, or the subtraction wraps; both page walks see to that.
    // The length test comes first because the others read bytes.
    return bytes.size() - at >= kPageHeaderBytes && bytes[at] == 'O' && bytes[at + 1] == 'g' &&
           bytes[at + 2] == 'g' && bytes[at + 3] == 'S';
}

}  // namespace

// May return fewer packets than asked for: the walk ends at a damaged or cut page, or at one of
// another stream. A packet left unfinished is dropped.
std::vector<OggPacket> LeadingOggPackets(std::span<const unsigned char> bytes, std::size_t count) {
    std::vector<OggPacket> packets;
    // Lives outside the page loop, so a packet that runs on into the next page keeps growing.
    OggPacket building;
    std::size_t at = 0;
    const std::uint32_t serial = IsPageStart(bytes, 0) ? U32At(bytes, kSerialAt) : 0;
    while (packets.size() < count && IsPageStart(bytes, at) &&
           U32At(bytes, at + kSerialAt) == serial) {
        const std::size_t segments = bytes[at + kSegmentCountAt];
        const std::size_t table = at + kPageHeaderBytes;
        if (bytes.size() - table < segments) {
            break;
        }
        std::size_t body = table + segments;
        for (std::size_t s = 0; s < segments && packets.size() < count; ++s) {
            // A packet of 600 bytes is laced as 255, 255, 90. One of 510 needs 255, 255, 0, where
            // the zero adds no bytes but ends it.
            const std::size_t length = bytes[table + s];
            if (bytes.size() - body < length) {
                return packets;
            }
            building.insert(building.end(), bytes.begin() + static_cast<std::ptrdiff_t>(body),
                            bytes.begin() + static_cast<std::ptrdiff_t>(body + length));
            body += length;
            // A lacing value under 255 ends the packet.
            if (length < 255) {
                packets.push_back(std::move(building));
                // Puts the moved-from buffer back into a known empty state for the next packet.
                building.clear();
            }
        }
        std::size_t bodyBytes = 0;
        for (std::size_t s = 0; s < segments; ++s) {
            bodyBytes += bytes[table + s];
        }
        at = table + segments + bodyBytes;
        if (at > bytes.size()) {
            break;
        }
    }
    return packets;
}

// Demands pages of a single stream, numbered from 0 without a gap, that fill the bytes to the very
// end. Empty input passes with the default result. When a problem is set, granule may still hold
// the position of an earlier page.
OggStreamEnd FindOggStreamEnd(std::span<const unsigned char> bytes) {
    OggStreamEnd end;
    const std::uint32_t serial = IsPageStart(bytes, 0) ? U32At(bytes, kSerialAt) : 0;
    // A page whose packets all run on into the next has this in place of a position.
    constexpr std::uint64_t kNoPosition = ~std::uint64_t{0};
    std::size_t at = 0;
    for (std::uint32_t sequence = 0; at < bytes.size(); ++sequence) {
        if (!IsPageStart(bytes, at) || bytes[at + kVersionAt] != 0 ||
            U32At(bytes, at + kSerialAt) != serial) {
            end.problem = "the Ogg pages are broken";
            return end;
        }
        if (U32At(bytes, at + kSequenceAt) != sequence) {
            end.problem = "the Ogg pages are out of order";
            return end;
        }
        const std::size_t segments = bytes[at + kSegmentCountAt];
        const std::size_t table = at + kPageHeaderBytes;
        if (bytes.size() - table < segments) {
            end.problem = "the stream is cut short";
            return end;
        }
        std::size_t bodyBytes = 0;
        for (std::size_t s = 0; s < segments; ++s) {
            bodyBytes += bytes[table + s];
        }
        // The check above has shown that the segment table fits, so this subtraction cannot wrap.
        if (bytes.size() - table - segments < bodyBytes) {
            end.problem = "the stream is cut short";
            return end;
        }
        // The upper half is widened before the shift, as shifting a 32-bit value by 32 is
        // undefined.
        const std::uint64_t granule =
            U32At(bytes, at + kGranuleAt) |
            (static_cast<std::uint64_t>(U32At(bytes, at + kGranuleAt + 4)) << 32);
        // Pages without a position leave the last real one standing.
        if (granule != kNoPosition) {
            end.granule = granule;
        }
        at = table + segments + bodyBytes;
    }
    return end;
}

std::string CheckVorbisCodebooks(const OggPacket& packet) {
    constexpr std::string_view kMark = "\x05vorbis";
    if (packet.size() < kMark.size() ||
        std::string_view(reinterpret_cast<const char*>(packet.data()), kMark.size()) != kMark) {
        return "the third packet is not a Vorbis setup header";
    }
    // Codebooks follow the 7-byte mark, so reading begins at bit 56, after the 8-bit count.
    BitReader bits(packet, kMark.size());
    std::uint32_t count = 0;
    if (!bits.Read(8, count)) {
        return "the Vorbis setup header is cut short";
    }
    std::string problem;
    // The count is stored less one, hence `<=`: 0 means one codebook and 255 means 256.
    for (std::uint32_t i = 0; i <= count; ++i) {
        if (!SkipCodebook(bits, problem)) {
            return problem;
        }
    }
    return {};
}

std::string CheckVorbisComments(const OggPacket& packet) {
    constexpr std::string_view kMark = "\x03vorbis";
    if (packet.size() < kMark.size() ||
        std::string_view(reinterpret_cast<const char*>(packet.data()), kMark.size()) != kMark) {
        return "the second packet is not a Vorbis comment header";
    }
    std::size_t at = kMark.size();
    // The vendor's length and text, then the count of comments and each one's length and
    // text: every length must fit in what is left of the packet.
    auto skipText = [&packet, &at]() {
        if (packet.size() - at < 4) {
            return false;
        }
        const std::uint32_t length = U32At(packet, at);
        at += 4;
        // `at` never passes the end of the packet, so the subtraction cannot wrap, and a length is
        // tested before it is added.
        if (length > packet.size() - at) {
            return false;
        }
        at += length;
        return true;
    };
    if (!skipText() || packet.size() - at < 4) {
        return "the Vorbis comment header is broken";
    }
    const std::uint32_t comments = U32At(packet, at);
    at += 4;
    // Each comment takes at least the 4 bytes of its length, so 40 bytes left can hold no more
    // than 10. A larger count is refused before the loop starts.
    if (comments > (packet.size() - at) / 4) {
        return "the Vorbis comment header is broken";
    }
    for (std::uint32_t i = 0; i < comments; ++i) {
        if (!skipText()) {
            return "the Vorbis comment header is broken";
        }
    }
    return {};
}

}  // namespace engine
