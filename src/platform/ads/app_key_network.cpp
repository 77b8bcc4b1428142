/*
 * Imitates an ad SDK without contacting a network: a load's result is decided when it is
 * requested, from the init flags and the configured outcome, and delivered by a callback queued on
 * the advert layer. Interstitials and videos are shown only after a successful load, and a
 * successful show uses that load up. Videos also reload themselves, from init, from the
 * availability query and after closing. The callbacks hold a Ref to the SDK and test it first,
 * because the SDK may be gone when they run.
 */
#include "platform/ads/app_key_network.hpp"

#include <utility>

#include "platform/ads/outcome.hpp"
#include "platform/ads/overlay.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace platform::ads::app_key {
namespace {

const AdError notInitialised{508, "the SDK was not initialised for this unit"};
const AdError noFill{509, "no advert to show"};

template <class F, class... Args>
void fire(const F& event, Args&&... args) {
    // Handlers are optional, and calling an empty std::function would throw.
    if (event) event(std::forward<Args>(args)...);
}

}  // namespace

// The SDK is a component of the overlay's element, so it is created on first use and shares that
// element's lifetime.
Sdk& Sdk::get() {
    AdOverlay& overlay = AdOverlay::get();
    if (auto* sdk = overlay.element().get<Sdk>()) return *sdk;
    return overlay.element().add<Sdk>();
}

void Sdk::validateIntegration() { log::info("stand-in app-key network: integration valid"); }

void Sdk::init(const std::string& appKey, Unit unit) {
    if (appKey.empty()) {
        log::error("stand-in app-key network: init without an app key");
        return;
    }
    bool& flag = unit == Unit::all            ? initAll_
                 : unit == Unit::banner       ? initBanner_
                 : unit == Unit::interstitial ? initInterstitial_
                                              : initVideo_;
    flag = true;
    // The flag must already be set here, because initialised() reads it. Unit::all also starts a
    // video load, while a repeated init starts none if a video is loading or available.
    if (initialised(Unit::rewarded_video) && !videoAvailable_ && !videoLoading_) loadRewardedVideo();
}

bool Sdk::initialised(Unit unit) const {
    if (initAll_) return true;
    switch (unit) {
        case Unit::banner: return initBanner_;
        case Unit::interstitial: return initInterstitial_;
        case Unit::rewarded_video: return initVideo_;
        // Reached only when initAll_ is false: three separate inits do not add up to Unit::all.
        case Unit::all: break;
    }
    return false;
}

bool Sdk::failsToLoad(Unit unit) const { return !initialised(unit) || outcome() == Outcome::load_fails; }

// --- banner ---

void Sdk::loadBanner(BannerSize size, BannerPosition position, const std::string& label) {
    // Only the first load shapes the strip; a later call with another size, edge or label keeps
    // the old one. Layout units are twice the network's, so 300x250 becomes 600x500.
    if (!banner_.made()) {
        const Vec2 layout = size == BannerSize::rectangle ? Vec2{600, 500} : Vec2{640, 100};
        const auto edge = position == BannerPosition::top ? AdOverlay::Edge::top : AdOverlay::Edge::bottom;
        Ref<Sdk> self(this);
        banner_.make(label, layout, edge, [self] {
            if (!self) return;
            // The advertiser's page is not opened: it is presented and dismissed at once.
            fire(self->bannerEvents.clicked);
            fire(self->bannerEvents.screenPresented);
            AdOverlay::get().later([self] {
                if (self) fire(self->bannerEvents.screenDismissed);
            });
        });
    }
    const AdError error = initialised(Unit::banner) ? noFill : notInitialised;
    // Fixed now, so an init made before the callback runs does not change this load's result.
    const bool fails = failsToLoad(Unit::banner);
    Ref<Sdk> self(this);
    AdOverlay::get().later([self, fails, error] {
        if (!self) return;
        if (fails) fire(self->bannerEvents.loadFailed, error);
        else fire(self->bannerEvents.loaded);
        // Runs after the handler, so a displayBanner() call made in it takes effect here. A failed
        // reload hides a strip that was showing.
        self->banner_.setLoaded(!fails);
    });
}

// The wish is remembered even before a strip exists, and is applied when a load finishes.
void Sdk::displayBanner() { banner_.setWanted(true); }
void Sdk::hideBanner() { banner_.setWanted(false); }

// --- interstitial ---

