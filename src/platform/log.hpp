#pragma once
// The platform log: information, warning and error lines. Every line is
// kept in a capture that tests and the driver read back and, once a log
// file is open, written to it; the terminal (stderr) shows the lines at
// its level and above, warnings and errors unless told otherwise. The
// terminal and the file get every line as one line of printable text:
// line breaks, tabs and other control characters (and bytes that are not
// UTF-8) are written as escapes ("\n", "\x1b", "\u009b"), so no text from
// outside can end a line early or drive the terminal.
#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { info, warning, error };

struct Line {
    Level level;
    std::string text;
    std::chrono::system_clock::time_point at;
};

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);

// Every line written since the start of the process (or the last clear).
const std::vector<Line>& lines();
void clear();
// A text as a log line quotes it: whole up to `excerptBytes`, otherwise its
// beginning (cut between characters) and its full size. Bodies from a
// server can be of any size; a line stays short.
constexpr std::size_t excerptBytes = 300;
std::string excerpt(std::string_view text);

// "info", "warning", "error".
std::string_view nameOf(Level level);
std::optional<Level> levelNamed(std::string_view name);

// The lowest level the terminal shows (default: warning).
void setTerminalLevel(Level lowest);
// Nothing on the terminal at all while false (tests keep their output short).
void setEcho(bool echo);
// From now on every line is also written to `file`, flushed at once, as
// "date time [level] text"; the lines captured before it are written
// first. Null stops it. The stream must outlive its use.
void setFile(std::ostream* file);

}  // namespace platform::log
