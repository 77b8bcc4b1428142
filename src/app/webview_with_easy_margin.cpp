/*
 * Wraps a platform web view so that its place on the screen can be given as margins or as a
 * rectangle on a canvas. init() connects the view's events to replaceable callbacks. The rectangle
 * route runs from setMarginByRectTransform() through setMarginByCorners() to setMargin(), which
 * passes whole pixels to the view. Loading a page and making the view visible are separate steps,
 * and show() with an address does both.
 */
#include "app/webview_with_easy_margin.hpp"

#include <cmath>

#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/rect_transform.hpp"
#include "platform/runtime.hpp"
#include "platform/text_util.hpp"

namespace com::velkor {
namespace {

using platform::shortest;

// The defaults every wrapper shares: they only log what arrives (a page's
// text, of any size: its beginning).
void logFromJS(const std::string& m) { platform::log::info("CallFromJS[" + platform::log::excerpt(m) + "]"); }
void logOnError(const std::string& m) { platform::log::info("CallOnError[" + platform::log::excerpt(m) + "]"); }
void logOnLoaded(const std::string& m) { platform::log::info("CallOnLoaded[" + platform::log::excerpt(m) + "]"); }

std::string corner(const char* what, int i, platform::Vec3 c) {
    return std::string("WebviewWithEasyMargin: ") + what + std::to_string(i) + "/x:" + shortest(c.x) + "/y=" + shortest(c.y) +
           "/z=" + shortest(c.z);
}

}  // namespace

// Only callbacks still empty get the logging defaults, so one set before init() is kept. The
// handlers capture this, so the wrapper must stay at the same address for as long as the view can
// call them.
void WebviewWithEasyMargin::init() {
    if (!CallFromJS) CallFromJS = logFromJS;
    if (!CallOnError) CallOnError = logOnError;
    if (!CallOnLoaded) CallOnLoaded = logOnLoaded;
    // The page's messages reach whatever callback is set when they arrive.
    view_.onMessage = [this](const std::string& m) {
        // Tested on each message because the callback may have been cleared since init(), and
        // calling an empty std::function throws.
        if (CallFromJS) CallFromJS(m);
    };
    view_.onLoaded = [this](const std::string& url) {
        if (CallOnLoaded) CallOnLoaded(url);
    };
    view_.onError = [this](const std::string& error) {
        if (CallOnError) CallOnError(error);
    };
    const auto screen = platform::Runtime::current().screen().area();
    platform::log::info("WebviewWithEasyMargin:画面サイズ width=" + std::to_string(screen.width) +
                        "/heigh=" + std::to_string(screen.height));
}

void WebviewWithEasyMargin::setMarginByRectTransform(platform::Element& rect, platform::Vec2 canvas, platform::Vec2 real) {
    setMarginByCorners(platform::corners(rect.worldRect()), canvas, real);
}

// Corner 0 serves as the left and bottom edge and corner 2 as the right and top, with y counted
// upwards. With a canvas 640 wide on a real 1280 x 2272 the ratio is 2: corners (20, 100) and
// (620, 1000) become (40, 200) and (1240, 2000), giving left 40, bottom 200, right 40 and top 272.
void WebviewWithEasyMargin::setMarginByCorners(const std::array<platform::Vec3, 4>& corners, platform::Vec2 canvas,
                                               platform::Vec2 real) {
    platform::log::info("WebviewWithEasyMargin: 実際の幅:" + shortest(real.x) + "/実際の縦:" + shortest(real.y));
    // canvas.x must not be 0; canvas.y is not read at all.
    const float ratio = real.x / canvas.x;  // the width's ratio serves every axis
    std::array<platform::Vec3, 4> scaled;
    for (int i = 0; i < 4; ++i) {
        platform::log::info(corner("rtの四隅:", i, corners[i]));
        scaled[i] = {corners[i].x * ratio, corners[i].y * ratio, corners[i].z * ratio};
        platform::log::info(corner("実画面サイズで計算した四隅:", i, scaled[i]));
    }
    const int left = static_cast<int>(scaled[0].x);
    const int bottom = static_cast<int>(scaled[0].y);
    // Both terms are floored before subtracting, so a fraction makes the margin larger: 1080 and
    // 1040.6 give 40, not 39. An edge beyond the screen gives a negative margin, which is passed
    // on as it is.
    const int right = static_cast<int>(std::floor(real.x)) - static_cast<int>(std::floor(scaled[2].x));
    const int top = static_cast<int>(std::floor(real.y)) - static_cast<int>(std::floor(scaled[2].y));
    platform::log::info("WebviewWithEasyMargin: l:" + std::to_string(left) + "/t:" + std::to_string(top) +
                        "/r:" + std::to_string(right) + "/b:" + std::to_string(bottom));
    setMargin(left, top, right, bottom);
}

void WebviewWithEasyMargin::setMargin(int left, int top, int right, int bottom) {
    platform::log::info("WebviewWithEasyMargin: webview l=" + std::to_string(left) + "/t=" + std::to_string(top) +
                        "/r=" + std::to_string(right) + "/b=" + std::to_string(bottom));
    view_.setMargins({left, top, right, bottom});
}

// The density appears in the log only; the margins are taken as screen pixels and are not
// multiplied by it.
void WebviewWithEasyMargin::setMarginWith画面密度(int left, int top, int right, int bottom, int 画面密度) {
    platform::log::info("WebviewWithEasyMargin: webview l=" + std::to_string(left) + "/t=" + std::to_string(top) +
                        "/r=" + std::to_string(right) + "/b=" + std::to_string(bottom) + "/画面密度=" + std::to_string(画面密度));
    view_.setMargins({left, top, right, bottom});
}

void WebviewWithEasyMargin::setFrame(int, int, int, int) {}

// A density of 1 means one unit is one pixel, which matches margins that are passed on unscaled.
float WebviewWithEasyMargin::getAndroid画面密度() const { return 1; }

void WebviewWithEasyMargin::LoadUrl(const std::string& address) { view_.load(address); }

// The page is requested before the view is made visible; this does not wait for onLoaded.
void WebviewWithEasyMargin::show(const std::string& address) {
    view_.load(address);
    view_.setVisible(true);
}

// Changes visibility only, so the address has to come from LoadUrl() or the other show().
void WebviewWithEasyMargin::show() { view_.setVisible(true); }
void WebviewWithEasyMargin::hide() { view_.setVisible(false); }

}  // namespace com::velkor
