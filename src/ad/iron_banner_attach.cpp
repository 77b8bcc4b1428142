/*
 * Drives the SDK's banner for the network "iron". `build` registers the event handlers,
 * initialises the SDK with the app key and requests the banner; `show` and `hide` then act on the
 * SDK's banner, not on one owned by this adapter.
 */
#include "ad/iron_banner_attach.hpp"

#include "ad/iron_setup.hpp"
#include "platform/ads/app_key_network.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

using platform::ads::app_key::BannerPosition;
using platform::ads::app_key::BannerSize;
using platform::ads::app_key::Sdk;
using platform::ads::app_key::Unit;

void IronBannerAttach::build() {
    if (!ironSetupOnce(IronSetuped)) return;
    Sdk& sdk = Sdk::get();
    sdk.validateIntegration();
    auto& on = sdk.bannerEvents;
    // Handlers are in place before `init` and the load, so that early events are logged too.
    on.loaded = [] { platform::log::info("IronBannerAttach: banner loaded"); };
    on.loadFailed = [](const platform::ads::AdError& e) { platform::log::info("IronBannerAttach: banner load failed " + errorText(e)); };
    on.clicked = [] { platform::log::info("IronBannerAttach: banner clicked"); };
    on.screenPresented = [] { platform::log::info("IronBannerAttach: banner screen presented"); };
    on.screenDismissed = [] { platform::log::info("IronBannerAttach: banner screen dismissed"); };
    on.leftApplication = [] { platform::log::info("IronBannerAttach: banner left the application"); };
    sdk.init(plist["appKey"], Unit::all);
    // Anything but 300x250 loads the standard banner, and anything but "top", "center" included,
    // goes to the bottom.
    sdk.loadBanner(広告タイプ == BannerAttach::ADTYPE_300x250 ? BannerSize::rectangle : BannerSize::banner,
                   アンカー == BannerAttach::TOP ? BannerPosition::top : BannerPosition::bottom, element().name());
    // Set last; from here a further `build` of this class stops at its first line.
    IronSetuped = true;
}

void IronBannerAttach::show() {
    Sdk::get().displayBanner();
    表示中 = true;
}

void IronBannerAttach::hide() {
    Sdk::get().hideBanner();
    表示中 = false;
}

}  // namespace com::velkor::ad
