#pragma once
// Snapshot: a quiet state of the game as data, and putting it back.
//
// A state is what a player's next move depends on once no routine runs:
// the state store and the shell's footer kind, and for every element of
// the loaded scenes (the surviving environment aside) its active flag and
// position and its components' fields: graphics (enabled, colour, tap
// testing, picture, text), buttons, scene objects' flags, the views and
// the close-up stack, the item box and its cells, the dialogue open and
// where each dialogue entry stands, the stage controller's hint id and the
// fields a stage hands over through `ownFields`.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace explore {

struct Snapshot {
    std::string globals;                // the state store, the footer kind
    std::vector<std::string> elements;  // one part per element, in load and tree order
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Captures the scenes named (the stage's and its shared ones), in that order.
Snapshot capture(platform::Runtime& rt, const std::vector<std::string>& scenes);

// Puts `target` back into the loaded scenes, which hold `live` now: only the
// parts that differ are written. False when the scenes are not the ones the
// state was taken from (another number of elements).
bool restore(platform::Runtime& rt, const std::vector<std::string>& scenes, const Snapshot& target, const Snapshot& live);

// Two 64-bit hashes of the whole state: equal states, equal keys.
struct StateKey {
    std::uint64_t a{0}, b{0};
    friend bool operator==(const StateKey&, const StateKey&) = default;
};
StateKey keyOf(const Snapshot& s);

}  // namespace explore
