#pragma once
// Walking UTF-8 text one character at a time.
#include <cstddef>
#include <string_view>

namespace platform::render {

// The length in bytes of the character starting at `at` (1 for a broken byte, so walks always advance).
inline std::size_t utf8Length(std::string_view s, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (at + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[at + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// The code point of the character starting at `at` (U+FFFD for a broken one).
inline char32_t utf8Decode(std::string_view s, std::size_t at) {
    const std::size_t n = utf8Length(s, at);
    const unsigned char c = static_cast<unsigned char>(s[at]);
    if (n == 1) return c < 0x80 ? c : 0xFFFD;
    char32_t cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[at + k]) & 0x3F);
    return cp;
}

}  // namespace platform::render
