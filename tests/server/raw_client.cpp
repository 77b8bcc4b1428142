/*
 * Talks to the server over a bare TCP socket, so that tests can send unfinished or malformed
 * requests that an HTTP library would not produce. Waits go through poll, so a silent server
 * cannot block a test for good. An fd_ of -1 marks a failed connection, and statusesOf splits the
 * received text into answers.
 */
#include "raw_client.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace server_testing {

RawClient::RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

RawClient::~RawClient() {
    if (fd_ >= 0) ::close(fd_);
}

bool RawClient::send(std::string_view bytes) {
    while (!bytes.empty()) {
        pollfd p{fd_, POLLOUT, 0};
        // Waits up to a second for room, for each piece sent; a peer that has stopped reading ends
        // in false.
        if (::poll(&p, 1, 1000) <= 0 || (p.revents & (POLLERR | POLLHUP))) return false;
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
        // would kill the test.
        ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string RawClient::receive(std::chrono::milliseconds quiet) {
    std::string text;
    char buf[4096];
    while (true) {
        pollfd p{fd_, POLLIN, 0};
        // The quiet time starts anew after each piece, so it limits the silence and not the whole
        // wait.
        if (::poll(&p, 1, static_cast<int>(quiet.count())) <= 0) return text;
        ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n <= 0) return text;
        text.append(buf, static_cast<size_t>(n));
    }
}

bool RawClient::closedWithin(std::chrono::milliseconds time) {
    auto deadline = std::chrono::steady_clock::now() + time;
    char buf[4096];
    while (std::chrono::steady_clock::now() < deadline) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        // The cast rounds down, so 1 ms is added to avoid spinning on a zero wait near the
        // deadline.
        if (::poll(&p, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
        if (::recv(fd_, buf, sizeof buf, 0) <= 0) return true;
    }
    return false;
}

std::vector<int> statusesOf(const std::string& text) {
    std::vector<int> statuses;
    size_t at = 0;
    while (true) {
        at = text.find("HTTP/1.", at);
        size_t end = text.find("\r\n\r\n", at);
        if (at == std::string::npos || end == std::string::npos) return statuses;
        // "HTTP/1.1 " is 9 characters, so the number starts there.
        statuses.push_back(std::atoi(text.c_str() + at + 9));
        std::string head = text.substr(at, end - at);
        size_t length = 0;
        if (size_t cl = head.find("Content-Length: "); cl != std::string::npos) length = std::strtoul(head.c_str() + cl + 16, nullptr, 10);
        // Skips the body by its stated length, so text inside it is not taken for another answer.
        at = end + 4 + length;
    }
}

}  // namespace server_testing
