#pragma once
// The platform log: information and error lines go to stderr and into a
// capture that tests and the driver read back.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { info, error };

struct Line {
    Level level;
    std::string text;
};

void info(std::string_view text);
void error(std::string_view text);

// Every line written since the start of the process (or the last clear).
const std::vector<Line>& lines();
void clear();
// A text as a log line quotes it: whole up to `excerptBytes`, otherwise its
// beginning (cut between characters) and its full size. Bodies from a
// server can be of any size; a line stays short.
constexpr std::size_t excerptBytes = 300;
std::string excerpt(std::string_view text);

// Lines are echoed to stderr unless silenced (tests keep their output short).
void setEcho(bool echo);

}  // namespace platform::log
