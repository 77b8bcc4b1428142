#include "server/http_connection.hpp"

#include <boost/asio/post.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <iostream>
#include <iterator>

#include "server/http_server.hpp"
#include "server/query_text.hpp"

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;
namespace asio = boost::asio;

namespace {

// A client that has had its answer and still sends is read (and its bytes
// dropped) this long before the connection is closed, so that the answer is
// not lost to a reset.
constexpr auto kLinger = std::chrono::seconds(1);
constexpr std::size_t kReadSize = 1024;

std::string_view view(beast::string_view s) { return {s.data(), s.size()}; }

// What the client sent is not HTTP (as against a client gone or too slow).
bool isParseError(beast::error_code ec) {
    return ec && ec.category() == http::make_error_code(http::error::bad_target).category();
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const HttpLimits& limits, const HttpHandler& handler,
                               asio::thread_pool& storePool, std::atomic<std::size_t>& open)
    : stream_(std::move(socket)),
      // Room for a whole header and one read more; what is past it is refused.
      buffer_(limits.headerBytes + kReadSize),
      limits_(limits),
      handler_(handler),
      storePool_(storePool),
      open_(open) {
    ++open_;
}

HttpConnection::~HttpConnection() { --open_; }

void HttpConnection::waitForRequest() {
    if (buffer_.size() > 0) return readHeader();  // the next pipelined request is here already
    stream_.expires_after(limits_.idleTimeout);
    stream_.async_read_some(buffer_.prepare(kReadSize), [self = shared_from_this()](beast::error_code ec, std::size_t n) {
        if (ec) return self->stream_.close();  // the client left, or stayed silent too long
        self->buffer_.commit(n);
        self->readHeader();
    });
}

void HttpConnection::readHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.headerBytes));
    stream_.expires_after(limits_.headerTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->onHeader(ec); });
}

void HttpConnection::onHeader(beast::error_code ec) {
    if (ec == http::error::header_limit || ec == http::error::buffer_overflow)
        return refuse(431, "request header fields too large");
    if (ec == http::error::end_of_stream || (ec && !isParseError(ec))) return stream_.close();  // gone, or too slow
    if (ec) return refuse(400, "bad request");

    const auto& message = parser_->get();
    if (static_cast<std::size_t>(std::distance(message.begin(), message.end())) > limits_.headerFields)
        return refuse(431, "request header fields too large");
    // Bodies are never read: a request with one is answered and the
    // connection closed, as what follows the header cannot be told apart
    // from the next request. A GET has no business sending one.
    bool hasBody = parser_->chunked() || parser_->content_length().value_or(0) > 0;
    if (hasBody && (message.method() == http::verb::get || message.method() == http::verb::head))
        return refuse(400, "a GET request has no body");

    // A path that does not decode names nothing: it is answered 404.
    std::string path = targetPath(view(message.target())).value_or("");
    answer(Request{.method = view(message.method_string()),
                   .target = view(message.target()),
                   .path = std::move(path),
                   .acceptEncoding = view(message[http::field::accept_encoding])},
           hasBody || !message.keep_alive());
}

// A fault in answering costs that one request a 500, never the thread.
Response HttpConnection::answerSafely(const Request& request) const {
    try {
        return handler_.answer(request);
    } catch (const std::exception& e) {
        std::cerr << "trelm-server: " << e.what() << "\n";
    } catch (...) {
    }
    return plainText(500, "internal error");
}

void HttpConnection::answer(Request request, bool closeAfter) {
    head_ = request.method == "HEAD";
    if (!handler_.blocks(request)) return write(answerSafely(request), closeAfter);
    asio::post(storePool_, [self = shared_from_this(), request = std::move(request), closeAfter] {
        Response response = self->answerSafely(request);
        asio::post(self->stream_.get_executor(), [self, response = std::move(response), closeAfter]() mutable {
            self->write(std::move(response), closeAfter);
        });
    });
}

void HttpConnection::write(Response r, bool closeAfter) {
    body_ = r.body ? std::move(r.body) : std::make_shared<const std::string>();
    response_ = {};
    response_.result(static_cast<unsigned>(r.status));
    response_.version(parser_ && parser_->get().version() == 10 ? 10 : 11);
    response_.set(http::field::content_type, r.contentType);
    for (auto& [name, value] : r.headers) response_.set(name, value);
    if (!head_) response_.body() = {body_->data(), body_->size()};
    response_.content_length(body_->size());  // for a HEAD too: what the GET would send
    response_.keep_alive(!closeAfter);
    stream_.expires_after(limits_.idleTimeout);  // a client that never reads its answers is let go
    http::async_write(stream_, response_, [self = shared_from_this(), closeAfter](beast::error_code ec, std::size_t) {
        self->body_.reset();
        if (ec) return self->stream_.close();
        if (closeAfter) return self->closeGently();
        self->waitForRequest();
    });
}

void HttpConnection::refuse(int status, const char* text) {
    head_ = false;
    write(plainText(status, text), true);
}

void HttpConnection::closeGently() {
    beast::error_code ignored;
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    buffer_.clear();
    stream_.expires_after(kLinger);
    drain();
}

void HttpConnection::drain() {
    buffer_.clear();
    stream_.async_read_some(buffer_.prepare(kReadSize), [self = shared_from_this()](beast::error_code ec, std::size_t) {
        if (ec) return self->stream_.close();
        self->drain();
    });
}

}  // namespace server
