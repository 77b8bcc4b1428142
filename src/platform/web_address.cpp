/*
 * Turns a link on a page into a full address, and decodes percent escapes. resolveLink works on
 * text alone: it cuts both fragments, then splits the base into origin, path and query and keeps
 * as much of it as the form of the link calls for. Its checks run from the most complete link to
 * the least, the bare relative path coming last.
 */
#include "platform/web_address.hpp"

#include <cctype>

namespace platform {
namespace {

// The scheme's length (before ':'), 0 when the text has none.
std::size_t schemeLength(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ':') return i;
        // Another character before the colon rules a scheme out: "a/b:c" stops at the slash and
        // gives 0.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return 0;
    }
    return 0;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string resolveLink(std::string_view base, std::string_view link) {
    if (auto hash = link.find('#'); hash != std::string_view::npos) link = link.substr(0, hash);
    if (auto hash = base.find('#'); hash != std::string_view::npos) base = base.substr(0, hash);
    if (schemeLength(link) > 0) return std::string(link);
    const std::size_t scheme = schemeLength(base);
    if (link.starts_with("//")) return std::string(base.substr(0, scheme + 1)) + std::string(link);
    const std::size_t hostStart = base.compare(scheme + 1, 2, "//") == 0 ? scheme + 3 : scheme + 1;
    const std::size_t pathStart = std::min(base.find_first_of("/?", hostStart), base.size());
    const std::string_view origin = base.substr(0, pathStart);
    const std::string_view path = base.substr(pathStart, base.find('?', pathStart) - pathStart);
    // Must come before the relative case, which would cut the base's last segment and query; an
    // empty link keeps both.
    if (link.empty()) return std::string(base);
    if (link.starts_with('/')) return std::string(origin) + std::string(link);
    if (link.starts_with('?')) return std::string(origin) + std::string(path) + std::string(link);
    const std::size_t lastSlash = path.rfind('/');
    const std::string_view directory = lastSlash == std::string_view::npos ? std::string_view("/") : path.substr(0, lastSlash + 1);
    return std::string(origin) + std::string(directory) + std::string(link);
}

std::string percentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Decoded text is not scanned again: "%2541" gives "%41".
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace platform
