/*
 * Shows a "nend" banner through a second component added to the same object. `build` configures
 * that component completely, with handlers, and then creates the banner under the object's name.
 * `show` and `hide` pass on to it and record the state.
 */
#include "ad/nend_banner_attach.hpp"

#include "ad/velkor_nend_ad_banner.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

void NendBannerAttach::build() {
    auto& banner = element().add<VelkorNendAdBanner>();
    nend = &banner;
    const bool rectangle = 広告タイプ == BannerAttach::ADTYPE_300x250;
    banner.setAndroidAccount(plist["apikey"], plist["spotid"]);
    banner.setAutomaticDisplay(false);
    banner.setOutputLog(true);
    banner.setAdjustSize(true);
    if (rectangle) banner.setSize(300, 250);
    else banner.setSize(320, 50);
    banner.setMargin(0, 0, 0, 0);
    using V = VelkorNendAdBanner::Vertical;
    // An anchor other than "top" or "bottom" is placed in the centre.
    banner.setGravity(true, アンカー == BannerAttach::TOP ? V::top : アンカー == BannerAttach::BOTTOM ? V::bottom : V::center);

    banner.onLoaded = [] { platform::log::info("NEND バナー広告のロードが完了しました。"); };
    banner.onReceived = [] { platform::log::info("NEND バナー広告の受信に成功しました。"); };
    banner.onFailedToReceive = [](const std::string& message) {
        platform::log::info("NEND バナー広告の受信に失敗しました。エラーメッセージ: " + message);
    };
    banner.onClicked = [] { platform::log::info("NEND バナー広告がクリックされました。"); };
    banner.onBackToApplication = [] { platform::log::info("NEND バナー広告が画面上に復帰しました。"); };

    banner.create(element().name());
    // `getheight` answers 0 until this point, then the nominal height of the chosen size.
    広告高さ = rectangle ? 250 : 50;
}

void NendBannerAttach::show() {
    // Before `build` there is no banner to call, yet the shown state is still recorded.
    if (nend) nend->show();
    表示中 = true;
}

void NendBannerAttach::hide() {
    if (nend) nend->hide();
    表示中 = false;
}

}  // namespace com::velkor::ad
