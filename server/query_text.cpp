/*
 * Splits a request target into its path and its query parameters and percent-decodes both. The
 * target is cut at its raw "?", "#", "&" and "=" first and each piece is decoded afterwards, so an
 * escaped "%26" stays inside its value. A malformed escape makes the whole result none.
 */
#include "server/query_text.hpp"

#include <string>

namespace server {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> decoded(std::string_view text, bool plusIsSpace = true) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plusIsSpace) {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" has size 2, so 0 + 2 >= 2 refuses it,
            // while "%41" passes.
            if (i + 2 >= text.size()) return std::nullopt;
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<std::string> targetPath(std::string_view target) {
    return decoded(target.substr(0, target.find_first_of("?#")), false);
}

std::optional<QueryParams> parseQuery(std::string_view target) {
    QueryParams params;
    size_t mark = target.find('?');
    if (mark == std::string_view::npos) return params;
    std::string_view query = target.substr(mark + 1);
    if (size_t hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
    if (query.empty()) return params;
    while (true) {
        size_t amp = query.find('&');
        std::string_view piece = query.substr(0, amp);
        // Also catches a trailing "&": after "a=1&" the remaining query is empty.
        if (piece.empty()) return std::nullopt;
        size_t eq = piece.find('=');
        auto key = decoded(piece.substr(0, eq));
        // A piece without "=" is a key with an empty value.
        auto value = decoded(eq == std::string_view::npos ? std::string_view() : piece.substr(eq + 1));
        if (!key || !value) return std::nullopt;
        params.emplace(std::move(*key), std::move(*value));
        if (amp == std::string_view::npos) return params;
        query = query.substr(amp + 1);
    }
}

}  // namespace server
