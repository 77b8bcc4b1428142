#pragma once
// One full-screen advert of a stand-in network (an interstitial or a
// rewarded video) as a player meets it: a panel over the whole game with
// a close button; a video counts down before it earns its reward. It sits
// on its panel's element in the advert layer and reports what happens
// through the events its network gives each showing.
//
// What is reported follows the outcome in force when it is shown:
//   load-fails     nothing is shown; `showFailed`;
//   completes      shown; a video plays to its end (`completed`,
//                  `rewarded`); `closed` when it is closed;
//   closed-early   shown and closed before the end (`stopped`, `closed`);
//   never-answers  shown and closed, and nothing at all is reported.
// Headless runs close it by themselves selfCloseSeconds after it was shown;
// in a window the player's close tap does, before or after a video's end.
// A video sends the application to the background while it is on screen
// (pause when shown, resume when closed), whatever the outcome, as a
// network's player does on a phone; an interstitial does not.
#include <functional>
#include <string>

#include "platform/ads/ad_error.hpp"
#include "platform/ads/outcome.hpp"
#include "platform/component.hpp"

namespace platform::ads {

class FullScreenAd : public Behaviour {
public:
    enum class Kind { interstitial, rewarded_video };

    struct Events {
        std::function<void()> shown;
        std::function<void()> started;    // a video's playback began
        std::function<void()> completed;  // a video played to its end
        std::function<void()> rewarded;
        std::function<void()> stopped;    // a video was closed before its end
        std::function<void()> closed;
        std::function<void(const AdError&)> showFailed;
    };

    static constexpr const char* closeButton = "ad-close";

    // Makes the advert's (hidden) panel in the advert layer.
    static FullScreenAd& make(const std::string& label, Kind kind);

    // True when it went on screen; false when it could not be shown
    // (`showFailed` follows) or is on screen already.
    bool show(Events events);
    bool onScreen() const;
    // The player's close tap.
    void close();

private:
    Routine play(Outcome outcome, double shownAt);
    void report(const std::function<void()>& event) const;
    void holdApplication(bool away) const;
    std::string countdown(double left) const;

    Kind kind_{Kind::interstitial};
    Events events_;
    bool answers_{true};
    bool ended_{false};
};

}  // namespace platform::ads
