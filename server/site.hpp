#pragma once
// What the server answers, by exact path: the game's documents and reports
// under /trelm/, the web pages under the web root, and the maker's figures.
// Anything else is 404; no part of a request is ever used as a file name.
#include <functional>
#include <string>
#include <unordered_map>

#include "server/content.hpp"
#include "server/report_query.hpp"
#include "server/report_store.hpp"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace server {

class Site {
public:
    Site(const ContentOptions& content, ReportStore& store);

    void handle(const httplib::Request& req, httplib::Response& res);

private:
    enum class Methods { read, report };  // GET and HEAD; GET only
    struct Route {
        Methods methods;
        std::function<void(const httplib::Request&, httplib::Response&)> answer;
    };

    void sendFile(ServedFile& file, const char* contentType, httplib::Response& res);
    void sendBanner(const httplib::Request& req, httplib::Response& res);
    void storeReport(ReportKind kind, const httplib::Request& req, httplib::Response& res);
    void sendFigures(httplib::Response& res);

    Content content_;
    ReportStore& store_;
    std::unordered_map<std::string, Route> routes_;
};

}  // namespace server
