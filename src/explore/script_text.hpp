#pragma once
// A path of moves from new game written as a driver script that replays it.
#include <string>
#include <vector>

namespace explore {

using Path = std::vector<std::vector<std::string>>;

// `header` becomes the script's opening comment; each move is followed by
// `settle`, so the replay waits where the search waited.
std::string scriptOf(const std::string& stage, const std::string& header, const std::vector<std::string>& newGame,
                     const Path& path);
// The lines of the moves alone.
std::string movesText(const Path& path);

}  // namespace explore
