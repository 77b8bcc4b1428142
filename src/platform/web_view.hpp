#pragma once
// The in-app web view: the page at its address, shown in a rectangle given
// as margins from the edges of the game's area (pixels), over every canvas but the
// adverts' layer, and taking the taps inside it. The page is fetched
// through the platform's HTTP client; the page engine the program installs
// lays it out and draws it (without one the view is a blank panel).
//
// A tap on a link follows it inside the view. A link of the game's own
// scheme, "trelm:post?MESSAGE", posts MESSAGE (percent-decoded) to the game
// instead: that is how pages talk to the game, with no script. Messages
// reach the game through `onMessage`; whether a page loaded, through
// `onLoaded` and `onError`.
//
// Every page a view reaches is outside input. A view follows links, and
// its pages fetch pictures, only on the game's own servers (the origins
// given to `setGameOrigins`) and at the address the game itself loaded
// into it; any other link is handed to the system's browser. Messages are
// taken only from pages of the game's origins. A page the engine refuses
// (too large or too deep for it) is reported as an error and the view shows
// its error page.
//
// Whatever changes what the views show (one shown, hidden or moved, a page
// or one of its images arrived) moves `revision()`, and calls the listener
// set with `setChangeListener`: the frame loop redraws when it moved.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace platform {

struct Screen;
namespace render {
struct Texture;
}

// Pixels, origin top-left, y down.
struct ViewRect {
    int x{0};
    int y{0};
    int w{0};
    int h{0};
    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

// A page as the page engine laid it out.
class WebPage {
public:
    virtual ~WebPage() = default;
    // Lays the page out for a view of that size in pixels (again only when the size changed).
    virtual void layout(int width, int height) = 0;
    // Why the page, as its style made it, is not laid out (too costly to lay out), or none.
    virtual std::optional<std::string> refusal() const { return std::nullopt; }
    // What lies at a point (pixels from the view's top-left corner): the
    // ids of the page's elements there, innermost first, and the address of
    // the link there, if any.
    struct Hit {
        std::vector<std::string> ids;
        std::string link;
    };
    virtual Hit hitAt(int x, int y) = 0;
    // The box of the element with that id (from the view's top-left corner).
    virtual std::optional<ViewRect> boxOf(const std::string& id) = 0;
    // The page drawn at its laid-out size; valid until the next call.
    virtual const render::Texture& drawn() = 0;
};

// What a page is made with besides its HTML and address.
struct PageContext {
    // Called when something the page waits for (a picture) arrives later.
    std::function<void()> changed;
    // Whether the page may fetch a picture from that address.
    std::function<bool(const std::string& address)> mayFetch;
};

// Lays pages out and draws them.
struct PageEngine {
    // Why the engine will not show that page, or none.
    std::function<std::optional<std::string>(const std::string& html)> refusal;
    std::function<std::unique_ptr<WebPage>(const std::string& html, const std::string& url, PageContext context)> make;
    explicit operator bool() const { return static_cast<bool>(make); }
};

class WebView {
public:
    static constexpr const char* messageScheme = "trelm:post?";

    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    struct Margins {
        int left{0};
        int top{0};
        int right{0};
        int bottom{0};
    };

    // Shows the page at that address, fetched now. Its links may lead back to it.
    void load(std::string url);
    // Drops the page and the fetch in flight (the address stays).
    void stop();
    // Margins in pixels of the game's area as it is now; the view keeps its
    // place in the area when the window changes size later.
    void setMargins(Margins m);
    void setVisible(bool v);

    // The page posts a message to the game (unless the gate holds it back).
    void post(const std::string& message) const;
    // The page has loaded, or could not be loaded.
    void reportLoaded() const;
    void reportError(const std::string& what) const;

    // Follows a link of the page: another page, or a message to the game.
    void follow(const std::string& link);
    // A tap at a screen pixel inside the view: follows the link there.
    // Answers what it hit.
    WebPage::Hit tap(const Screen& screen, int x, int y);

    // The screen rectangle the view covers: its margins in the game's area,
    // scaled with the area since they were set.
    ViewRect rect(const Screen& screen) const;
    // The page laid out at the view's size; null while it loads (or
    // without a page engine).
    WebPage* page(const Screen& screen);
    // The screen pixel at the centre of the page's element with that id; none when the page has none.
    std::optional<Vec2> centreOf(const Screen& screen, const std::string& id);

    const std::string& url() const { return url_; }
    // The page at the address has arrived (not the error page shown when it could not be had).
    bool loaded() const { return loaded_; }
    // The page could not be had (the view shows the error page).
    bool failed() const { return html_ && !loaded_; }
    Margins margins() const { return margins_; }
    bool visible() const { return visible_; }

    std::function<void(const std::string&)> onMessage;
    std::function<void(const std::string& url)> onLoaded;
    std::function<void(const std::string& error)> onError;
    // What shows the view may look at every message first: false holds it back.
    std::function<bool(const std::string&)> gate;

    // Every web view that exists, oldest first (drawn in that order).
    static const std::vector<WebView*>& all();
    // The game's own servers, as addresses on them (only their origins count):
    // what every view may follow and fetch, and whose pages may post messages.
    static void setGameOrigins(const std::vector<std::string>& addresses);
    // The address is on one of the game's origins.
    static bool onGameOrigin(const std::string& address);
    static void setPageEngine(PageEngine engine);
    static std::uint64_t revision();
    static void setChangeListener(std::function<void()> listener);

private:
    void open(std::string url);
    // The view may load that address, or fetch a picture there.
    bool mayGo(const std::string& address) const;
    void arrived(std::uint64_t load, bool ok, std::string html, const std::string& error);
    static void changed();

    std::string url_;
    std::string named_;  // the address the game loaded (the page links lead away from)
    Margins margins_;
    ViewRect marginsIn_;  // the game's area the margins were set in
    bool visible_{false};
    std::uint64_t loads_{0};        // the page's fetch in flight is the last one only
    std::optional<std::string> html_;  // the fetched page, or the error page
    bool loaded_{false};
    std::unique_ptr<WebPage> page_;
    std::shared_ptr<WebView*> self_;  // what a fetch's answer finds the view by, once gone
};

}  // namespace platform
