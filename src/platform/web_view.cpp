#include "platform/web_view.hpp"

#include <algorithm>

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

}  // namespace platform
