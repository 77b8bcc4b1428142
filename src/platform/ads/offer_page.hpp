#pragma once
// The incentive offer page as the web view stand-in shows it: over the
// whole screen, one button to take the offer and one to close it. Each
// posts the page's message to the game through the view, and the page
// then closes itself (the view is hidden) so the player is back in the game.
//
// The outcome in force when it opens decides, as a player would:
//   load-fails     the page cannot be loaded: the view reports the error
//                  and nothing is posted;
//   completes      the offer is taken ("action=morvaad_clicked");
//   closed-early   the page is closed ("action=morvaad_close");
//   never-answers  the page goes away and posts nothing.
// Headless runs answer selfCloseSeconds after it opened; in a window the
// player's taps answer (never-answers: they post nothing).
#include <string>

#include "platform/ads/outcome.hpp"
#include "platform/component.hpp"

namespace platform {
class WebView;
}

namespace platform::ads {

class OfferPage : public Behaviour {
public:
    static constexpr const char* takeMessage = "action=morvaad_clicked";
    static constexpr const char* closeMessage = "action=morvaad_close";
    static constexpr const char* takeButton = "ad-offer-take";
    static constexpr const char* closeButton = "ad-offer-close";

    // Opens the page the view has loaded, with `label` written on it.
    static void open(WebView& view, const std::string& label);

    bool onScreen() const;
    // A button was tapped: post its message (unless the page never
    // answers) and close.
    void answer(const char* message);

private:
    Routine answerByItself();
    WebView* liveView() const;

    WebView* view_{nullptr};
    Outcome outcome_{Outcome::completes};
    bool answers_{true};
};

}  // namespace platform::ads
