/*
 * Keeps each view's page from fetch to drawing. A load clears the old page, starts a fetch and,
 * when the answer comes, stores its HTML or the error page; the engine's page object is built from
 * that HTML when first asked for and kept until the next load, stop or refusal. Callbacks that may
 * outlive a view reach it through a weak pointer, and a load counter tells answers to older
 * fetches apart. Changes bump a shared revision and call the listener.
 */
#include "platform/web_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/screen.hpp"
#include "platform/web_address.hpp"

namespace platform {
namespace {

// One list per thread, in order of construction; views add and remove themselves.
std::vector<WebView*>& registry() {
    thread_local std::vector<WebView*> views;
    return views;
}

PageEngine& engine() {
    static PageEngine e;
    return e;
}

std::uint64_t& revisionCount() {
    thread_local std::uint64_t n = 0;
    return n;
}

std::vector<std::string>& gameOrigins() {
    static std::vector<std::string> origins;
    return origins;
}

std::function<void()>& listener() {
    static std::function<void()> l;
    return l;
}

// What a view shows when its page could not be had.
constexpr const char* errorPage =
    "<html><body style=\"background:#f4f1ea;color:#222;font-size:5vw;padding:1.2em\">"
    "<p>ページを読み込めませんでした。</p></body></html>";

bool isWebAddress(const std::string& a) { return a.starts_with("http://") || a.starts_with("https://"); }

std::string withoutFragment(const std::string& a) { return a.substr(0, a.find('#')); }

}  // namespace

WebView::WebView() : self_(std::make_shared<WebView*>(this)) { registry().push_back(this); }
WebView::~WebView() {
    *self_ = nullptr;
    // Leaves the list before the listener runs, so a redraw from there no longer finds this view.
    std::erase(registry(), this);
    if (visible_) changed();
}
const std::vector<WebView*>& WebView::all() { return registry(); }

void WebView::setPageEngine(PageEngine e) { engine() = std::move(e); }

void WebView::setGameOrigins(const std::vector<std::string>& addresses) {
    gameOrigins().clear();
    for (const auto& a : addresses)
        if (std::string o = originOf(a); !o.empty()) gameOrigins().push_back(o);
}

bool WebView::onGameOrigin(const std::string& address) {
    // An address without an origin yields "" and matches nothing.
    const std::string o = originOf(address);
    return !o.empty() && std::find(gameOrigins().begin(), gameOrigins().end(), o) != gameOrigins().end();
}

// The address the game loaded is allowed even off its origins, but only that exact address,
// fragment aside, and not the rest of its site. Following links does not change it, so a page
// cannot widen what the view may reach.
bool WebView::mayGo(const std::string& address) const {
    return onGameOrigin(address) || (!named_.empty() && withoutFragment(address) == withoutFragment(named_));
}
std::uint64_t WebView::revision() { return revisionCount(); }
void WebView::setChangeListener(std::function<void()> l) { listener() = std::move(l); }
void WebView::changed() {
    // Counted first, so a listener that reads the revision sees the new value.
    ++revisionCount();
    if (listener()) listener()();
}

void WebView::stop() {
    html_.reset();
    loaded_ = false;
    page_.reset();
    // Makes the answer to a fetch in flight stale: it carries the older count and is dropped on
    // arrival.
    ++loads_;
    changed();
}

void WebView::load(std::string url) {
    named_ = url;
    open(std::move(url));
}

void WebView::open(std::string url) {
    url_ = std::move(url);
    stop();
    // Taken after stop(), which moves the counter; taken before, this load's own answer would
    // count as stale.
    const std::uint64_t load = loads_;
    if (!Runtime::exists()) return;
    std::weak_ptr<WebView*> self = self_;
    Runtime::current().http().get(url_, [self, load](const HttpResponse& r) {
        auto view = self.lock();
        if (!view || !*view) return;
        WebView& v = **view;
        if (load != v.loads_) return;  // a later load replaced this page
        // A page sent on elsewhere is the page of where it came from, which must be a place the view may go.
        if (!r.finalUrl.empty() && r.finalUrl != v.url_) {
            if (!v.mayGo(r.finalUrl)) {
                const std::string why = "it was sent on to " + log::excerpt(r.finalUrl) + ", off the game's servers";
                log::error("web view: the page is not shown: " + log::excerpt(v.url_) + ": " + why);
                return v.arrived(load, false, {}, why);
            }
            // Later links resolve against where the page really came from, and its right to post
            // messages is judged by that address too.
            v.url_ = r.finalUrl;
        }
        // A finished request still fails on a status of 400 or more: 404 shows the error page, not
        // the server's own body.
        if (r.done && r.status < 400) v.arrived(load, true, r.body, {});
        else v.arrived(load, false, {}, r.done ? "HTTP status " + std::to_string(r.status) : r.error);
    });
}

void WebView::arrived(std::uint64_t load, bool ok, std::string html, const std::string& error) {
    if (load != loads_) return;  // a later load replaced this page
    std::string why = ok ? "" : "the page could not be loaded: " + log::excerpt(url_) + ": " + error;
    if (ok && engine().refusal)
        if (auto refused = engine().refusal(html)) {
            why = "the page is not shown: " + log::excerpt(url_) + ": " + *refused;
            log::error("web view: " + why);
        }
    // False together with stored HTML is what failed() reports, so both are set before anyone is
    // told.
    loaded_ = why.empty();
    html_ = loaded_ ? std::move(html) : std::string(errorPage);
    changed();
    if (!loaded_) reportError(why);
    // Laid out at once, so that its pictures are asked for now, not when it is
    // first drawn; its layout may refuse it yet (and says so).
    page(Runtime::current().screen());
    // Read again because layout may have refused the page, which clears the flag and reports the
    // error itself.
    if (loaded_) reportLoaded();
}

void WebView::setMargins(Margins m) {
    margins_ = m;
    // Remembers the area these margins were measured in; rect() scales from it.
    const Screen::Area in = Runtime::exists() ? Runtime::current().screen().area() : Screen{}.area();
    marginsIn_ = {in.x, in.y, in.width, in.height};
    changed();
}

void WebView::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void WebView::post(const std::string& message) const {
    // A copy: the gate may replace itself while it runs.
    if (auto held = gate; held && !held(message)) return;
    if (onMessage) onMessage(message);
}

void WebView::reportLoaded() const {
    if (onLoaded) onLoaded(url_);
}

void WebView::reportError(const std::string& what) const {
    if (onError) onError(what);
}

// Messages are sorted out first, since their scheme is no web address and would be dropped below.
// What remains is resolved against the page's address and then opened here, handed to the system's
// browser or ignored. A page the game loaded from off its origins may link back to itself but not
// post.
void WebView::follow(const std::string& link) {
    if (link.starts_with(messageScheme)) {
        if (!onGameOrigin(url_)) {
            log::error("web view: a message from a page off the game's servers is not taken: " + log::excerpt(url_) + ": " +
                       log::excerpt(link));
            return;
        }
        return post(percentDecoded(std::string_view(link).substr(std::string_view(messageScheme).size())));
    }
    if (link.starts_with('#')) return;  // a place on the same page: there is nothing to scroll
    const std::string address = resolveLink(url_, link);
    if (!isWebAddress(address)) {
        log::info("web view: a link the view cannot follow: " + log::excerpt(address));
        return;
    }
    if (!mayGo(address)) {
        // Pages of other sites are the system's browser's to show.
        log::info("web view: a link off the game's servers goes to the system's browser: " + log::excerpt(address));
        if (Runtime::exists()) Runtime::current().handoff().open(address);
        return;
    }
    open(address);
}

// The hit is held by value because following its link may start a load, which destroys the page it
// came from.
WebPage::Hit WebView::tap(const Screen& screen, int x, int y) {
    WebPage* p = page(screen);
    if (!p) return {};
    const ViewRect r = rect(screen);
    WebPage::Hit hit = p->hitAt(x - r.x, y - r.y);
    if (!hit.link.empty()) follow(hit.link);
    return hit;
}

// Margins scale with the area: a left margin of 100 set at width 1000 becomes 50 at width 500. An
// area of zero size leaves them unscaled. Large margins can make the result negative in size,
// which page() treats as empty.
ViewRect WebView::rect(const Screen& screen) const {
    const Screen::Area now = screen.area();
    const double sx = marginsIn_.w > 0 ? static_cast<double>(now.width) / marginsIn_.w : 1;
    const double sy = marginsIn_.h > 0 ? static_cast<double>(now.height) / marginsIn_.h : 1;
    const int left = static_cast<int>(std::lround(margins_.left * sx)), right = static_cast<int>(std::lround(margins_.right * sx));
    const int top = static_cast<int>(std::lround(margins_.top * sy)), bottom = static_cast<int>(std::lround(margins_.bottom * sy));
    return {now.x + left, now.y + top, now.width - left - right, now.height - top - bottom};
}

// The element's box is relative to the view, so the view's corner is added: a view at x 50 with a
// box at x 10, 20 wide, gives 70.
std::optional<Vec2> WebView::centreOf(const Screen& screen, const std::string& id) {
    WebPage* p = page(screen);
    const auto box = p ? p->boxOf(id) : std::nullopt;
    if (!box) return std::nullopt;
    const ViewRect r = rect(screen);
    return Vec2{r.x + box->x + box->w / 2.0f, r.y + box->y + box->h / 2.0f};
}

WebPage* WebView::page(const Screen& screen) {
    const ViewRect r = rect(screen);
    if (!html_ || r.empty()) return nullptr;
    // Built once per stored HTML; later calls only lay it out again at the current size.
    if (!page_) {
        if (!engine()) return nullptr;
        std::weak_ptr<WebView*> self = self_;
        PageContext context;
        context.changed = [self] {
            if (auto view = self.lock(); view && *view) changed();
        };
        // Asked at fetch time, so pictures obey the same rule as links, with the origins then in
        // force; once the view is gone the answer is no.
        context.mayFetch = [self](const std::string& address) {
            auto view = self.lock();
            return view && *view && (*view)->mayGo(address);
        };
        page_ = engine().make(*html_, url_, std::move(context));
        if (!page_) return nullptr;
    }
    page_->layout(r.w, r.h);
    // Known only after layout, unlike the refusal checked on the raw HTML at arrival. The page is
    // swapped for the error page, and the call repeats to build and lay that out.
    if (auto refused = page_->refusal()) {
        const std::string why = "the page is not shown: " + log::excerpt(url_) + ": " + *refused;
        log::error("web view: " + why);
        page_.reset();
        html_ = errorPage;
        loaded_ = false;
        changed();
        reportError(why);
        return page(screen);
    }
    return page_.get();
}

}  // namespace platform
