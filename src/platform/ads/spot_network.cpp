/*
 * Gives the game three advert components addressed by key and spot id, on top of the banner strip
 * and the full-screen advert. Each load decides its result at once from the ids and the outcome in
 * force, but delivers it on a later frame through AdOverlay::later(). The deferred callbacks hold
 * a Ref to the component and go through fire(), so a component destroyed in the meantime hears
 * nothing. The adverts' elements live on the overlay and not under the component, which is why
 * each onDestroy() discards them.
 */
#include "platform/ads/spot_network.hpp"

#include <utility>

#include "platform/ads/outcome.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace platform::ads::spot {
namespace {

constexpr int noAccount = 400;  // the key or the spot id is missing
constexpr int noFill = 204;     // the network had no advert to give

// Why a load fails, or 0 when it succeeds.
int loadFailure(const std::string& apiKey, const std::string& spotId) {
    // Missing ids win over the outcome: an empty key gives 400 even while `load-fails` is in
    // force, and valid ids then give 204.
    if (apiKey.empty() || spotId.empty()) return noAccount;
    return outcome() == Outcome::load_fails ? noFill : 0;
}

// Runs one of a component's event handlers, if the component and the handler are there.
template <class T, class Event, class... Args>
void fire(const Ref<T>& self, Event T::*event, Args&&... args) {
    if (self && (*self).*event) ((*self).*event)(std::forward<Args>(args)...);
}

}  // namespace

// --- banner ---

void Banner::create(const std::string& label) {
    // Once the strip is made, a further create() changes nothing and brings no events.
    if (strip_.made()) return;
    const auto edge = settings_.vertical == Vertical::top      ? AdOverlay::Edge::top
                      : settings_.vertical == Vertical::bottom ? AdOverlay::Edge::bottom
                                                               : AdOverlay::Edge::center;
    Ref<Banner> self(this);
    // The network's units are doubled into layout units: the default 320 by 50 becomes 640 by 100.
    strip_.make(label, {settings_.width * 2.0f, settings_.height * 2.0f}, edge,
                                         [self] {
                                             // The advertiser's page is not opened: the player is back at once.
                                             fire(self, &Banner::onClicked);
                                             AdOverlay::get().later([self] { fire(self, &Banner::onBackToApplication); });
                                         });
    // Fixed now, so changing the outcome before the callback runs does not alter this load.
    const int failure = loadFailure(settings_.apiKey, settings_.spotId);
    AdOverlay::get().later([self, failure] {
        if (!self) return;
        // Code 400 reads "no such spot" and 204 reads "no advert"; the strip is not marked loaded
        // in either case.
        if (failure) return fire(self, &Banner::onFailedToReceive, std::string(failure == noAccount ? "no such spot" : "no advert"));
        fire(self, &Banner::onLoaded);
        fire(self, &Banner::onReceived);
        // Without automatic display, the strip keeps whatever show() or hide() last asked for.
        if (self->settings_.automaticDisplay) self->strip_.setWanted(true);
        self->strip_.setLoaded(true);
    });
}

void Banner::show() { strip_.setWanted(true); }
void Banner::hide() { strip_.setWanted(false); }
void Banner::onDestroy() { strip_.discard(); }

// --- interstitial ---

void Interstitial::load(const std::string& apiKey, const std::string& spotId, const std::string& label) {
    // Creates the entry on the first load of a spot. The panel is made once and reused, so the
    // label of that first load stays on it.
    Spot& spot = spots_[spotId];
    if (!spot.ad) spot.ad = &FullScreenAd::make(label, FullScreenAd::Kind::interstitial);
    const int failure = loadFailure(apiKey, spotId);
    Ref<Interstitial> self(this);
    AdOverlay::get().later([self, spotId, failure] {
        if (!self) return;
        // A reload that fails also withdraws an earlier success, so the spot cannot be shown until
        // a load succeeds again.
        self->spots_[spotId].loaded = failure == 0;
        fire(self, &Interstitial::onLoaded, failure ? Status::failed : Status::success);
    });
}

void Interstitial::show(const std::string& spotId) {
    auto it = spots_.find(spotId);
    Ref<Interstitial> self(this);
    // An unknown spot, one that is not loaded and one whose advert is gone all end alike: onShown
    // with `failed`, on a later frame.
    if (it == spots_.end() || !it->second.loaded || !it->second.ad) {
        AdOverlay::get().later([self] { fire(self, &Interstitial::onShown, Status::failed); });
        return;
    }
    FullScreenAd::Events events;
    events.shown = [self] { fire(self, &Interstitial::onShown, Status::success); };
    events.showFailed = [self](const AdError&) { fire(self, &Interstitial::onShown, Status::failed); };
    // The network keeps a loaded interstitial ready for the next show.
    it->second.ad->show(std::move(events));
}

// The overlay is kept across scene loads, so panels not removed here would stay behind after their
// component.
void Interstitial::onDestroy() {
    for (auto& [id, spot] : spots_)
        if (spot.ad) AdOverlay::discard(&spot.ad->element());
}

// --- rewarded video ---

void RewardedVideo::setUp(const std::string& spotId, const std::string& apiKey, const std::string& label) {
    spotId_ = spotId;
    apiKey_ = apiKey;
    label_ = label;
}

void RewardedVideo::load() {
    if (!ad_) ad_ = &FullScreenAd::make(label_, FullScreenAd::Kind::rewarded_video);
    const int failure = loadFailure(apiKey_, spotId_);
    Ref<RewardedVideo> self(this);
    AdOverlay::get().later([self, failure] {
        if (!self) return;
        // Set before the event fires, so that an onLoaded handler can call show() straight away.
        self->loaded_ = failure == 0;
        if (failure) fire(self, &RewardedVideo::onFailedToLoad, failure);
        else fire(self, &RewardedVideo::onLoaded);
    });
}

void RewardedVideo::show() {
    Ref<RewardedVideo> self(this);
    if (!loaded_ || !ad_) {
        AdOverlay::get().later([self] { fire(self, &RewardedVideo::onFailedToPlay); });
        return;
    }
    // A video watched to its end gives shown, started, completed, rewarded, then closed; one
    // closed early gives shown, started, stopped, then closed.
    FullScreenAd::Events events;
    events.shown = [self] { fire(self, &RewardedVideo::onShown); };
    events.started = [self] { fire(self, &RewardedVideo::onStarted); };
    events.completed = [self] { fire(self, &RewardedVideo::onCompleted); };
    events.rewarded = [self] { fire(self, &RewardedVideo::onRewarded, std::string(currencyName), 1); };
    events.stopped = [self] { fire(self, &RewardedVideo::onStopped); };
    events.closed = [self] { fire(self, &RewardedVideo::onClosed); };
    events.showFailed = [self](const AdError&) { fire(self, &RewardedVideo::onFailedToPlay); };
    // The load is spent only if the advert went on screen. A refused show() leaves loaded_ true,
    // and the game can try again without loading.
    if (ad_->show(std::move(events))) loaded_ = false;  // one load, one play
}

std::string RewardedVideo::text() const { return "[spot " + spotId_ + "]"; }

void RewardedVideo::onDestroy() {
    if (ad_) AdOverlay::discard(&ad_->element());
}

}  // namespace platform::ads::spot
