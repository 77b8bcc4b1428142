#include "server/site.hpp"

#include <httplib.h>

#include <iostream>

#include "server/query_text.hpp"
#include "server/stats_page.hpp"

namespace server {

namespace {

constexpr const char* kDocumentType = "text/plain; charset=utf-8";
constexpr const char* kPageType = "text/html; charset=utf-8";

void answer(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text + "\n", "text/plain; charset=utf-8");
}

}  // namespace

Site::Site(const ContentOptions& content, ReportStore& store) : content_(content), store_(store) {
    auto file = [this](ServedFile& f, const char* type) {
        return Route{Methods::read, [this, &f, type](const auto&, auto& res) { sendFile(f, type, res); }};
    };
    auto report = [this](ReportKind kind) {
        return Route{Methods::report, [this, kind](const auto& req, auto& res) { storeReport(kind, req, res); }};
    };
    routes_ = {
        {"/trelm/c.php", file(content_.configuration, kDocumentType)},
        {"/trelm/h.php", file(content_.hints, kDocumentType)},
        {"/trelm/i.php", report(ReportKind::start)},
        {"/trelm/stage.php", report(ReportKind::clear)},
        {"/trelm/webview/banner.php", {Methods::read, [this](const auto& req, auto& res) { sendBanner(req, res); }}},
        {"/webview/ourapp/ourapp.php", file(content_.ownApps, kPageType)},
        {"/webview/ourapp/oneapp.php", file(content_.ownAppsList, kPageType)},
        {"/webview/incentive/offer.php", file(content_.incentiveOffer, kPageType)},
        {"/stats", {Methods::read, [this](const auto&, auto& res) { sendFigures(res); }}},
    };
}

void Site::handle(const httplib::Request& req, httplib::Response& res) {
    auto route = routes_.find(req.path);
    if (route == routes_.end()) return answer(res, 404, "not found");
    bool allowed = req.method == "GET" || (req.method == "HEAD" && route->second.methods == Methods::read);
    if (!allowed) {
        res.set_header("Allow", route->second.methods == Methods::read ? "GET, HEAD" : "GET");
        return answer(res, 405, "method not allowed");
    }
    route->second.answer(req, res);
}

void Site::sendFile(ServedFile& file, const char* contentType, httplib::Response& res) {
    auto body = file.body();
    res.status = 200;
    // The game asks afresh at every start; an edited document must reach it.
    res.set_header("Cache-Control", "no-cache");
    res.set_content(*body, contentType);
}

// The slot's "param" chooses the banner's form; only the rectangle differs.
void Site::sendBanner(const httplib::Request& req, httplib::Response& res) {
    bool rectangle = req.get_param_value_count("param") == 1 && req.get_param_value("param") == "rect";
    sendFile(rectangle ? content_.rectangleBanner : content_.footerBanner, kPageType, res);
}

void Site::storeReport(ReportKind kind, const httplib::Request& req, httplib::Response& res) {
    auto params = parseQuery(req.target);
    if (!params) return answer(res, 400, "bad report: malformed query");
    auto checked = checkReport(kind, *params);
    if (auto* refusal = std::get_if<Refusal>(&checked)) return answer(res, 400, "bad report: " + refusal->reason);
    const Report& r = std::get<Report>(checked);
    try {
        if (r.kind == ReportKind::start)
            store_.addStart(r.device);
        else
            store_.addClear(r.device, r.stage);
    } catch (const std::exception& e) {
        std::cerr << "trelm-server: a report was not stored: " << e.what() << "\n";
        return answer(res, 503, "the report could not be stored; try again later");
    }
    answer(res, 200, "ok");
}

void Site::sendFigures(httplib::Response& res) {
    res.status = 200;
    res.set_header("Cache-Control", "no-store");
    res.set_content(statsPage(store_.daily()), kPageType);
}

}  // namespace server
