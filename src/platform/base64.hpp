#pragma once
// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::base64 {

std::string encode(std::span<const std::uint8_t> bytes);
inline std::string encode(std::string_view bytes) {
    return encode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// None when the text is not Base64: a character outside the alphabet, a
// length that is not a multiple of four, or "=" anywhere but the end.
// Spaces, tabs and line breaks are skipped, as the platform's own decoder
// does, so a server body that ends in a line break still decodes.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace platform::base64
