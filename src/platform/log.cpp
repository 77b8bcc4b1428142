/*
 * Keeps the log lines of each thread in that thread's own capture and passes them on to stderr
 * and, if one is set, to a file stream. A line goes through write, which stores it, then echoes
 * it, then writes it to the file and checks the stream. Escaping happens on output only, so the
 * capture holds the text as it was given. Terminal level, echo and file belong to the calling
 * thread's capture, so setting them on one thread leaves the others unchanged.
 */
#include "platform/log.hpp"

#include <cstdio>
#include <ctime>
#include <iostream>

#include "platform/render/utf8.hpp"

namespace platform::log {
namespace {

struct Capture {
    std::vector<Line> lines;
    Level terminal{Level::warning};
    bool echo{true};
    std::ostream* file{nullptr};
    bool fileFailed{false};  // said once
};

Capture& capture() {
    thread_local Capture c;  // each thread's game logs apart
    return c;
}

// A line as the terminal and the file get it: one line, whatever its text holds.
std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    auto hex = [&out](const char* form, unsigned value) {
        char code[8];
        std::snprintf(code, sizeof code, form, value);
        out += code;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = render::utf8Length(text, i);
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7F) hex("\\x%02x", c);
        else if (n == 1 && c >= 0x80) hex("\\x%02x", c);  // not UTF-8
        else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)
            hex("\\u%04x", static_cast<unsigned char>(text[i + 1]));  // a C1 control: U+0080 to U+009F
        else out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string fileLine(const Line& line) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(line.at);
    // The remainder is the part below one second: 1700000000042 ms gives 42, printed as ".042".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(line.at.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[32];
    const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    char ms[8];
    std::snprintf(ms, sizeof ms, ".%03d", static_cast<int>(millis));
    return std::string(stamp, n) + ms + " [" + std::string(nameOf(line.level)) + "] " + printable(line.text) + '\n';
}

// The threshold is inclusive and relies on the order of the enumerators, with info the lowest.
void toTerminal(const Capture& c, Level level, std::string_view text) {
    if (c.echo && level >= c.terminal) std::cerr << '[' << nameOf(level) << "] " << printable(text) << '\n';
}

// A file that takes no more (a full disk) loses its lines; the run goes on,
// and says so once, on the terminal and in the capture.
void checkFile(Capture& c) {
    if (!c.file || *c.file) return;
    c.file->clear();  // the next line is tried again
    if (c.fileFailed) return;
    // Stays set until setFile is called again, so a file that recovers and then fails a second
    // time is not reported twice.
    c.fileFailed = true;
    const char* text = "log: the log file cannot be written (is the disk full?); its lines are lost until it can";
    // Appended directly, since write would try the failing file again and come back here.
    c.lines.push_back({Level::error, text, std::chrono::system_clock::now()});
    toTerminal(c, Level::error, text);
}

void write(Level level, std::string_view text) {
    auto& c = capture();
    c.lines.push_back({level, std::string(text), std::chrono::system_clock::now()});
    toTerminal(c, level, text);
    if (!c.file) return;
    *c.file << fileLine(c.lines.back()) << std::flush;
    checkFile(c);
}

}  // namespace

std::string excerpt(std::string_view text) {
    if (text.size() <= excerptBytes) return std::string(text);
    // text[cut] is the first byte left out. If a two-byte character starts at 299, byte 300 is its
    // continuation, and cut steps back to 299 to drop the whole character.
    std::size_t cut = excerptBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

std::string_view nameOf(Level level) {
    switch (level) {
        case Level::info: return "info";
        case Level::warning: return "warning";
        case Level::error: return "error";
    }
    return "?";
}

std::optional<Level> levelNamed(std::string_view name) {
    // The match is exact, so "Warning" gives no level.
    for (Level l : {Level::info, Level::warning, Level::error})
        if (name == nameOf(l)) return l;
    return std::nullopt;
}

void info(std::string_view text) { write(Level::info, text); }
void warning(std::string_view text) { write(Level::warning, text); }
void error(std::string_view text) { write(Level::error, text); }
const std::vector<Line>& lines() { return capture().lines; }
void clear() { capture().lines.clear(); }
void setTerminalLevel(Level lowest) { capture().terminal = lowest; }
void setEcho(bool echo) { capture().echo = echo; }

void setFile(std::ostream* file) {
    auto& c = capture();
    c.file = file;
    c.fileFailed = false;
    if (!file) return;
    // The stream is checked only after the loop, because checkFile may append to c.lines and so
    // invalidate the iteration.
    for (const Line& l : c.lines) *file << fileLine(l);
    *file << std::flush;
    checkFile(c);
}

}  // namespace platform::log
