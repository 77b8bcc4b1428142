/*
 * Translates the SDK's rewarded-video events into the game's start, finish and error callbacks.
 * The handlers read the class-wide callbacks when an event arrives, so callbacks set after `build`
 * still take effect. They capture no adapter, just a shared flag for the reward.
 */
#include "ad/iron_movie_attach.hpp"

#include <memory>

#include "ad/iron_setup.hpp"
#include "ad/movie_attach.hpp"
#include "platform/ads/app_key_network.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

using platform::ads::AdError;
using platform::ads::app_key::Reward;
using platform::ads::app_key::Sdk;
using platform::ads::app_key::Unit;

namespace {
void note(const std::string& what) { platform::log::info("IronMovieAttach: " + what); }
}  // namespace

void IronMovieAttach::build() {
    if (!ironSetupOnce(IronSetuped)) return;
    Sdk& sdk = Sdk::get();
    sdk.setClientSideCallbacks(true);
    sdk.validateIntegration();
    auto& on = sdk.rewardedVideoEvents;
    // A video closed before its reward is a skipped finish, so the game
    // hears of every video it showed.
    auto rewarded = std::make_shared<bool>(false);
    // The flag outlives `build` because the handlers share its ownership. Opened, rewarded, closed
    // gives one finish with false; opened, closed gives one with true. Clearing it here keeps an
    // earlier video's reward from hiding a later skip.
    on.opened = [rewarded] {
        note("video opened");
        *rewarded = false;
        runCallback(onstart);
    };
    on.rewarded = [rewarded](const Reward& r) {
        note("video rewarded amount=" + std::to_string(r.amount) + " name=" + r.name);
        *rewarded = true;
        runCallback(onfinish, false);
    };
    on.showFailed = [](const AdError& e) {
        note("video show failed " + errorText(e));
        runCallback(onerror);
    };
    on.availabilityChanged = [](bool available) { note(std::string("video available=") + (available ? "true" : "false")); };
    on.closed = [rewarded] {
        note("video closed");
        if (!*rewarded) runCallback(onfinish, true);
    };
    // Log only: the game's start callback already ran when the video opened.
    on.started = [] { note("video started"); };
    on.ended = [] { note("video ended"); };
    on.clicked = [] { note("video clicked"); };
    sdk.init(plist["appKey"], Unit::rewarded_video);
    IronSetuped = true;
}

void IronMovieAttach::show() {
    Sdk& sdk = Sdk::get();
    // With no video available the error callback runs at once, inside this call.
    if (sdk.isRewardedVideoAvailable()) sdk.showRewardedVideo(element().name());
    else runCallback(onerror);
}

void IronMovieAttach::onApplicationPause(bool paused) { Sdk::get().onApplicationPause(paused); }

}  // namespace com::velkor::ad
