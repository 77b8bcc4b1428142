#pragma once
// The in-app web view stand-in. It holds the page's address, where it sits
// (margins from the edges of the game's area, in pixels) and whether it is shown; a
// window draws it as a framed panel showing that address. Messages the
// page's script posts reach the game through `onMessage`; whether the page
// loaded, through `onLoaded` and `onError`.
#include <functional>
#include <string>
#include <vector>

#include "platform/screen.hpp"

namespace platform {

class WebView {
public:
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

    void load(std::string url) { url_ = std::move(url); }
    // Margins in pixels of the game's area as it is now; the view keeps its
    // place in the area when the window changes size later.
    void setMargins(Margins m);
    void setVisible(bool v) { visible_ = v; }
    // The page posts a message to the game.
    void post(const std::string& message) const {
        if (onMessage) onMessage(message);
    }
    // The page has loaded, or could not be loaded.
    void reportLoaded() const {
        if (onLoaded) onLoaded(url_);
    }
    void reportError(const std::string& what) const {
        if (onError) onError(what);
    }

    // A page stand-in that shows this view's page as elements of its own
    // (whose buttons the player can tap) says so; the window then draws no
    // frame of its own over them.
    void setDrawnByPage(bool drawn) { drawnByPage_ = drawn; }
    bool drawnByPage() const { return drawnByPage_; }

    const std::string& url() const { return url_; }
    Margins margins() const { return margins_; }
    // Where the view lies on that screen, in pixels.
    Screen::Area placeOn(const Screen& screen) const;
    bool visible() const { return visible_; }

    std::function<void(const std::string&)> onMessage;
    std::function<void(const std::string& url)> onLoaded;
    std::function<void(const std::string& error)> onError;

    // Every web view that exists, oldest first (drawn in that order).
    static const std::vector<WebView*>& all();

private:
    std::string url_;
    Margins margins_;
    Screen::Area marginsIn_;  // the game's area the margins were set in
    bool visible_{false};
    bool drawnByPage_{false};
};

}  // namespace platform
