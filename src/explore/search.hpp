#pragma once
// The breadth-first search over the quiet states a player can reach in a
// stage, from its new game, with the clear as the goal; and what it found.
//
// Each state is captured once (Snapshot) and put back before each of its
// moves, so no path is ever replayed. States are kept as their difference
// from the new game's state until they are expanded.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "explore/snapshot.hpp"

namespace explore {

class World;

struct Finding {
    enum class Kind { deadEnd, fault, unreachable, continueDifference };
    Kind kind;
    std::string title;                 // one line
    std::vector<std::string> details;  // what a reader needs to judge it
    // The moves from new game that reach it, each as its driver lines;
    // none for content that no path reaches.
    std::vector<std::vector<std::string>> path;
    bool hasPath{false};
    StateKey state{};  // for a dead end and a continue difference: the state the path reaches
};

struct Totals {
    std::size_t states{0};
    std::size_t moves{0};
    std::size_t deadEndStates{0};
    std::size_t continues{0};
    int longestPathToClear{0};  // over the states that can reach it, the most moves their shortest way takes
    int shortestClear{-1};      // moves from new game to the clear, -1 when never
    double seconds{0};
    bool complete{true};
    std::string stoppedBecause;  // why the search did not finish, when it did not
};

struct Result {
    std::vector<Finding> findings;
    Totals totals;
    std::string stage;
    // The driver lines a reproducer starts with.
    std::vector<std::string> newGame;
    bool failed() const;  // a dead end or a fault
};

struct Options {
    std::size_t maxStates{1000000};
    // Threads searching at once; each past the first plays in a world of
    // its own that `anotherWorld` makes on that thread.
    int threads{1};
    std::function<std::unique_ptr<World>()> anotherWorld;
};

// Loads the stage in `world` and searches it.
Result search(World& world, const Options& options);

}  // namespace explore
