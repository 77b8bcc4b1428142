#include "platform/log.hpp"

#include <cstdio>
#include <ctime>
#include <iostream>

namespace platform::log {
namespace {

struct Capture {
    std::vector<Line> lines;
    Level terminal{Level::warning};
    bool echo{true};
    std::ostream* file{nullptr};
};

Capture& capture() {
    thread_local Capture c;  // each thread's game logs apart
    return c;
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
    return std::string(stamp, n) + ms + " [" + std::string(nameOf(line.level)) + "] " + line.text + '\n';
}

void write(Level level, std::string_view text) {
    auto& c = capture();
    c.lines.push_back({level, std::string(text), std::chrono::system_clock::now()});
    if (c.echo && level >= c.terminal) std::cerr << '[' << nameOf(level) << "] " << text << '\n';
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
