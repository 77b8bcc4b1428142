#pragma once
// Dialogue lines are typed out one 16-bit unit per frame, the way the
// platform counts characters; texts are UTF-8 everywhere else.
#include <cstddef>
#include <string>
#include <string_view>

namespace shell {

// The text's length in UTF-16 units (a character beyond the 16-bit range counts two).
std::size_t utf16Length(std::string_view utf8);
// The leading characters that fit in `units` UTF-16 units; a character cut
// in half is left out.
std::string utf16Prefix(std::string_view utf8, std::size_t units);

}  // namespace shell
