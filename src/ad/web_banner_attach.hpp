#pragma once
// A banner page of the game server shown in a web view, for any network
// name the game has no SDK for. The page is never loaded: showing it only
// marks it shown.
#include <string>

#include "ad/banner_attach.hpp"
#include "platform/component.hpp"

namespace com::velkor {
class WebviewWithEasyMargin;
}

namespace com::velkor::ad {

class WebBannerAttach : public BannerAttachBase {
public:
    static constexpr const char* 広告バナーPHP = "webview/banner.php?os=#OS#&version=#バージョン#&aid=#aid#&param=#param#";

    platform::Ref<WebviewWithEasyMargin> webview;
    std::string url;
    int マージンtop{0};
    int マージンbottom{0};

    WebBannerAttach() : BannerAttachBase({"param"}) {}

    void build() override;
    void show() override { 表示中 = true; }
    void hide() override { 表示中 = false; }

protected:
    const char* sizeMessage() const override { return "WEB 不正なサイズ指定"; }
};

}  // namespace com::velkor::ad
