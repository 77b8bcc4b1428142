/*
 * Plays a script line by line: each line is matched to a registered command by its leading words,
 * the rest is split into arguments, and the first error ends the run. Commands must be added
 * before a line uses them, and they work on the game through the Driver passed to them. A stop
 * requested during a command overrides that command's own result.
 */
#include "driver/driver.hpp"

#include <algorithm>
#include <istream>
#include <ostream>

#include "driver/script.hpp"

namespace driver {

Driver::Driver(platform::Runtime& runtime, std::ostream& out, std::function<void()> step)
    : runtime_(runtime), out_(out), step_(std::move(step)) {}

// The sort is stable, so of two commands with the same name the one added first wins.
void Driver::add(Command c) {
    commands_.push_back(std::move(c));
    // Longest names first, so "expect shown" wins over a shorter "expect".
    std::stable_sort(commands_.begin(), commands_.end(), [](const Command& a, const Command& b) {
        return words(a.name).size() > words(b.name).size();
    });
}

const Command* Driver::match(const std::vector<std::string_view>& ws, std::size_t& used) const {
    for (const Command& c : commands_) {
        auto cw = words(c.name);
        // Needed before std::equal, which would otherwise read past the end of `ws`.
        if (cw.size() > ws.size()) continue;
        if (std::equal(cw.begin(), cw.end(), ws.begin())) {
            used = cw.size();
            return &c;
        }
    }
    return nullptr;
}

std::string Driver::runLine(std::string_view line) {
    if (isBlankOrComment(line)) return {};
    auto ws = words(line);
    std::size_t used = 0;
    const Command* c = match(ws, used);
    if (!c) return "unknown command \"" + std::string(ws.front()) + (ws.size() > 1 ? " " + std::string(ws[1]) : "") + "\"";
    auto args = arguments(line, used, c->maxArgs);
    if (args.size() < c->minArgs) return "usage: " + c->usage;
    // Surplus words normally join the last argument, so only a command that takes none has to
    // reject them here.
    if (c->maxArgs == 0 && ws.size() > used) return "usage: " + c->usage;
    return c->run(*this, args);
}

int Driver::run(std::istream& script, std::string_view scriptName) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string error = runLine(line);
        // Fails the line even when the command itself held.
        if (stopped()) error = stopReason_;
        if (!error.empty()) {
            out_ << scriptName << ":" << number << ": " << error << std::endl;
            return 1;
        }
        // What a command printed is out before the next one runs, so a
        // watcher (or a killer) sees it at once.
        out_.flush();
    }
    return 0;
}

platform::Element* Driver::element(std::string_view name) const {
    auto& scenes = runtime_.scenes();
    if (platform::Element* e = scenes.find(name)) return e;
    platform::Element* found = nullptr;
    for (platform::Scene* s : scenes.all())
        s->visit([&](platform::Element& e) {
            if (!found && e.name() == name) found = &e;
        });
    return found;
}

}  // namespace driver
