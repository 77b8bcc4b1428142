#pragma once
// Stand-in for the ad network whose adverts are addressed by an API key
// and a spot id: a banner component, an interstitial component and a
// rewarded-video component, each with the calls the game makes and the
// events it handles. A load fails when the key or the spot id is empty or
// the outcome in force is load-fails; events arrive on a later frame.
#include <functional>
#include <map>
#include <string>

#include "platform/ads/banner_strip.hpp"
#include "platform/ads/full_screen_ad.hpp"
#include "platform/ads/overlay.hpp"
#include "platform/component.hpp"

namespace platform::ads::spot {

// A banner: configured field by field, then created; shown and hidden
// through its calls once it has been received.
class Banner : public Behaviour {
public:
    enum class Vertical { top, center, bottom };

    struct Settings {
        std::string apiKey;
        std::string spotId;
        bool automaticDisplay{true};
        bool outputLog{false};
        bool adjustSize{false};
        int width{320};  // the network's units; twice as many layout units
        int height{50};
        int marginLeft{0}, marginTop{0}, marginRight{0}, marginBottom{0};
        bool horizontallyCentred{true};
        Vertical vertical{Vertical::bottom};
    };

    std::function<void()> onLoaded;
    std::function<void()> onReceived;
    std::function<void(const std::string& message)> onFailedToReceive;
    std::function<void()> onClicked;
    std::function<void()> onBackToApplication;

    // `label` is written on the advert (its network and slot).
    void create(const std::string& label);
    void show();
    void hide();

    const Settings& settings() const { return settings_; }
    bool received() const { return strip_.loaded(); }
    bool onScreen() const { return strip_.onScreen(); }

protected:
    Settings settings_;
    void onDestroy() override;

private:
    BannerStrip strip_;
};

// Interstitials by spot id: load, then show.
class Interstitial : public Behaviour {
public:
    enum class Status { success, failed };

    std::function<void(Status)> onLoaded;
    std::function<void(Status)> onShown;
    std::function<void()> onClicked;

    void load(const std::string& apiKey, const std::string& spotId, const std::string& label);
    void show(const std::string& spotId);

protected:
    void onDestroy() override;

private:
    struct Spot {
        Ref<FullScreenAd> ad;
        bool loaded{false};
    };
    std::map<std::string, Spot> spots_;
};

// A rewarded video for one spot: load, show, and its playback events.
class RewardedVideo : public Behaviour {
public:
    std::function<void()> onLoaded;
    std::function<void(int code)> onFailedToLoad;
    std::function<void()> onFailedToPlay;
    std::function<void()> onShown;
    std::function<void()> onStarted;
    std::function<void()> onStopped;
    std::function<void()> onCompleted;
    std::function<void()> onClicked;
    std::function<void()> onInformationClicked;
    std::function<void()> onClosed;
    std::function<void(const std::string& currency, int amount)> onRewarded;

    static constexpr const char* currencyName = "ヒント";

    void setUp(const std::string& spotId, const std::string& apiKey, const std::string& label);
    void load();
    bool isLoaded() const { return loaded_; }
    void show();
    // How the object reads in log lines.
    std::string text() const;

protected:
    void onDestroy() override;

private:
    std::string spotId_, apiKey_, label_;
    Ref<FullScreenAd> ad_;
    bool loaded_{false};
};

}  // namespace platform::ads::spot