void Sdk::loadInterstitial(const std::string& label) {
    if (!interstitial_) interstitial_ = &FullScreenAd::make(label, FullScreenAd::Kind::interstitial);
    const AdError error = initialised(Unit::interstitial) ? noFill : notInitialised;
    const bool fails = failsToLoad(Unit::interstitial);
    Ref<Sdk> self(this);
    AdOverlay::get().later([self, fails, error] {
        if (!self) return;
        // Set before the event, so that a ready handler can show the advert straight away.
        self->interstitialReady_ = !fails;
        if (fails) fire(self->interstitialEvents.loadFailed, error);
        else fire(self->interstitialEvents.ready);
    });
}

void Sdk::showInterstitial() {
    Ref<Sdk> self(this);
    // Without a ready advert the failure is also delivered later, and it reports noFill even when
    // the unit was never initialised.
    if (!interstitialReady_ || !interstitial_) {
        AdOverlay::get().later([self] {
            if (self) fire(self->interstitialEvents.showFailed, noFill);
        });
        return;
    }
    FullScreenAd::Events events;
    events.shown = [self] {
        if (!self) return;
        fire(self->interstitialEvents.opened);
        fire(self->interstitialEvents.showSucceeded);
    };
    events.closed = [self] {
        if (self) fire(self->interstitialEvents.closed);
    };
    events.showFailed = [self](const AdError& e) {
        if (self) fire(self->interstitialEvents.showFailed, e);
    };
    // A refused show leaves the flag set, so the same load can be tried again.
    if (interstitial_->show(std::move(events))) interstitialReady_ = false;  // each load is shown once
}

// --- rewarded video ---

void Sdk::loadRewardedVideo() {
    if (!video_) video_ = &FullScreenAd::make("rewarded video", FullScreenAd::Kind::rewarded_video);
    // Raised before the callback is queued, so that repeated availability queries do not pile up
    // loads.
    videoLoading_ = true;
    const bool fails = failsToLoad(Unit::rewarded_video);
    Ref<Sdk> self(this);
    AdOverlay::get().later([self, fails] {
        if (!self) return;
        self->videoLoading_ = false;
        self->videoAvailable_ = !fails;
        fire(self->rewardedVideoEvents.availabilityChanged, !fails);
    });
}

bool Sdk::isRewardedVideoAvailable() {
    // The load begun here finishes later, so this call still answers false. After a failed load,
    // the next query tries again.
    if (!videoAvailable_ && !videoLoading_ && initialised(Unit::rewarded_video)) loadRewardedVideo();
    return videoAvailable_;
}

void Sdk::showRewardedVideo(const std::string& label) {
    Ref<Sdk> self(this);
    if (!videoAvailable_ || !video_) {
        AdOverlay::get().later([self] {
            if (self) fire(self->rewardedVideoEvents.showFailed, noFill);
        });
        return;
    }
    // One advert object serves every video, so it takes the label of the current showing.
    video_->element().setName(AdOverlay::prefix + label);
    FullScreenAd::Events events;
    events.shown = [self] {
        if (self) fire(self->rewardedVideoEvents.opened);
    };
    events.started = [self] {
        if (self) fire(self->rewardedVideoEvents.started);
    };
    events.completed = [self] {
        if (self) fire(self->rewardedVideoEvents.ended);
    };
    events.rewarded = [self] {
        if (self) fire(self->rewardedVideoEvents.rewarded, Reward{rewardName, 1});
    };
    events.closed = [self] {
        if (!self) return;
        fire(self->rewardedVideoEvents.closed);
        self->loadRewardedVideo();  // the next one, by itself
    };
    events.showFailed = [self](const AdError& e) {
        if (self) fire(self->rewardedVideoEvents.showFailed, e);
    };
    // A refused show keeps the video available and announces no change.
    if (!video_->show(std::move(events))) return;
    videoAvailable_ = false;  // each load is played once
    // Fired inside the call itself, whereas a load's availability arrives through the queue.
    fire(rewardedVideoEvents.availabilityChanged, false);
}

void Sdk::onDestroy() {
    // The adverts have elements of their own on the layer, so they are discarded along with the
    // SDK.
    banner_.discard();
    if (interstitial_) AdOverlay::discard(&interstitial_->element());
    if (video_) AdOverlay::discard(&video_->element());
}

}  // namespace platform::ads::app_key
