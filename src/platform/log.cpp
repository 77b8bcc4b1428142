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

void info(std::string_view text) { write(Level::info, text); }
void error(std::string_view text) { write(Level::error, text); }
const std::vector<Line>& lines() { return capture().lines; }
void clear() { capture().lines.clear(); }
void setEcho(bool echo) { capture().echo = echo; }

}  // namespace platform::log
