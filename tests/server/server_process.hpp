#pragma once
// The server program run by a test: started on a free port, its first
// output line read for the address, stopped with SIGTERM at the end.
#include <filesystem>
#include <string>
#include <vector>

namespace server_testing {

class ServerProcess {
public:
    // Starts the server with these arguments (--port 0 is added) and waits
    // for its "listening on" line; port() stays 0 when it does not come.
    ServerProcess(std::vector<std::string> args, const std::filesystem::path& stderrFile);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; }
    int pid() const { return pid_; }
    const std::string& firstLine() const { return firstLine_; }
    // Stops the server and answers its exit status.
    int stop();

private:
    int pid_{-1};
    int port_{0};
    std::string firstLine_;
};

// The whole of a file, such as the server's standard error.
std::string readFile(const std::filesystem::path& file);

}  // namespace server_testing
