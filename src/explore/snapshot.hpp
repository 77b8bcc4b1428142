#pragma once
// Snapshot: a quiet state of the game as data, and putting it back.
//
// A state is what a player's next move depends on once no routine runs:
// the state store and the shell's footer kind, and for every element of
// the stage's scenes its active flag and position and its components'
// fields: graphics (enabled, colour, tap testing, picture, text), buttons,
// scene objects' flags, the views and the close-up stack, the item box and
// its cells, the dialogue open and where each dialogue entry stands, the
// stage controller's hint id and the fields a stage hands over through
// `ownFields`.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Runtime;
}

namespace explore {

// Two 64-bit hashes of a whole state: equal states, equal keys.
struct StateKey {
    std::uint64_t a{0}, b{0};
    friend bool operator==(const StateKey&, const StateKey&) = default;
};

struct Snapshot {
    std::string globals;                   // the state store, the footer kind
    std::string bytes;                     // every element's part, one after another
    std::vector<std::uint32_t> ends;       // where each element's part ends in `bytes`
    std::vector<std::uint64_t> partHashes;  // of each part
    StateKey key;

    std::size_t parts() const { return ends.size(); }
    std::string_view part(std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(bytes).substr(begin, ends[i] - begin);
    }
    friend bool operator==(const Snapshot& a, const Snapshot& b) { return a.globals == b.globals && a.bytes == b.bytes; }
};

// Captures and restores the stage's scenes (the stage's own and its shared
// ones, by name, in that order). It learns which components to read once
// per set of loaded scenes.
class Capturer {
public:
    Capturer(platform::Runtime& rt, std::vector<std::string> scenes);
    ~Capturer();

    // `previous`, a capture of the same scenes, spares hashing what did not change.
    Snapshot capture(const Snapshot* previous = nullptr);
    // What a capture would hold as its globals: the state store and the footer kind.
    static std::string globals();
    // Puts `target` back into the loaded scenes, which hold `live` now: only
    // the parts that differ are written. False when the scenes are not the
    // ones the state was taken from (another number of elements).
    bool restore(const Snapshot& target, const Snapshot& live);

    struct Layout;  // which component of which element is what

private:
    Layout& layout();

    platform::Runtime& rt_;
    std::vector<std::string> scenes_;
    std::unique_ptr<Layout> layout_;
};

}  // namespace explore
