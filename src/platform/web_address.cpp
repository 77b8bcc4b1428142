/*
 * Works on addresses as plain text: each function scans its arguments and builds a new string, and
 * none keeps state between calls. Link resolution cuts the base into scheme, origin and path and
 * glues the link onto the part it keeps. Origins are brought to one spelling, so that callers can
 * compare two of them as strings.
 */
#include "platform/web_address.hpp"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// The scheme's length (before ':'), 0 when the text has none.
std::size_t schemeLength(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ':') return i;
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
    // Also reached by a link that was only a fragment; the base keeps its query here.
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
        // Both digits must lie inside the text, so "%4" at the end stays. Decoded output is not
        // scanned again: "%2541" becomes "%41".
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string originOf(std::string_view address) {
    std::string lower(address.substr(0, std::min(address.find_first_of("/?#", address.find("//") + 2), address.size())));
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view rest = lower;
    std::string scheme;
    for (std::string_view s : {"http://", "https://"})
        if (rest.starts_with(s)) scheme = std::string(s);
    if (scheme.empty()) return "";
    const std::string_view authority = rest.substr(scheme.size());
    const bool plain = !authority.empty() && std::all_of(authority.begin(), authority.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
    });
    if (!plain) return "";
    // Colons inside brackets belong to an IPv6 host: "[::1]" has no port, "[::1]:8080" has 8080.
    const std::size_t close = authority.rfind(']'), colon = authority.rfind(':');
    const bool hasPort = colon != std::string_view::npos && (close == std::string_view::npos || colon > close);
    const std::string_view host = hasPort ? authority.substr(0, colon) : authority;
    std::string_view port = hasPort ? authority.substr(colon + 1) : std::string_view(scheme == "http://" ? "80" : "443");
    if (host.empty() || port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return "";
    while (port.size() > 1 && port.front() == '0') port.remove_prefix(1);
    // Leading zeros are gone by now, so "a.test:0080" and "a.test" share one origin.
    return scheme + std::string(host) + ":" + std::string(port);
}

}  // namespace platform
