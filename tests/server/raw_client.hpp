#pragma once
// A client on a bare loopback socket, for the clients no HTTP library would
// be: idle, slow, flooding, pipelining. Every wait is bounded.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace server_testing {

class RawClient {
public:
    explicit RawClient(int port);  // connected() says whether it is
    ~RawClient();
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return fd_ >= 0; }
    // False once the server no longer takes bytes (closed or reset).
    bool send(std::string_view bytes);
    // What arrives until the server closes or nothing more comes within quiet.
    std::string receive(std::chrono::milliseconds quiet);
    // Whether the server closes the connection within the time (what it
    // sends before is dropped).
    bool closedWithin(std::chrono::milliseconds time);

private:
    int fd_{-1};
};

// The status codes of the HTTP answers in text, in order (each answer's
// body skipped by its Content-Length).
std::vector<int> statusesOf(const std::string& text);

}  // namespace server_testing
