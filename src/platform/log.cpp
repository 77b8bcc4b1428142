#include "platform/log.hpp"

#include <iostream>

namespace platform::log {
namespace {

struct Capture {
    std::vector<Line> lines;
    bool echo{true};
};

Capture& capture() {
    static Capture c;
    return c;
}

void write(Level level, std::string_view text) {
    auto& c = capture();
    c.lines.push_back({level, std::string(text)});
    if (c.echo) std::cerr << (level == Level::error ? "[error] " : "[info] ") << text << '\n';
}

}  // namespace

std::string excerpt(std::string_view text) {
    if (text.size() <= excerptBytes) return std::string(text);
    std::size_t cut = excerptBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

void info(std::string_view text) { write(Level::info, text); }
void error(std::string_view text) { write(Level::error, text); }
const std::vector<Line>& lines() { return capture().lines; }
void clear() { capture().lines.clear(); }
void setEcho(bool echo) { capture().echo = echo; }

}  // namespace platform::log
