#pragma once
// One client connection, as a state machine on its thread's event loop:
// wait for a request (idle time-out), read its header (header time-out and
// limits), answer it (on the store pool when it waits on the store), write
// the answer, and go round again while the client keeps the connection.
// Requests sent before their answers (pipelined) are read from the buffer
// in turn, so their answers go out in order.
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/span_body.hpp>

#include <atomic>
#include <memory>
#include <optional>

#include "server/http_limits.hpp"
#include "server/http_message.hpp"

namespace server {

struct HttpHandler;

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    // open counts the connections; this one is counted until it is gone.
    HttpConnection(boost::asio::ip::tcp::socket socket, const HttpLimits& limits, const HttpHandler& handler,
                   boost::asio::thread_pool& storePool, std::atomic<std::size_t>& open);
    ~HttpConnection();

    void start() { waitForRequest(); }

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::empty_body>;
    void waitForRequest();
    void readHeader();
    void onHeader(boost::beast::error_code ec);
    void answer(Request request, bool closeAfter);
    Response answerSafely(const Request& request) const;
    void write(Response response, bool closeAfter);
    void refuse(int status, const char* text);
    void closeGently();
    void drain();

    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    bool head_{false};  // the request being answered is a HEAD
    std::shared_ptr<const std::string> body_;  // held while the answer is written
    boost::beast::http::response<boost::beast::http::span_body<const char>> response_;
    const HttpLimits& limits_;
    const HttpHandler& handler_;
    boost::asio::thread_pool& storePool_;
    std::atomic<std::size_t>& open_;
};

}  // namespace server
