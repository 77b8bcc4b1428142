/*
 * Joins driver lines into a script: two comment lines, the new game's lines, then the moves.
 */
#include "explore/script_text.hpp"

namespace explore {

std::string movesText(const Path& path) {
    std::string out;
    for (const auto& move : path) {
        for (const std::string& line : move) out += line + "\n";
        // A move that already ends in "settle" gets no second one; "tap A" alone becomes "tap A",
        // "settle".
        if (move.empty() || move.back() != "settle") out += "settle\n";
    }
    return out;
}

std::string scriptOf(const std::string& stage, const std::string& header, const std::vector<std::string>& newGame,
                     const Path& path) {
    std::string out = "# " + header + "\n";
    out += "# replay: trelm --headless --local-documents --scene " + stage + " --script FILE\n";
    for (const std::string& line : newGame) out += line + "\n";
    return out + movesText(path);
}

}  // namespace explore
