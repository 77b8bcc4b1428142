/*
 * Runs an external program under mono and hands back what it printed. Input and output travel
 * through files in a temporary directory, so neither side can block on a full pipe. Failure to
 * start, a signal or a non-zero exit gives no value, while a successful run that prints nothing
 * gives an empty string.
 */
#include "support/oracle.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.hpp"

extern char** environ;

namespace test_support {
namespace {

// A file that cannot be opened reads as an empty string; binary mode keeps bytes unchanged.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

bool oracleAvailable() {
    // Looked up once per process; the error_code overloads make a failed lookup count as absent
    // instead of throwing.
    static const bool available = [] {
        const std::string exe = TRELM_ORACLE;
        std::error_code ec;
        return !exe.empty() && std::filesystem::exists(exe, ec) && std::filesystem::exists(TRELM_MONO, ec);
    }();
    return available;
}

std::optional<std::string> runOracle(const std::vector<std::string>& args, const std::string& input) {
    if (!oracleAvailable()) return std::nullopt;
    TempDir dir;
    const auto in = dir / "in", out = dir / "out";
    std::ofstream(in, std::ios::binary) << input;

    std::vector<std::string> argv{TRELM_MONO, TRELM_ORACLE};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers refer into argv's strings, so argv must stay unchanged until the spawn.
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return readFile(out);
}

std::string fixture(const std::string& relativePath) { return readFile(std::filesystem::path(TRELM_TEST_FIXTURES) / relativePath); }

}  // namespace test_support
