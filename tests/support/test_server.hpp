#pragma once
// A tiny HTTP server on the loopback interface for tests of the client. It
// serves on a thread of its own, because the client's frame blocks while a
// request is in flight. Paths:
//   /status/CODE/BODY  answers with that status and body;
//   /drop              closes the connection without answering;
//   /silent            holds the connection open and never answers;
//   /size/N            answers N bytes, their count announced;
//   /endless           answers bytes, no count announced, until the client
//                      goes (at most 256 MiB).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class TestServer {
public:
    TestServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            throw std::runtime_error("test server: cannot listen");
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }

    ~TestServer() {
        stop_ = true;
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listener_);
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A port nobody listens on: requests to it are refused.
    static std::string closedUrl() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), len);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd >= 0) answer(fd);
        }
    }

    void answer(int fd) {
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        const auto start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        if (path.rfind("/silent", 0) == 0) {
            held_.push_back(fd);
            return;
        }
        if (path.rfind("/size/", 0) == 0 || path == "/endless") {
            const bool counted = path != "/endless";
            const std::size_t size = counted ? std::stoul(path.substr(6)) : std::size_t{256} << 20;
            const std::string head = "HTTP/1.1 200 X\r\n" +
                                     (counted ? "Content-Length: " + std::to_string(size) + "\r\n" : std::string()) +
                                     "Connection: close\r\n\r\n";
            ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            const std::string chunk(64 * 1024, 'x');
            for (std::size_t sent = 0; sent < size;) {
                const ssize_t n = ::send(fd, chunk.data(), std::min(chunk.size(), size - sent), MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
        } else if (path.rfind("/status/", 0) == 0) {
            const std::string rest = path.substr(8);
            const std::string code = rest.substr(0, rest.find('/'));
            const std::string body = rest.find('/') == std::string::npos ? "" : rest.substr(rest.find('/') + 1);
            const std::string reply = "HTTP/1.1 " + code + " X\r\nContent-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + body;
            ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
        ::close(fd);  // /drop and anything else: no answer at all
    }

    int listener_{-1};
    int port_{0};
    std::atomic<bool> stop_{false};
    std::vector<int> held_;  // touched by the server thread only, until it is joined
    std::thread thread_;
};

}  // namespace testing_support
