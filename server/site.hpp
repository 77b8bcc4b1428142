#pragma once
// What the server answers, by exact path: the game's documents and reports
// under /trelm/, the web pages under the web root, the game's page for
// browsers under /play/ (when it has one), and the maker's figures.
// Anything else is 404; no part of a request is ever used as a file name.
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/content.hpp"
#include "server/http_message.hpp"
#include "server/play_files.hpp"
#include "server/report_query.hpp"
#include "server/report_store.hpp"
#include "server/throttled_line.hpp"

namespace server {

class Site {
public:
    Site(const ContentOptions& content, ReportStore& store);

    Response answer(const Request& req);
    // Whether answering waits on the report store (a report or the figures):
    // the HTTP layer answers those off the threads that serve connections.
    bool usesStore(const Request& req) const;

private:
    enum class Methods { read, report };  // GET and HEAD; GET only
    struct Route {
        Methods methods;
        bool usesStore;
        std::function<Response(const Request&)> answer;
    };

    Response sendFile(ServedFile& file, const char* contentType);
    Response sendBanner(const Request& req);
    Response storeReport(ReportKind kind, const Request& req);
    Response sendFigures();

    Content content_;
    std::optional<PlayFiles> play_;
    ReportStore& store_;
    std::unordered_map<std::string, Route> routes_;
    ThrottledLine reportNotStored_{std::cerr, "a report was not stored"};
    ThrottledLine figuresNotRead_{std::cerr, "the figures could not be read"};
};

}  // namespace server
