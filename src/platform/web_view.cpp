#include "platform/web_view.hpp"

#include <algorithm>
#include <cmath>

#include "platform/runtime.hpp"

namespace platform {
namespace {
std::vector<WebView*>& registry() {
    static std::vector<WebView*> views;
    return views;
}
}  // namespace

WebView::WebView() { registry().push_back(this); }
WebView::~WebView() { std::erase(registry(), this); }
const std::vector<WebView*>& WebView::all() { return registry(); }

void WebView::setMargins(Margins m) {
    margins_ = m;
    marginsIn_ = Runtime::exists() ? Runtime::current().screen().area() : Screen{}.area();
}

Screen::Area WebView::placeOn(const Screen& screen) const {
    const Screen::Area now = screen.area();
    const double sx = marginsIn_.width > 0 ? static_cast<double>(now.width) / marginsIn_.width : 1;
    const double sy = marginsIn_.height > 0 ? static_cast<double>(now.height) / marginsIn_.height : 1;
    const int left = static_cast<int>(std::lround(margins_.left * sx)), right = static_cast<int>(std::lround(margins_.right * sx));
    const int top = static_cast<int>(std::lround(margins_.top * sy)), bottom = static_cast<int>(std::lround(margins_.bottom * sy));
    return {now.x + left, now.y + top, now.width - left - right, now.height - top - bottom};
}

}  // namespace platform
