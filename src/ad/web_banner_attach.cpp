/*
 * Lays a web view over the strip of the screen that a slot's banner occupies, and works out the
 * address of the banner's page. The banner's size is scaled from the reference screen to the real
 * one, the anchor turns it into four margins, and those go to the web view. The address is then
 * filled from the shared request parameters and the slot's own "param", and kept in url.
 */
#include "ad/web_banner_attach.hpp"

#include <algorithm>

#include "app/constans.hpp"
#include "app/game_env.hpp"
#include "app/util.hpp"
#include "app/webview_with_easy_margin.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/text_util.hpp"

namespace com::velkor::ad {
namespace {

using platform::shortest;

// The environment's screen size; the runtime's game area before the environment is up.
platform::Vec2 screenSize() {
    if (GameEnv::instance)
        return {static_cast<float>(GameEnv::instance->実際の画面width), static_cast<float>(GameEnv::instance->実際の画面height)};
    const auto s = platform::Runtime::current().screen().area();
    return {static_cast<float>(s.width), static_cast<float>(s.height)};
}

}  // namespace

void WebBannerAttach::build() {
    auto& view = element().add<WebviewWithEasyMargin>();
    webview = &view;
    view.init();

    const auto [w, h] = screenSize();
    // The banner's size on the 640 x 1136 screen the pages are drawn for.
    platform::Vec2 reference;
    if (広告タイプ == BannerAttach::ADTYPE_320x50) reference = {640, 100};
    else if (広告タイプ == BannerAttach::ADTYPE_300x250) reference = {600, 500};
    else return;

    // On a 1080 x 1920 screen the ratio is 1.6875, so a 320x50 banner becomes 1080 x 168.75 and a
    // 300x250 one 1012.5 x 843.75.
    const float ratio = std::min(w, h) / 640;  // the shorter side, also on a landscape screen
    const float nativeWidth = ratio * reference.x;
    const float nativeHeight = ratio * reference.y;
    // Cut to whole pixels first, so that with a whole screen height the anchored margin is whole
    // too: 1920 - 168 = 1752.
    const float wholeHeight = static_cast<float>(static_cast<int>(nativeHeight));
    float top = 0, bottom = 0;
    // Margins are distances from the screen's edges, so a banner at the top is made by a large
    // bottom margin.
    if (アンカー == BannerAttach::TOP) bottom = h - wholeHeight;
    else if (アンカー == BannerAttach::BOTTOM) top = h - wholeHeight;
    else top = bottom = (h - wholeHeight) / 2;
    const float left = (w - nativeWidth) / 2, right = left;

    platform::log::info("WEBVIEW:\n画面幅=" + shortest(w) + "\n画面高さ=" + shortest(h) + "\nバナー幅at640x1136=" +
                        shortest(reference.x) + "\nバナー高さat640x1136=" + shortest(reference.y) + "\n比率=" + shortest(ratio) +
                        "\nバナー幅atネイティブ=" + shortest(nativeWidth) + "\nバナー高さatネイティブ=" + shortest(nativeHeight) +
                        "\n上=" + shortest(top) + "\n下=" + shortest(bottom) + "\n右=" + shortest(right) + "\n左=" +
                        shortest(left) + "\n");
    マージンtop = static_cast<int>(top);
    マージンbottom = static_cast<int>(bottom);
    view.setMarginWith画面密度(static_cast<int>(left), マージンtop, static_cast<int>(right), マージンbottom, 1);

    // "param" is filled in last, so a placeholder of a shared key inside its value stays as
    // written.
    UrlParams params = Constans::共通パラメータ();
    params.emplace_back("param", plist["param"]);
    url = Util::replaceUrl(Constans::ゲームURL() + 広告バナーPHP, params);
    platform::log::info("ADWEBVIEW URL=" + platform::log::excerpt(url));
}

}  // namespace com::velkor::ad
