#pragma once
// Splitting a driver script line into its command and arguments.
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// Words separated by spaces; the line is blank or a comment when empty.
std::vector<std::string_view> words(std::string_view line);
bool isBlankOrComment(std::string_view line);

// The arguments after `skip` words: `count - 1` words, then the rest of
// the line as the last one. Fewer are returned when the line runs out.
// `""` stands for the empty text and `\n` for a line break.
std::vector<std::string> arguments(std::string_view line, std::size_t skip, std::size_t count);

}  // namespace driver
