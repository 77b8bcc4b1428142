#include "shell/utf16_text.hpp"

namespace shell {
namespace {

// The byte length of the UTF-8 sequence led by `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Walks the text by characters: each one's byte length and UTF-16 units.
template <class Visit>
void eachCharacter(std::string_view s, Visit visit) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t bytes = sequenceLength(static_cast<unsigned char>(s[i]));
        if (i + bytes > s.size()) bytes = s.size() - i;
        if (!visit(i, bytes, bytes == 4 ? 2u : 1u)) return;
        i += bytes;
    }
}

}  // namespace

std::size_t utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    eachCharacter(utf8, [&](std::size_t, std::size_t, std::size_t u) {
        units += u;
        return true;
    });
    return units;
}

std::string utf16Prefix(std::string_view utf8, std::size_t units) {
    std::size_t end = 0, used = 0;
    eachCharacter(utf8, [&](std::size_t at, std::size_t bytes, std::size_t u) {
        if (used + u > units) return false;
        used += u;
        end = at + bytes;
        return true;
    });
    return std::string(utf8.substr(0, end));
}

}  // namespace shell
