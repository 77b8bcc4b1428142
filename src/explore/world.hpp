#pragma once
// World: one stage played headless for the explorer. It holds the runtime
// (preferences in memory, the server's documents served inside the
// program, the virtual clock) and a driver with every command a script
// has, so each move is run as the very lines its reproducer holds.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "platform/runtime.hpp"

class StageController;
namespace com::velkor::adv {
class SceneObject;
}

namespace explore {

// Something worked out from the loaded scenes, worked out again after any load.
template <class T>
class PerLoad {
public:
    template <class Make>
    T& get(platform::Runtime& rt, Make&& make) {
        const std::uint64_t loads = rt.scenes().loadsCompleted();
        if (!made_ || loads != loads_) {
            value_ = make();
            loads_ = loads;
            made_ = true;
        }
        return value_;
    }

private:
    T value_{};
    std::uint64_t loads_{0};
    bool made_{false};
};

using Objects = std::vector<std::pair<platform::Element*, com::velkor::adv::SceneObject*>>;

class World {
public:
    World(const std::filesystem::path& contentDir, std::string stage);

    // Loads the stage scene afresh (the start screen) and waits until it is
    // quiet; answers why not, "" when it is.
    std::string load();
    // Runs one line of a driver script; answers its failure, "" when it held.
    std::string run(const std::string& line) { return driver_.runLine(line); }
    // Each wait of the stage's own routines (its step sequences): the
    // point after which one of them has begun to wait, while the game is
    // not quiet only because routines wait.
    struct Waits {
        std::uint64_t since;                   // stageWaits() before the move that may start a sequence
        std::function<void(int frames)> atWait;  // told the frames run in settle (0: begun before it)
    };
    std::uint64_t stageWaits() const { return stageWaits_; }
    // Runs frames until the game is quiet, at most `limitSeconds` of game
    // time, telling `waits` of each wait on the way.
    std::string settle(double limitSeconds = 300, const Waits* waits = nullptr);

    // The lines every reproducer starts with: the stage opened at stage
    // select (the clear flag before it), then a new game.
    const std::vector<std::string>& newGameLines() const { return newGame_; }
    // The lines that leave through the menu and continue from stage select.
    const std::vector<std::string>& leaveAndContinueLines() const { return leaveAndContinue_; }
    // The start screen's continue spot those lines end by tapping.
    const std::string& continueSpot() const { return continueSpot_; }
    // The same made while a step sequence runs: the menu's buttons are
    // tapped as soon as they are there, so the stage is left with the
    // sequence unfinished. The lines from `storedFrom` on are made at stage
    // select, with the state store as the stage left it.
    const std::vector<std::string>& leaveMidSequenceLines() const { return leaveMidSequence_; }
    std::size_t storedFrom() const { return storedFrom_; }

    const std::string& stage() const { return stage_; }
    // The stage's controller; null until loaded (or when the scene has none).
    StageController* controller();
    // The stage scene and the shared scenes next to it: what a state is taken from.
    std::vector<std::string> scenes() const;
    // Those scenes are loaded.
    bool inStage();
    platform::Runtime& runtime() { return runtime_; }
    driver::Driver& driver() { return driver_; }

    // The scene objects with a tap bound (moves.cpp), and those of the room
    // views and close-ups (appearance.cpp).
    PerLoad<Objects> boundObjects;
    PerLoad<Objects> viewObjects;
    // One of the shell's elements by name (the item box, its arrows, the
    // menu button: one of each in the shared scenes), looked up once a load.
    platform::Element* shellElement(const std::string& name);

private:
    std::string stage_;
    platform::Runtime runtime_;
    std::ostringstream out_;
    driver::Driver driver_;
    std::vector<std::string> newGame_;
    std::vector<std::string> leaveAndContinue_;
    std::vector<std::string> leaveMidSequence_;
    std::size_t storedFrom_{0};
    // The waits begun by the stage's own routines so far.
    std::uint64_t stageWaits_{0};
    std::string continueSpot_;
    bool spotsKnown_{false};
    PerLoad<std::map<std::string, platform::Element*, std::less<>>> shellElements_;
};

}  // namespace explore
