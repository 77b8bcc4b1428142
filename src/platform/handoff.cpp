/*
 * Filters addresses by scheme, records the accepted ones and passes them to the opener, if one is
 * set; it also encodes text as form data. An address goes through the scheme check, the record and
 * the opener in that order, so a refused one is never recorded.
 */
#include "platform/handoff.hpp"

#include <array>
#include <cctype>

#include "platform/log.hpp"

namespace platform {
namespace {

bool startsWithScheme(const std::string& address, std::string_view scheme) {
    // Equal length is refused too: "mailto:" alone is 7 characters against 7, so it names no
    // target.
    if (address.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

bool SystemHandoff::open(const std::string& address) {
    constexpr std::array<std::string_view, 3> allowed{"http://", "https://", "mailto:"};
    bool ok = false;
    for (auto scheme : allowed) ok = ok || startsWithScheme(address, scheme);
    if (!ok) {
        log::error("not handed to the system (only web and mail addresses are): " + log::excerpt(address));
        return false;
    }
    // Recorded before the opener runs, so an address it fails on is still listed.
    opened_.push_back(address);
    if (!opener_) {
        log::info("handed to the system (not opened in this run): " + log::excerpt(address));
        return true;
    }
    if (std::string error = opener_(address); !error.empty()) {
        log::error("the system could not open " + log::excerpt(address) + ": " + error);
        return false;
    }
    log::info("handed to the system: " + log::excerpt(address));
    return true;
}

std::string escapeFormData(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '*' || c == '-' || c == '.' || c == '_') out += static_cast<char>(c);
        else if (c == ' ') out += '+';
        else {
            // Byte 0xC3 splits into 12 and 3 and is written as %C3.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace platform
