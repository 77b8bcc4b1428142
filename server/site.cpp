/*
 * Maps each request path to a handler and turns the outcome into an HTTP response. The constructor
 * fills the route table; answer() then finds the exact path, checks the method and calls the
 * route's handler, which sends held content, stores a report or builds the figures page.
 * Exceptions from the store become 503 answers here. usesStore() reads the same table, so a caller
 * can learn beforehand whether a request's route works with the store.
 */
#include "server/site.hpp"

#include <iostream>

#include "server/query_text.hpp"
#include "server/stats_page.hpp"

namespace server {

namespace {

constexpr const char* kDocumentType = "text/plain; charset=utf-8";
constexpr const char* kPageType = "text/html; charset=utf-8";

Response page(const char* contentType, const char* cacheControl, std::shared_ptr<const std::string> body) {
    Response r;
    r.contentType = contentType;
    r.headers = {{"Cache-Control", cacheControl}};
    r.body = std::move(body);
    return r;
}

}  // namespace

// The handlers capture this and references into content_, so the Site must stay at one address
// while its routes are in use.
Site::Site(const ContentOptions& content, ReportStore& store) : content_(content), store_(store) {
    auto file = [this](ServedFile& f, const char* type) {
        return Route{Methods::read, false, [this, &f, type](const Request&) { return sendFile(f, type); }};
    };
    auto report = [this](ReportKind kind) {
        return Route{Methods::report, true, [this, kind](const Request& req) { return storeReport(kind, req); }};
    };
    routes_ = {
        {"/trelm/c.php", file(content_.configuration, kDocumentType)},
        {"/trelm/h.php", file(content_.hints, kDocumentType)},
        {"/trelm/i.php", report(ReportKind::start)},
        {"/trelm/stage.php", report(ReportKind::clear)},
        {"/trelm/webview/banner.php", {Methods::read, false, [this](const Request& req) { return sendBanner(req); }}},
        {"/webview/ourapp/ourapp.php", file(content_.ownApps, kPageType)},
        {"/webview/ourapp/oneapp.php", file(content_.ownAppsList, kPageType)},
        {"/webview/incentive/offer.php", file(content_.incentiveOffer, kPageType)},
        {"/shop/", file(content_.shopPage, kPageType)},
        {"/developer/", file(content_.developerPage, kPageType)},
        {"/messaging/", file(content_.messagingPage, kPageType)},
        {"/review/", file(content_.reviewPage, kPageType)},
        {"/webview/ourapp/icon.png", file(content_.appIcon, "image/png")},
        {"/stats", {Methods::read, true, [this](const Request&) { return sendFigures(); }}},
    };
    // Without a game folder nothing under /play is routed, and those paths answer 404.
    if (content.playDir.empty()) return;
    play_.emplace(content.playDir);
    // The redirect adds the trailing slash, without which a relative link in the page would
    // resolve against the root.
    routes_["/play"] = {Methods::read, false, [](const Request&) {
        Response r = plainText(301, "the game is at /play/");
        r.headers.emplace_back("Location", "/play/");
        return r;
    }};
    // Routes match on the whole path, so req.path is a key that play_ holds and its lookup does
    // not throw.
    for (const std::string& path : play_->paths())
        routes_[path] = {Methods::read, false, [this](const Request& req) { return play_->answer(req.path, req.acceptEncoding); }};
}

bool Site::usesStore(const Request& req) const {
    auto route = routes_.find(req.path);
    return route != routes_.end() && route->second.usesStore;
}

Response Site::answer(const Request& req) {
    auto route = routes_.find(req.path);
    if (route == routes_.end()) return plainText(404, "not found");
    // HEAD is refused on report routes, because running their handler would store a report.
    bool allowed = req.method == "GET" || (req.method == "HEAD" && route->second.methods == Methods::read);
    if (!allowed) {
        Response res = plainText(405, "method not allowed");
        res.headers.emplace_back("Allow", route->second.methods == Methods::read ? "GET, HEAD" : "GET");
        return res;
    }
    return route->second.answer(req);
}

Response Site::sendFile(ServedFile& file, const char* contentType) {
    // The game asks afresh at every start; an edited document must reach it.
    return page(contentType, "no-cache", file.body());
}

// The slot's "param" chooses the banner's form; only the rectangle differs.
Response Site::sendBanner(const Request& req) {
    // A malformed query or a repeated parameter gets the footer banner, not an error: "param=rect"
    // gives the rectangle, "param=rect&param=rect" the footer.
    auto params = parseQuery(req.target);
    bool rectangle = params && params->count("param") == 1 && params->find("param")->second == "rect";
    return sendFile(rectangle ? content_.rectangleBanner : content_.footerBanner, kPageType);
}

Response Site::storeReport(ReportKind kind, const Request& req) {
    auto params = parseQuery(req.target);
    if (!params) return plainText(400, "bad report: malformed query");
    auto checked = checkReport(kind, *params);
    if (auto* refusal = std::get_if<Refusal>(&checked)) return plainText(400, "bad report: " + refusal->reason);
    const Report& r = std::get<Report>(checked);
    try {
        // No time is passed, so the report is dated by the server's clock as it is stored.
        if (r.kind == ReportKind::start)
            store_.addStart(r.device);
        else
            store_.addClear(r.device, r.stage);
    } catch (const StoreUnavailable&) {
        // Caught ahead of std::exception, its base, and not reported here: PostgresReportStore
        // logs the loss of its database itself.
        return plainText(503, "the report could not be stored; try again later");
    } catch (const std::exception& e) {
        reportNotStored_.report(e.what());
        return plainText(503, "the report could not be stored; try again later");
    }
    return plainText(200, "ok");
}

Response Site::sendFigures() {
    try {
        // Reading the figures and building the page both happen inside the try, so a failure in
        // either answers 503.
        return page(kPageType, "no-store", std::make_shared<const std::string>(statsPage(store_.daily())));
    } catch (const std::exception& e) {
        figuresNotRead_.report(e.what());
        return plainText(503, "the figures cannot be read now; try again later");
    }
}

}  // namespace server
