#include "engine/audio/WavFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kFmtMinSize = 16;
constexpr std::size_t kFmtExtensibleSize = 40;

/// Little-endian reads over a byte range that never step past its end.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }
    bool Skip(std::size_t n) {
        if (n > remaining()) {
            return false;
        }
        pos_ += n;
        return true;
    }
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

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
};

bool ReadFormat(ByteReader chunk, std::size_t size, Format& f, std::string& error) {
    std::uint32_t byteRate = 0;
    if (size < kFmtMinSize || !chunk.U16(f.tag) || !chunk.U16(f.channels) ||
        !chunk.U32(f.sampleRate) || !chunk.U32(byteRate) || !chunk.U16(f.blockAlign) ||
        !chunk.U16(f.bitsPerSample)) {
        error = "the format chunk is too short";
        return false;
    }
    if (f.tag == kFormatExtensible && size >= kFmtExtensibleSize) {
        // cbSize, valid bits, channel mask, then the sub-format whose first two bytes
        // carry the format tag.
        std::uint16_t subTag = 0;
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
    if (f.blockAlign != f.channels * 2) {
        error = "block alignment " + std::to_string(f.blockAlign) + " does not match " +
                std::to_string(f.channels) + " channels of 16 bits";
        return false;
    }
    return true;
}

void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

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
    ByteReader reader(bytes);
    std::string_view riff;
    std::string_view wave;
    std::uint32_t riffSize = 0;
    if (!reader.Tag(riff) || riff != "RIFF" || !reader.U32(riffSize) || !reader.Tag(wave) ||
        wave != "WAVE") {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    while (reader.remaining() >= 8) {
        std::string_view tag;
        std::uint32_t size32 = 0;
        reader.Tag(tag);
        reader.U32(size32);
        const std::size_t size = size32;
        if (tag == "fmt ") {
            if (size > reader.remaining()) {
                error = "the format chunk is cut short";
                return std::nullopt;
            }
            if (!ReadFormat(ByteReader(reader.Bytes(size)), size, format, error)) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (tag == "data") {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return std::nullopt;
            }
            if (size > reader.remaining()) {
                error = "the data chunk is cut short (" + std::to_string(reader.remaining()) +
                        " of " + std::to_string(size) + " bytes)";
                return std::nullopt;
            }
            if (size % format.blockAlign != 0) {
                error = "the data chunk holds a partial frame";
                return std::nullopt;
            }
            const std::span<const unsigned char> data = reader.Bytes(size);
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                const auto raw = static_cast<std::uint16_t>(data[2 * i] | (data[2 * i + 1] << 8));
                samples[i] = static_cast<std::int16_t>(raw);
            }
            return AudioClip(std::move(name), static_cast<int>(format.sampleRate), format.channels,
                             std::move(samples));
        }
        // Chunks are padded to an even length.
        if (!reader.Skip(size + (size & 1u))) {
            break;
        }
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

std::optional<AudioClip> LoadClipFile(const std::string& path, ClipParser parse,
                                      std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    if (file.bad()) {
        error = "cannot read " + path;
        return std::nullopt;
    }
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

bool SaveWav(const AudioClip& clip, const std::string& path, std::string& error) {
    const std::size_t dataBytes = clip.samples().size() * 2;
    if (dataBytes > 0xFFFFFFFFu - 36u) {
        error = "the clip is too long for a WAVE file";
        return false;
    }
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, static_cast<std::uint32_t>(36 + dataBytes));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2u);
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, static_cast<std::uint32_t>(dataBytes));
    for (const std::int16_t s : clip.samples()) {
        PutU16(out, static_cast<std::uint16_t>(s));
    }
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
