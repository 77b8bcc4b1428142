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
};

Capture& capture() {
    static Capture c;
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

void write(Level level, std::string_view text) {
    auto& c = capture();
    c.lines.push_back({level, std::string(text), std::chrono::system_clock::now()});
    if (c.echo && level >= c.terminal) std::cerr << '[' << nameOf(level) << "] " << printable(text) << '\n';
    if (c.file) *c.file << fileLine(c.lines.back()) << std::flush;
}

}  // namespace

std::string excerpt(std::string_view text) {
    if (text.size() <= excerptBytes) return std::string(text);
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
    if (!file) return;
    for (const Line& l : c.lines) *file << fileLine(l);
    *file << std::flush;
}

}  // namespace platform::log
