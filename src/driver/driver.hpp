#pragma once
// The headless driver: plays the game from a script, one command a line.
// Each failure is printed with its line number and ends the run; the run
// answers 0 when every command held. Subsystems add their own commands.
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime.hpp"

namespace driver {

class Driver;

// A command answers an error message, or the empty text when it held.
struct Command {
    std::string name;  // its words, "expect shown"
    std::string usage;  // "expect shown NAME"
    std::size_t minArgs{0};
    std::size_t maxArgs{0};
    std::function<std::string(Driver&, const std::vector<std::string>&)> run;
};

class Driver {
public:
    // `step` runs one frame (the runtime's frame, plus drawing in a window).
    Driver(platform::Runtime& runtime, std::ostream& out, std::function<void()> step);

    void add(Command c);
    int run(std::istream& script, std::string_view scriptName);
    // Runs one line; answers an error message, empty when it held.
    std::string runLine(std::string_view line);

    platform::Runtime& runtime() { return runtime_; }
    std::ostream& out() { return out_; }
    // Runs one frame; does nothing once the run was stopped.
    void frame() {
        if (!stopped()) step_();
    }
    // Ends the run after the current command (the window was closed): the
    // script fails at that line with `why`.
    void stop(std::string why) { stopReason_ = std::move(why); }
    bool stopped() const { return !stopReason_.empty(); }

    // An element by name: an active one first, then any (the driver looks
    // without touching the game's name cache).
    platform::Element* element(std::string_view name) const;

    // Log lines not yet consumed by `expect log`.
    std::size_t& logCursor() { return logCursor_; }

private:
    const Command* match(const std::vector<std::string_view>& words, std::size_t& used) const;

    platform::Runtime& runtime_;
    std::ostream& out_;
    std::function<void()> step_;
    std::vector<Command> commands_;
    std::size_t logCursor_{0};
    std::string stopReason_;
};

// Presses and releases at the centre of an element and runs one frame, as
// `tap NAME` does; answers why it failed (off screen, or the click reached
// something else), "" when the click reached the element.
std::string tapElement(Driver& d, platform::Element& e);

// frames, wait, settle, tap, tap-anyway, tapxy, expect …, pause, resume, dump.
void addCoreCommands(Driver& d);
// expect key, expect pref, set key, set pref, set pref-int, print key, print pref.
void addStorageCommands(Driver& d);

}  // namespace driver
