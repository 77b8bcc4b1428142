#pragma once
// The HTTP layer: a fixed pool of threads, each running its own event loop
// over the connections given to it, so that an idle, slow or half-sent
// connection costs a little memory and never a thread. Answers that wait on
// the report store run on a pool of their own, so that documents keep being
// served however slow the store is.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/http_limits.hpp"
#include "server/http_message.hpp"

namespace server {

struct HttpHandler {
    std::function<Response(const Request&)> answer;
    std::function<bool(const Request&)> blocks;  // answer() may wait: run it on the store pool
};

class HttpServer {
public:
    struct Options {
        std::string host;
        int port{0};  // 0: any free port
        HttpLimits limits;
        std::size_t threads{1};
        std::size_t storeThreads{1};
    };
    // Listens at once; throws std::system_error when it cannot.
    HttpServer(const Options& options, HttpHandler handler);
    ~HttpServer();

    int port() const { return port_; }
    // Serves until SIGINT or SIGTERM, or stop().
    void run();
    void stop();

private:
    void accept();

    Options options_;
    HttpHandler handler_;
    std::vector<std::unique_ptr<boost::asio::io_context>> loops_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer acceptPause_;
    // Taken from the start, so that a stop asked for before run() waits for it.
    boost::asio::signal_set signals_;
    std::size_t nextLoop_{0};
    std::atomic<std::size_t> open_{0};
    int port_{0};
    boost::asio::thread_pool storePool_;
};

}  // namespace server
