#pragma once
// What one client may take of the server. Each is a setting of the program.
#include <chrono>
#include <cstddef>

namespace server {

struct HttpLimits {
    // The request line and header fields together, and the number of
    // fields: past either the request is answered 431 and the connection
    // closed, so a client that sends header lines without end holds no more.
    std::size_t headerBytes{8 * 1024};
    std::size_t headerFields{64};
    // From a request's first byte to the end of its header fields, and a
    // connection's wait for its next request: a client that takes longer is
    // let go.
    std::chrono::milliseconds headerTimeout{std::chrono::seconds(5)};
    std::chrono::milliseconds idleTimeout{std::chrono::seconds(10)};
    // Open connections; new ones past it are closed at once.
    std::size_t connections{10000};
};

}  // namespace server
