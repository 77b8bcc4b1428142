#include "platform/web/picture_header.hpp"

namespace platform::web {
namespace {

unsigned byteAt(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
long long bigEndian(std::string_view b, std::size_t at, int bytes) {
    long long v = 0;
    for (int k = 0; k < bytes; ++k) v = v * 256 + byteAt(b, at + k);
    return v;
}

std::optional<PictureHeader> png(std::string_view b, std::string& error) {
    // The signature, then the first chunk, which must be IHDR: width and height first.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") {
        error = "its PNG header is cut short";
        return std::nullopt;
    }
    return PictureHeader{PictureHeader::Format::png, bigEndian(b, 16, 4), bigEndian(b, 20, 4)};
}

bool isStartOfFrame(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> jpeg(std::string_view b, std::string& error) {
    // The segments after the start marker, to the first frame header, which gives the size.
    for (std::size_t at = 2; at + 4 <= b.size();) {
        if (byteAt(b, at) != 0xFF) break;
        const unsigned marker = byteAt(b, at + 1);
        if (marker == 0xFF) {  // fill
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) break;  // the end, or the pixels, before any frame header
        const std::size_t length = static_cast<std::size_t>(bigEndian(b, at + 2, 2));
        if (isStartOfFrame(marker)) {
            if (at + 9 > b.size()) break;
            return PictureHeader{PictureHeader::Format::jpeg, bigEndian(b, at + 7, 2), bigEndian(b, at + 5, 2)};
        }
        if (length < 2) break;
        at += 2 + length;
    }
    error = "its JPEG header gives no size";
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes, std::string& error) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return png(bytes, error);
    if (bytes.size() >= 3 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8 && byteAt(bytes, 2) == 0xFF) return jpeg(bytes, error);
    error = bytes.empty() ? "it is empty" : "it is neither PNG nor JPEG";
    return std::nullopt;
}

}  // namespace platform::web
