/*
 * Turns channels of float samples into a Vorbis stream in an Ogg container, and decodes such a
 * file back into floats. writeOgg checks its input, builds an Encoder, then has it write the
 * headers and after them the samples. Inside the encoder, samples become blocks, blocks become
 * packets and packets become pages, and only whole pages reach the file. readOgg gathers the
 * decoded samples channel by channel and gives back nothing at all if decoding fails part way.
 */
#include "ogg_file.hpp"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>

namespace sound_art {
namespace {

// Bytes are taken as unsigned char so that those above 127 are not sign-extended; the
// multiplication wraps at 32 bits, as the hash intends.
std::uint32_t serialFor(const std::string& name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// One object encodes one stream: headers() once, then samples() once. The library's structures
// point at one another (dsp_ at info_, block_ at dsp_), so an encoder must stay where it was
// built.
class Encoder {
public:
    Encoder(int channels, float quality, std::uint32_t serial) {
        vorbis_info_init(&info_);
        ok_ = vorbis_encode_init_vbr(&info_, channels, kRate, quality) == 0;
        vorbis_comment_init(&comment_);
        // After a refused format the last three structures are never set up; ok_ tells the
        // destructor to leave them alone.
        if (!ok_) return;
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, static_cast<int>(serial));
    }
    ~Encoder() {
        if (ok_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    bool ok() const { return ok_; }

    void headers(std::ostream& out) {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Flushing closes the page even when it is not full, so the audio begins on a fresh page,
        // as Vorbis in Ogg requires.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) write(out, page);
    }

    void samples(std::ostream& out, const Channels& channels) {
        // The first channel's length rules, so the others must be at least as long. 10,000 samples
        // go in as 4096, 4096 and 1808.
        const std::size_t length = channels[0].size(), chunk = 4096;
        for (std::size_t at = 0; at < length; at += chunk) {
            const std::size_t n = std::min(chunk, length - at);
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (std::size_t c = 0; c < channels.size(); ++c)
                std::copy_n(channels[c].begin() + static_cast<std::ptrdiff_t>(at), n, buffer[c]);
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            drain(out);
        }
        vorbis_analysis_wrote(&dsp_, 0);  // the end of the stream
        drain(out);
        // The last page is seldom full, and pageout would hold it back.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) write(out, page);
    }

private:
    void drain(std::ostream& out) {
        // Blocks overlap, so samples not yet filling one stay inside dsp_ until a later call.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is asked for here because the bitrate manager hands them out below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page)) write(out, page);
            }
        }
    }
    static void write(std::ostream& out, const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    bool ok_{false};
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

bool writeOgg(const std::filesystem::path& file, const Channels& channels, float quality, std::string& why) {
    if (channels.empty() || channels[0].empty()) {
        why = "no samples";
        return false;
    }
    // Checked before the file is opened, so a refused format does not truncate a file already
    // there.
    Encoder encoder(static_cast<int>(channels.size()), quality, serialFor(file.stem().string()));
    if (!encoder.ok()) {
        why = "the encoder takes no such format";
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        why = "cannot write " + file.string();
        return false;
    }
    encoder.headers(out);
    encoder.samples(out, channels);
    // Pushes out buffered bytes so that a late failure, such as a full disk, shows in the test
    // below.
    out.flush();
    if (!out) {
        why = "cannot write " + file.string();
        return false;
    }
    return true;
}

Channels readOgg(const std::filesystem::path& file) {
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) return {};
    Channels out(static_cast<std::size_t>(ov_info(&vf, -1)->channels));
    float** pcm = nullptr;
    int section = 0;
    long got;
    // The count is per channel: 0 at the end, negative on an error. pcm points into the decoder's
    // own memory, so the samples are copied before the next read.
    while ((got = ov_read_float(&vf, &pcm, 4096, &section)) > 0)
        for (std::size_t c = 0; c < out.size(); ++c) out[c].insert(out[c].end(), pcm[c], pcm[c] + got);
    ov_clear(&vf);
    return got < 0 ? Channels{} : out;
}

}  // namespace sound_art
