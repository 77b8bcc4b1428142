#pragma once
// World: one stage played headless for the explorer. It holds the runtime
// (preferences in memory, the server's documents served inside the
// program, the virtual clock) and a driver with every command a script
// has, so each move is run as the very lines its reproducer holds.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "platform/runtime.hpp"

class StageController;

namespace explore {

class World {
public:
    World(const std::filesystem::path& contentDir, std::string stage);

    // Loads the stage scene afresh (the start screen) and waits until it is
    // quiet; answers why not, "" when it is.
    std::string load();
    // Runs one line of a driver script; answers its failure, "" when it held.
    std::string run(const std::string& line) { return driver_.runLine(line); }
    // Runs frames until the game is quiet, at most `limitSeconds` of game time.
    std::string settle(double limitSeconds = 300);

    // The lines every reproducer starts with: the stage opened at stage
    // select (the clear flag before it), then a new game.
    const std::vector<std::string>& newGameLines() const { return newGame_; }
    // The lines that leave through the menu and continue from stage select.
    const std::vector<std::string>& leaveAndContinueLines() const { return leaveAndContinue_; }

    const std::string& stage() const { return stage_; }
    // The stage's controller; null until loaded (or when the scene has none).
    StageController* controller();
    // The stage scene and the shared scenes next to it: what a state is taken from.
    std::vector<std::string> scenes() const;
    // Those scenes are loaded.
    bool inStage();
    platform::Runtime& runtime() { return runtime_; }
    driver::Driver& driver() { return driver_; }

private:
    std::string stage_;
    platform::Runtime runtime_;
    std::ostringstream out_;
    driver::Driver driver_;
    std::vector<std::string> newGame_;
    std::vector<std::string> leaveAndContinue_;
    bool spotsKnown_{false};
};

}  // namespace explore
