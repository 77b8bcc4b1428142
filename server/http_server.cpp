#include "server/http_server.hpp"

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>

#include <thread>

#include "server/http_connection.hpp"

namespace server {

namespace asio = boost::asio;
using asio::ip::tcp;

namespace {

// Out of file descriptors: accepting again at once would only spin.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);

// An address, or a name such as "localhost".
tcp::endpoint endpointOf(asio::io_context& loop, const std::string& host, int port) {
    tcp::resolver resolver(loop);
    return resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service)
        .begin()
        ->endpoint();
}

std::vector<std::unique_ptr<asio::io_context>> loops(std::size_t n) {
    std::vector<std::unique_ptr<asio::io_context>> v;
    for (std::size_t i = 0; i < n; ++i) v.push_back(std::make_unique<asio::io_context>(1));
    return v;
}

}  // namespace

HttpServer::HttpServer(const Options& options, HttpHandler handler)
    : options_(options),
      handler_(std::move(handler)),
      loops_(loops(std::max<std::size_t>(options.threads, 1))),
      acceptor_(*loops_[0]),
      acceptPause_(*loops_[0]),
      signals_(*loops_[0], SIGINT, SIGTERM),
      storePool_(std::max<std::size_t>(options.storeThreads, 1)) {
    tcp::endpoint at = endpointOf(*loops_[0], options.host, options.port);
    acceptor_.open(at.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    acceptor_.bind(at);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    port_ = acceptor_.local_endpoint().port();
}

HttpServer::~HttpServer() {
    stop();
    storePool_.join();  // answers under way finish while the loops they go back to still exist
}

// Connections are dealt to the loops in turn; each stays on its loop.
void HttpServer::accept() {
    asio::io_context& loop = *loops_[nextLoop_++ % loops_.size()];
    acceptor_.async_accept(loop, [this, &loop](boost::system::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted) return;
        if (ec) {
            acceptPause_.expires_after(kAcceptPause);
            acceptPause_.async_wait([this](boost::system::error_code e) {
                if (!e) accept();
            });
            return;
        }
        if (open_.load() >= options_.limits.connections) {
            socket.close();
        } else {
            socket.set_option(tcp::no_delay(true), ec);  // an answer goes out whole at once
            auto connection = std::make_shared<HttpConnection>(std::move(socket), options_.limits, handler_, storePool_, open_);
            asio::post(loop, [connection] { connection->start(); });  // on its own loop's thread from the first step
        }
        accept();
    });
}

void HttpServer::run() {
    signals_.async_wait([this](boost::system::error_code ec, int) {
        if (!ec) stop();
    });
    accept();
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < loops_.size(); ++i) threads.emplace_back([loop = loops_[i].get()] {
        auto work = asio::make_work_guard(*loop);
        loop->run();
    });
    loops_[0]->run();
}

void HttpServer::stop() {
    for (auto& loop : loops_) loop->stop();
}

}  // namespace server
