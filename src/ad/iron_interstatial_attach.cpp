/*
 * Keeps an interstitial of the network "iron" loaded and shows it on request. `build` sets the
 * handlers, initialises the SDK and starts the first load; the closed handler then starts the
 * following one, so the cycle continues without the game calling `build` again.
 */
#include "ad/iron_interstatial_attach.hpp"

#include "ad/iron_setup.hpp"
#include "platform/ads/app_key_network.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

using platform::ads::AdError;
using platform::ads::app_key::Sdk;
using platform::ads::app_key::Unit;

namespace {
void note(const std::string& what) { platform::log::info("IronInterstatialAttach: " + what); }
}  // namespace

void IronInterstatialAttach::build() {
    if (!ironSetupOnce(IronSetuped)) return;
    Sdk& sdk = Sdk::get();
    sdk.setClientSideCallbacks(true);
    sdk.validateIntegration();
    // Copied into the closed handler, which therefore needs neither this adapter nor its object to
    // be alive when the event comes.
    const std::string label = element().name();
    auto& on = sdk.interstitialEvents;
    on.ready = [] { note("interstitial ready"); };
    on.loadFailed = [](const AdError& e) { note("interstitial load failed " + errorText(e)); };
    on.showSucceeded = [] { note("interstitial show succeeded"); };
    on.showFailed = [](const AdError& e) { note("interstitial show failed " + errorText(e)); };
    on.clicked = [] { note("interstitial clicked"); };
    on.opened = [] { note("interstitial opened"); };
    on.closed = [label] {
        note("interstitial closed");
        Sdk::get().loadInterstitial(label);  // the next one
    };
    sdk.init(plist["appKey"], Unit::interstitial);
    sdk.loadInterstitial(label);
    IronSetuped = true;
}

void IronInterstatialAttach::show() {
    Sdk& sdk = Sdk::get();
    // With nothing ready the request is dropped with a log line; it is not kept for later.
    if (sdk.isInterstitialReady()) sdk.showInterstitial();
    else note("no interstitial is ready");
}

}  // namespace com::velkor::ad
