#pragma once
// WebviewWithEasyMargin: the game's wrapper around the in-app web view.
// Callers describe the area it covers as margins from the screen's edges,
// load a page, show and hide it; the page talks back through callbacks.
#include <array>
#include <functional>
#include <string>

#include "platform/component.hpp"
#include "platform/geometry.hpp"
#include "platform/web_view.hpp"

namespace platform {
class Element;
}

namespace com::velkor {

class WebviewWithEasyMargin : public platform::Behaviour {
public:
    using Callback = std::function<void(const std::string&)>;

    std::string url;
    Callback CallFromJS;
    Callback CallOnError;
    Callback CallOnLoaded;

    void setCallFromJS(Callback c) { CallFromJS = std::move(c); }
    void setCallOnError(Callback c) { CallOnError = std::move(c); }
    void setCallOnLoaded(Callback c) { CallOnLoaded = std::move(c); }

    void init();
    // The margins that make the view cover the element's rectangle.
    void setMarginByRectTransform(platform::Element& rect, platform::Vec2 設定キャンバスサイズ, platform::Vec2 実画面サイズ);
    // The same from the rectangle's corners (bottom-left, top-left, top-right, bottom-right).
    void setMarginByCorners(const std::array<platform::Vec3, 4>& corners, platform::Vec2 設定キャンバスサイズ,
                            platform::Vec2 実画面サイズ);
    void setMargin(int left, int top, int right, int bottom);
    void setMarginWith画面密度(int left, int top, int right, int bottom, int 画面密度);
    void setFrame(int x, int y, int width, int height);
    float getAndroid画面密度() const;

    void LoadUrl(const std::string& address);
    void show(const std::string& address);
    void show();
    void hide();

    const platform::WebView& view() const { return view_; }
    platform::WebView& view() { return view_; }

private:
    platform::WebView view_;
};

}  // namespace com::velkor
