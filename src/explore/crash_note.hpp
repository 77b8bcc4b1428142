#pragma once
// The move being tried, kept as a ready script so that a crash in it can
// still say which path led there: a handler of the fatal signals writes it
// to the standard error before the program dies.
#include <string>
#include <vector>

namespace explore::crash_note {

// The state whose moves are tried next, as the path that reaches it.
void setState(const std::string& stage, const std::vector<std::string>& newGame,
              const std::vector<std::vector<std::string>>& path);
// The move tried now from that state.
void setMove(const std::vector<std::string>& move);
void clear();

}  // namespace explore::crash_note
