#pragma once
// A request as the site sees it and the answer it makes, apart from the HTTP
// library: the site never touches sockets or parsers.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

struct Request {
    std::string_view method;  // "GET", "HEAD", ...
    std::string_view target;  // as sent: path and query
    std::string path;         // the target's path, percent-decoded
    std::string_view acceptEncoding{};  // the Accept-Encoding header, "" when none
};

struct Response {
    int status{200};
    std::string contentType{"text/plain; charset=utf-8"};
    std::vector<std::pair<std::string, std::string>> headers;
    // Shared so that a served file goes out without a copy per request.
    std::shared_ptr<const std::string> body;
};

// A short answer in plain text, a line of its own.
inline Response plainText(int status, const std::string& text) {
    Response r;
    r.status = status;
    r.body = std::make_shared<const std::string>(text + "\n");
    return r;
}

}  // namespace server
