/*
 * Reads and writes RIFF/WAVE files of 16-bit PCM, mono or stereo. FindDataChunk walks the chunks
 * for both readers and gets its bytes through a callback: ParseWav serves it from memory,
 * LoadWavLength from an open file, so that the samples stay unread. ReadFormat must accept a
 * format chunk before the data chunk is looked at, and the resulting DataChunk tells the caller
 * where the samples lie. LoadClipFile reads a whole file for whichever parser it is given. SaveWav
 * builds the complete file in memory before it opens the target.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
// Marks a format chunk whose real tag stands further on, in its sub-format field.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The sum of the fields ReadFormat takes in order: 2 + 2 + 4 + 4 + 2 + 2 bytes.
constexpr std::size_t kFmtMinSize = 16;
constexpr std::size_t kFmtExtensibleSize = 40;

/// Little-endian reads over a byte range that never step past its end.
class ByteReader {
public:
    // Keeps a view, not a copy, so the bytes must outlive the reader and stay unchanged while it
    // is used.
    explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    // Cannot wrap below zero: each read or skip checks this count before moving, so pos_ never
    // passes the size.
    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool Skip(std::size_t n) {
        if (n > remaining()) {
            return false;
        }
        pos_ += n;
        return true;
    }
    // `out` points into the underlying bytes. When those sit in a reused buffer, the tag must be
    // compared before the next read replaces them.
    bool Tag(std::string_view& out) {
        if (remaining() < 4) {
            return false;
        }
        out = {reinterpret_cast<const char*>(bytes_.data() + pos_), 4};
        pos_ += 4;
        return true;
    }
    bool U16(std::uint16_t& out) {
        if (remaining() < 2) {
            return false;
        }
        out = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return true;
    }
    bool U32(std::uint32_t& out) {
        if (remaining() < 4) {
            return false;
        }
        // Each byte is widened before its shift; a top byte of 0x80 or more shifted by 24 would
        // not fit a signed int.
        out = static_cast<std::uint32_t>(bytes_[pos_]) |
              (static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8) |
              (static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16) |
              (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
        pos_ += 4;
        return true;
    }
    std::span<const unsigned char> Bytes(std::size_t n) const { return bytes_.subspan(pos_, n); }

private:
    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
};

// Fields of the format chunk; they hold to the limits below only after ReadFormat has returned
// true, as a refused chunk may leave them partly filled.
struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    // Bytes in one frame, that is, one sample for each channel: 2 for mono, 4 for stereo.
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

// `size` is the chunk's declared size, while `chunk` may hold only its first 40 bytes. The reader
// is taken by value, so the caller's copy does not move.
bool ReadFormat(ByteReader chunk, std::size_t size, Format& f, std::string& error) {
    // Read only to step over it; its value is not compared with the other fields.
    std::uint32_t byteRate = 0;
    if (size < kFmtMinSize || !chunk.U16(f.tag) || !chunk.U16(f.channels) ||
        !chunk.U32(f.sampleRate) || !chunk.U32(byteRate) || !chunk.U16(f.blockAlign) ||
        !chunk.U16(f.bitsPerSample)) {
        error = "the format chunk is too short";
        return false;
    }
    // An extensible chunk shorter than 40 bytes keeps its own tag and is refused below as an
    // unsupported format.
    if (f.tag == kFormatExtensible && size >= kFmtExtensibleSize) {
        // cbSize, valid bits, channel mask, then the sub-format whose first two bytes
        // carry the format tag.
        std::uint16_t subTag = 0;
        // The reader stands at byte 16, and skipping 8 brings it to byte 24, where the sub-format
        // starts.
        if (chunk.Skip(2 + 2 + 4) && chunk.U16(subTag)) {
            f.tag = subTag;
        }
    }
    if (f.tag != kFormatPcm) {
        error = "unsupported sample format " + std::to_string(f.tag) + " (only PCM is read)";
        return false;
    }
    if (f.bitsPerSample != 16) {
        error =
            "unsupported " + std::to_string(f.bitsPerSample) + "-bit samples (only 16-bit is read)";
        return false;
    }
    if (f.channels != 1 && f.channels != 2) {
        error = "unsupported channel count " + std::to_string(f.channels) +
                " (only mono and stereo are read)";
        return false;
    }
    if (f.sampleRate == 0 || f.sampleRate > 1'000'000) {
        error = "implausible sample rate " + std::to_string(f.sampleRate);
        return false;
    }
    // The channel count is already known to be 1 or 2, so an accepted alignment is 2 or 4.
    // FindDataChunk and LoadWavLength divide by it and need it to be nonzero.
    if (f.blockAlign != f.channels * 2) {
        error = "block alignment " + std::to_string(f.blockAlign) + " does not match " +
                std::to_string(f.channels) + " channels of 16 bits";
        return false;
    }
    return true;
}

/// Where the samples are: the format and the data chunk's place in the file.
struct DataChunk {
    Format format;
    // Counted in bytes from the start of the file to the first sample; offset + size lies within
    // the total given to FindDataChunk.
    std::size_t offset = 0;
    std::size_t size = 0;
};

/// Gives up to `count` bytes from `offset` (fewer at the end of the file).
using ReadBytes =
    std::function<std::span<const unsigned char>(std::size_t offset, std::size_t count)>;

/// Walks the chunks of a file of `totalBytes` up to its data chunk, reading only the
/// headers and the format chunk.
std::optional<DataChunk> FindDataChunk(std::size_t totalBytes, const ReadBytes& read,
                                       std::string& error) {
    constexpr std::size_t kRiffHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    ByteReader head(read(0, kRiffHeader));
    std::string_view riff;
    std::string_view wave;
    std::uint32_t riffSize = 0;
    // The RIFF size is read only to reach the WAVE tag; the walk is bounded by `totalBytes`
    // instead.
    if (!head.Tag(riff) || riff != "RIFF" || !head.U32(riffSize) || !head.Tag(wave) ||
        wave != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::size_t position = kRiffHeader;
    // `position` starts at 12 and moves only by amounts found to fit, so the subtraction does not
    // wrap. Fewer than 8 bytes left cannot hold another chunk header and end the walk.
    while (totalBytes - position >= kChunkHeader) {
        ByteReader header(read(position, kChunkHeader));
        std::string_view tag;
        std::uint32_t size32 = 0;
        header.Tag(tag);
        header.U32(size32);
        // Every pass moves at least these 8 bytes, so chunks of size zero cannot stall the loop.
        position += kChunkHeader;
        const std::size_t size = size32;
        const std::size_t remaining = totalBytes - position;
        if (tag == "fmt ") {
            if (size > remaining) {
                error = "the format chunk is cut short";
                return std::nullopt;
            }
            // Only the first fields matter; an extensible format's tag ends within 40 bytes.
            const std::size_t wanted = std::min(size, kFmtExtensibleSize);
            // Starts from cleared fields, so if a second format chunk precedes the data, it
            // replaces the first completely.
            format.emplace();
            // The full declared size goes along with the shortened bytes, because ReadFormat
            // judges by it whether the chunk is long enough.
            if (!ReadFormat(ByteReader(read(position, wanted)), size, *format, error)) {
                return std::nullopt;
            }
        } else if (tag == "data") {
            // The frame size used below comes from the format, so data that arrives first cannot
            // be checked.
            if (!format) {
                error = "the data chunk comes before the format chunk";
                return std::nullopt;
            }
            if (size > remaining) {
                error = "the data chunk is cut short (" + std::to_string(remaining) + " of " +
                        std::to_string(size) + " bytes)";
                return std::nullopt;
            }
            // Ten bytes of stereo leave 10 % 4 = 2 over and are refused. A size of zero passes and
            // gives a clip without samples.
            if (size % format->blockAlign != 0) {
                error = "the data chunk holds a partial frame";
                return std::nullopt;
            }
            return DataChunk{*format, position, size};
        }
        // Chunks are padded to an even length.
        const std::size_t skip = size + (size & 1u);
        // A chunk of 5 bytes takes up 6. One that reaches past the end stops the walk, and the
        // message below then names the chunk still missing.
        if (skip > remaining) {
            break;
        }
        position += skip;
    }
    error = format ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

// Lowest byte first, whatever the machine's own order: 44100, or 0xAC44, is written as 44 AC 00
// 00.
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<unsigned char>((v >> shift) & 0xFF));
    }
}

void PutTag(std::vector<unsigned char>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

}  // namespace

std::optional<AudioClip> ParseWav(std::span<const unsigned char> bytes, std::string name,
                                  std::string& error) {
    const std::optional<DataChunk> data = FindDataChunk(
        bytes.size(),
        [bytes](std::size_t offset, std::size_t count) {
            // Cuts the count to what is left, so a short file yields a short span and the reader's
            // own checks fail. The offset must not pass the end, which FindDataChunk's walk
            // ensures.
            return bytes.subspan(offset, std::min(count, bytes.size() - offset));
        },
        error);
    if (!data) {
        return std::nullopt;
    }
    const std::span<const unsigned char> raw = bytes.subspan(data->offset, data->size);
    // The data size is a multiple of 2 or 4 by now, so halving it drops no byte.
    std::vector<std::int16_t> samples(data->size / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The bytes are joined as an unsigned value and then turned signed: FF FF is 65535, which
        // becomes -1.
        const auto sample = static_cast<std::uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
        samples[i] = static_cast<std::int16_t>(sample);
    }
    return AudioClip(std::move(name), static_cast<int>(data->format.sampleRate),
                     data->format.channels, std::move(samples));
}

// Opens and reads the file, then leaves its meaning to `parse`. A parser's error gets the path in
// front, as in "hit.wav: no data chunk".
std::optional<AudioClip> LoadClipFile(const std::string& path, ClipParser parse,
                                      std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    // The extra parentheses keep this from being read as a function declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // The clip is named after the file without folder or extension: "sounds/hit.wav" gives "hit".
    std::optional<AudioClip> clip =
        parse(bytes, std::filesystem::path(path).stem().string(), error);
    if (!clip) {
        error = path + ": " + error;
    }
    return clip;
}

std::optional<AudioClip> LoadWav(const std::string& path, std::string& error) {
    return LoadClipFile(path, &ParseWav, error);
}

std::optional<AudioClip> LoadWavLength(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    std::error_code sizeError;
    // With an error code passed in, a missing file is reported through it instead of by an
    // exception.
    const std::uintmax_t fileBytes = std::filesystem::file_size(path, sizeError);
    if (!file || sizeError) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::vector<unsigned char> buffer;
    const std::optional<DataChunk> data = FindDataChunk(
        static_cast<std::size_t>(fileBytes),
        [&file, &buffer](std::size_t offset, std::size_t count) {
            // The buffer is shared by all reads, so each returned span is good only until the next
            // call; FindDataChunk finishes with one before it asks for another.
            buffer.resize(count);
            // A read that met the end of the file leaves failure flags set, and the next read
            // would fail without this.
            file.clear();
            file.seekg(static_cast<std::streamoff>(offset));
            file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(count));
            // Shrinks to the bytes that really arrived, so the span never shows the zeros resize
            // put in.
            buffer.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
            return std::span<const unsigned char>(buffer);
        },
        error);
    if (!data) {
        error = path + ": " + error;
        return std::nullopt;
    }
    // Frames are bytes over frame size: 176400 bytes of 16-bit stereo are 176400 / 4 = 44100
    // frames.
    return AudioClip::Silent(std::filesystem::path(path).stem().string(),
                             static_cast<int>(data->format.sampleRate), data->format.channels,
                             data->size / data->format.blockAlign);
}

bool SaveWav(const AudioClip& clip, const std::string& path, std::string& error) {
    const std::size_t dataBytes = clip.samples().size() * 2;
    // The RIFF size field has 32 bits and must hold the data plus 36 bytes of headers; a larger
    // clip would wrap it.
    if (dataBytes > 0xFFFFFFFFu - 36u) {
        error = "the clip is too long for a WAVE file";
        return false;
    }
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<unsigned char> out;
    // The headers take 12 bytes for RIFF, 8 + 16 for the format chunk and 8 for the data chunk's
    // header, 44 in all.
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts everything after the tag and this field itself: 44 - 8 = 36 bytes, plus the data.
    PutU32(out, static_cast<std::uint32_t>(36 + dataBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    PutU32(out, rate * channels * 2u);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(dataBytes));
    for (const std::int16_t s : clip.samples()) {
        // The cast keeps the bit pattern, so -2 becomes 0xFFFE and is written as FE FF, which
        // ParseWav turns back into -2.
        PutU16(out, static_cast<std::uint16_t>(s));
    }
    // Replaces an existing file. It is opened only now, so a clip refused for its length leaves
    // the old file as it was.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        error = "cannot create " + path;
        return false;
    }
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
