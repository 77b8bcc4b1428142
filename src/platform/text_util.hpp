#pragma once
// Small parsers for the texts of scene files and driver scripts.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::optional<bool> parseBool(std::string_view s);
std::optional<int> parseInt(std::string_view s);
std::optional<float> parseFloat(std::string_view s);
// "a,b,c" -> {"a","b","c"}; "" -> {}.
std::vector<std::string> splitList(std::string_view s, char sep = ',');
// Turns the two characters "\n" into a line break.
std::string unescapeLineBreaks(std::string_view s);
std::string_view trim(std::string_view s);
// The shortest text that reads back as the same float ("100", "0.5").
std::string shortest(float v);

}  // namespace platform
