/*
 * Turns samples into a complete Ogg Vorbis stream in memory. EncodeOggVorbis drives one Encoder in
 * a fixed order: check ok(), write the headers, feed the samples in blocks, then feed a count of 0
 * to end the stream. Inside, samples become Vorbis blocks, blocks become packets, and packets
 * gather into Ogg pages whose bytes are appended to the output.
 */
#include "OggVorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace synth {
namespace {

/// Any fixed number: it names the one stream in the file.
constexpr int kSerialNumber = 0x64726c74;
constexpr int kBlockFrames = 1024;

/// libvorbis's encoder state, set up for one stream and cleared in reverse order.
class Encoder {
public:
    // When libvorbis refuses the rate or quality, dsp_ and block_ are left unset and ok_ tells the
    // destructor to skip them. The comment and stream states are set up either way, so they are
    // cleared either way.
    Encoder(int sampleRate, float quality) {
        vorbis_info_init(&info_);
        ok_ = vorbis_encode_init_vbr(&info_, 1, sampleRate, quality) == 0;
        vorbis_comment_init(&comment_);
        if (ok_) {
            vorbis_analysis_init(&dsp_, &info_);
            vorbis_block_init(&dsp_, &block_);
        }
        ogg_stream_init(&stream_, kSerialNumber);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        if (ok_) {
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The libvorbis states point at one another (dsp_ at info_, block_ at dsp_), so a copy would
    // point into the old object and free its memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool ok() const { return ok_; }

    // Needs ok() and must come before the first Feed. Vorbis fixes the order of the three header
    // packets: identification, comments, codebooks.
    void WriteHeaders(std::vector<unsigned char>& out) {
        ogg_packet id;
        ogg_packet comments;
        ogg_packet codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio starts on a page of its own.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) {
            Append(page, out);
        }
    }

    /// Feeds `count` samples from `from`; a count of 0 ends the stream.
    void Feed(const std::int16_t* from, int count, std::vector<unsigned char>& out) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            for (int i = 0; i < count; ++i) {
                // Scales to -1..1: -32768 becomes -1.0 and 16384 becomes 0.5.
                buffer[0][i] = static_cast<float>(from[i]) / 32768.0f;
            }
        }
        // Called for a count of 0 as well, because that is how libvorbis learns that the input has
        // ended.
        vorbis_analysis_wrote(&dsp_, count);
        Drain(out);
    }

private:
    static void Append(const ogg_page& page, std::vector<unsigned char>& out) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }

    // One Feed may complete no block or several, so this loops until libvorbis asks for more
    // input. Pages normally leave once they are full; at the end of the stream the flush sends out
    // what is left in a part-filled one.
    void Drain(std::vector<unsigned char>& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    Append(page, out);
                }
            }
        }
        if (dsp_.eofflag != 0) {
            ogg_page page;
            while (ogg_stream_flush(&stream_, &page) != 0) {
                Append(page, out);
            }
        }
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool ok_ = false;
};

}  // namespace

std::vector<unsigned char> EncodeOggVorbis(const std::vector<std::int16_t>& samples, int sampleRate,
                                           float quality) {
    Encoder encoder(sampleRate, quality);
    std::vector<unsigned char> out;
    if (!encoder.ok()) {
        return out;
    }
    encoder.WriteHeaders(out);
    for (std::size_t at = 0; at < samples.size(); at += kBlockFrames) {
        // The last block may be short: 2500 samples go in as 1024, 1024 and 452.
        const auto count =
            static_cast<int>(std::min<std::size_t>(kBlockFrames, samples.size() - at));
        encoder.Feed(samples.data() + at, count, out);
    }
    encoder.Feed(nullptr, 0, out);
    return out;
}

}  // namespace synth
