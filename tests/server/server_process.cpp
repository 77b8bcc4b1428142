#include "server_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>


#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>

namespace server_testing {

ServerProcess::ServerProcess(std::vector<std::string> args, const std::filesystem::path& stderrFile) {
    args.insert(args.begin(), TRELM_SERVER_EXE);
    args.insert(args.end(), {"--port", "0"});
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        int err = open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, STDERR_FILENO);
        close(out[0]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    // The first line, or nothing within the deadline (a server that cannot
    // start exits and closes the pipe).
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (firstLine_.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[256];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        firstLine_.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);  // later output goes nowhere; the server ignores SIGPIPE
    if (auto nl = firstLine_.find('\n'); nl != std::string::npos) firstLine_.resize(nl);
    std::smatch m;
    if (std::regex_match(firstLine_, m, std::regex(R"(listening on http://127\.0\.0\.1:(\d+)/)")))
        port_ = std::stoi(m[1]);
}

ServerProcess::~ServerProcess() { stop(); }

int ServerProcess::stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace server_testing
