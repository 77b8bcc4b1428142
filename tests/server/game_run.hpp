#pragma once
// The game program run headless from a script against a server, with the
// output of both streams and the run's log file kept.
#include <cstdlib>
#include <fstream>
#include <string>

#include "server_process.hpp"
#include "support/temp_dir.hpp"

namespace server_testing {

struct GameRun {
    int status;
    std::string output;  // what the terminal showed
    std::string log;     // the log file of the run, in the data folder
};

inline GameRun runGame(const test_support::TempDir& dir, const std::string& server, const std::string& script,
                       const std::string& options = "") {
    std::ofstream(dir / "script.trelm") << script;
    const std::string cmd = std::string(TRELM_GAME_EXE) + " --headless --data-dir " + (dir / "data").string() + " --server " +
                            server + "trelm/ --web-root " + server + " --setting http_timeout_seconds=1 " + options +
                            " --script " + (dir / "script.trelm").string() + " > " + (dir / "out.txt").string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return {WEXITSTATUS(status), readFile(dir / "out.txt"), readFile(dir / "data" / "logs" / "trelm.log")};
}

}  // namespace server_testing
