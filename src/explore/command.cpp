/*
 * Searches one stage and turns the result into output and an exit status. The world built here is
 * the one the search starts from, and a factory lets the search build more like it. The text
 * report is written first, then the JSON, then one script for each finding that has a reproducer.
 */
#include "explore/command.hpp"

#include <sched.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <thread>

#include "explore/report.hpp"
#include "explore/search.hpp"
#include "explore/world.hpp"

namespace explore {

namespace {

// The cores this process may run on (taskset and cgroups' cpusets count).
int usableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int runCommand(const CommandOptions& o) {
    World world(o.contentDir, o.stage);
    Options options;
    options.maxStates = o.maxStates;
    options.threads = o.threads > 0 ? o.threads : usableCores();
    // The factory holds the options by reference, which works because the search ends before this
    // function returns.
    options.anotherWorld = [&o] { return std::make_unique<World>(o.contentDir, o.stage); };
    const Result result = search(world, options);
    writeText(std::cout, result);
    if (!o.jsonFile.empty()) {
        std::ofstream json(o.jsonFile);
        writeJson(json, result);
        // A file that could not be opened leaves the stream failed, so this one test covers that
        // too; the scripts are then not written.
        if (!json) {
            std::cerr << "cannot write " << o.jsonFile << "\n";
            return 2;
        }
    }
    if (!o.scriptsDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.scriptsDir, ec);
        for (std::size_t i = 0; i < result.findings.size(); ++i) {
            const std::string script = reproducer(result, i);
            if (script.empty()) continue;
            // The number is the finding's place in the result, counted from 1, so a skipped
            // finding leaves a gap: finding-1, finding-3.
            const auto file = std::filesystem::path(o.scriptsDir) / ("finding-" + std::to_string(i + 1) + ".trelm");
            std::ofstream(file) << script;
        }
    }
    // An unfinished search outranks its findings: it answers 2 even when it has already found a
    // failure.
    if (!result.totals.complete) return 2;
    return result.failed() ? 1 : 0;
}

}  // namespace explore
