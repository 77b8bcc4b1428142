#include "ad/nend_interstatial_attach.hpp"

#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

using platform::ads::spot::Interstitial;

void NendInterstatialAttach::build() {
    // Under the adapter's object, so that it lives as long as the adapter
    // (the registry's objects outlive every scene).
    network_ = &element().addChild("interstitial").add<Interstitial>();
    startRoutine(loadAfterAFrame(element().name()));
}

platform::Routine NendInterstatialAttach::loadAfterAFrame(std::string label) {
    co_await platform::nextFrame();
    if (Interstitial* network = network_.get()) {
        network->load(plist["apikey"], plist["spotid"], label);
        network->onLoaded = [](Interstitial::Status) { platform::log::info("広告のロード完了イベントを受け取りました。"); };
        network->onShown = [](Interstitial::Status) { platform::log::info("広告の表示イベントを受け取りました。"); };
        network->onClicked = [] { platform::log::info("広告のクリックイベントを受け取りました。"); };
    }
    co_await platform::nextFrame();
}

void NendInterstatialAttach::show() {
    if (network_) network_->show(plist["spotid"]);
}

}  // namespace com::velkor::ad
