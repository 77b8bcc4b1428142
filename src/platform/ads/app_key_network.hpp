#pragma once
// Stand-in for the ad network that is set up once per process with an app
// key and serves one banner, interstitials and rewarded videos through a
// single SDK object. Its calls and events are the ones the game uses; the
// events arrive on a later frame. It loads rewarded videos by itself once
// initialised for them, and again after each play.
#include <functional>
#include <string>

#include "platform/ads/banner_strip.hpp"
#include "platform/ads/full_screen_ad.hpp"
#include "platform/component.hpp"

namespace platform::ads::app_key {

enum class Unit { all, banner, interstitial, rewarded_video };
enum class BannerSize { banner, rectangle };  // 320x50 and 300x250 of the network's units
enum class BannerPosition { top, bottom };

struct Reward {
    std::string name;
    int amount{0};
};

class Sdk : public Behaviour {
public:
    // The current run's SDK (on the advert layer).
    static Sdk& get();

    struct BannerEvents {
        std::function<void()> loaded;
        std::function<void(const AdError&)> loadFailed;
        std::function<void()> clicked;
        std::function<void()> screenPresented;
        std::function<void()> screenDismissed;
        std::function<void()> leftApplication;
    };
    struct InterstitialEvents {
        std::function<void()> ready;
        std::function<void(const AdError&)> loadFailed;
        std::function<void()> showSucceeded;
        std::function<void(const AdError&)> showFailed;
        std::function<void()> clicked;
        std::function<void()> opened;
        std::function<void()> closed;
    };
    struct RewardedVideoEvents {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void()> started;
        std::function<void()> ended;
        std::function<void(const Reward&)> rewarded;
        std::function<void(const AdError&)> showFailed;
        std::function<void()> clicked;
        std::function<void(bool available)> availabilityChanged;
    };
    BannerEvents bannerEvents;
    InterstitialEvents interstitialEvents;
    RewardedVideoEvents rewardedVideoEvents;

    static constexpr const char* rewardName = "ヒント";

    void validateIntegration();
    void setClientSideCallbacks(bool on) { clientSideCallbacks_ = on; }
    // An empty app key leaves the unit uninitialised: its loads fail.
    void init(const std::string& appKey, Unit unit);
    bool initialised(Unit unit) const;

    // `label` is written on the advert (its network and slot).
    void loadBanner(BannerSize size, BannerPosition position, const std::string& label);
    void displayBanner();
    void hideBanner();
    bool bannerOnScreen() const { return banner_.onScreen(); }

    void loadInterstitial(const std::string& label);
    bool isInterstitialReady() const { return interstitialReady_; }
    void showInterstitial();

    // Asking finds the video loading again when none is there.
    bool isRewardedVideoAvailable();
    void showRewardedVideo(const std::string& label);

    // Playback needs to know (a video's own player pauses the application
    // while it is on screen).
    void onApplicationPause(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

protected:
    void onDestroy() override;

private:
    void loadRewardedVideo();
    bool failsToLoad(Unit unit) const;

    bool clientSideCallbacks_{false};
    bool paused_{false};
    bool initAll_{false}, initBanner_{false}, initInterstitial_{false}, initVideo_{false};
    BannerStrip banner_;
    Ref<FullScreenAd> interstitial_;
    bool interstitialReady_{false};
    Ref<FullScreenAd> video_;
    bool videoAvailable_{false}, videoLoading_{false};
};

}  // namespace platform::ads::app_key
