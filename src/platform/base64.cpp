/*
 * Converts bytes to Base64 text and back. Encoding packs three bytes into a 24-bit number and cuts
 * it into four 6-bit indexes into the alphabet. Decoding sends each character through a reverse
 * table built at compile time, and writes up to three bytes whenever four digits or pads have been
 * gathered.
 */
#include "platform/base64.hpp"

#include <array>

namespace platform::base64 {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// These markers share the table with digit values, so they must stay above 63.
constexpr std::uint8_t invalid = 0xff;
constexpr std::uint8_t skip = 0xfe;
constexpr std::uint8_t pad = 0xfd;

constexpr std::array<std::uint8_t, 256> makeReverse() {
    std::array<std::uint8_t, 256> r{};
    for (auto& v : r) v = invalid;
    for (int i = 0; i < 64; ++i) r[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    r[' '] = r['\t'] = r['\r'] = r['\n'] = skip;
    r['='] = pad;
    return r;
}
constexpr auto reverse = makeReverse();

}  // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.resize((bytes.size() + 2) / 3 * 4);
    std::size_t o = 0, i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out[o++] = alphabet[v >> 18];
        out[o++] = alphabet[(v >> 12) & 63];
        out[o++] = alphabet[(v >> 6) & 63];
        out[o++] = alphabet[v & 63];
    }
    if (const std::size_t rest = bytes.size() - i; rest > 0) {
        // Absent bytes count as zero bits. The single byte 0x4D gives 0x4D0000, whose top indexes
        // are 19 and 16, hence "TQ==".
        const std::uint32_t v = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out[o++] = alphabet[v >> 18];
        out[o++] = alphabet[(v >> 12) & 63];
        out[o++] = rest == 2 ? alphabet[(v >> 6) & 63] : '=';
        out[o++] = '=';
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int inGroup = 0, pads = 0;
    for (unsigned char c : text) {
        const std::uint8_t v = reverse[c];
        if (v == skip) continue;
        if (v == invalid) return std::nullopt;
        if (v == pad) {
            // At most two, and only in the last two places of a group.
            if (inGroup < 2 || ++pads > 2) return std::nullopt;
            ++inGroup;
        } else {
            if (pads > 0) return std::nullopt;
            group = (group << 6) | v;
            ++inGroup;
        }
        if (inGroup == 4) {
            // Pads added no bits, so the digits are moved up to where a full group has them:
            // "TQ==" holds 1232, shifted by 12 to 0x4D0000, and yields the one byte 0x4D.
            group <<= 6 * pads;
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            if (pads < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
            if (pads < 1) out.push_back(static_cast<std::uint8_t>(group));
            if (pads > 0) pads = 3;  // nothing may follow a padded group
            group = 0;
            inGroup = 0;
        }
    }
    // An unfinished group is refused, so "TQ" without its padding fails, while empty text decodes
    // to no bytes.
    if (inGroup != 0) return std::nullopt;
    return out;
}

}  // namespace platform::base64
