#include "explore/script_text.hpp"

namespace explore {

std::string scriptOf(const std::string& stage, const std::string& header, const std::vector<std::string>& newGame,
                     const std::vector<std::vector<std::string>>& path) {
    std::string out = "# " + header + "\n";
    out += "# replay: trelm --headless --local-documents --scene " + stage + " --script FILE\n";
    for (const std::string& line : newGame) out += line + "\n";
    for (const auto& move : path) {
        for (const std::string& line : move) out += line + "\n";
        if (move.empty() || move.back() != "settle") out += "settle\n";
    }
    return out;
}

}  // namespace explore
