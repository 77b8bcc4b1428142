#pragma once
// `trelm explore STAGE`: searches the stage and reports; answers the exit
// status (0: nothing wrong, 1: a dead end or a fault, 2: the search could
// not run or did not finish).
#include <cstddef>
#include <filesystem>
#include <string>

#include "explore/search.hpp"

namespace explore {

struct CommandOptions {
    std::string stage;
    std::filesystem::path contentDir;
    std::size_t maxStates{Options{}.maxStates};
    std::string jsonFile;    // empty: no JSON
    std::string scriptsDir;  // empty: the reproducers only in the report
    int threads{0};          // 0: one a core the program may run on
};

int runCommand(const CommandOptions& options);

}  // namespace explore
