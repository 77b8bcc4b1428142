#pragma once
// The incentive offer page as an ad network would show it: the page the
// web view has loaded (over the whole screen), with a link to take the
// offer and one to close it. Each posts the page's message to the game,
// and the page then closes itself (the view is hidden) so the player is
// back in the game. It is listed on the adverts' layer under its label,
// with nothing drawn there, so that the page below takes the taps.
//
// The outcome in force when it opens decides, as a player would:
//   load-fails     the page cannot be loaded: the view reports the error
//                  and nothing is posted;
//   completes      the offer is taken ("action=morvaad_clicked");
//   closed-early   the page is closed ("action=morvaad_close");
//   never-answers  the page goes away and posts nothing.
// Headless runs tap the page's link selfCloseSeconds after it opened; in a
// window the player's taps answer (never-answers: they post nothing). A
// page that could not be had (the server down) closes at once and posts
// nothing, so the player is never left on a screen with no way out.
#include <string>

#include "platform/ads/outcome.hpp"
#include "platform/component.hpp"

namespace platform {
class WebView;
}

namespace platform::ads {

class OfferPage : public Behaviour {
public:
    // The ids of the page's two links.
    static constexpr const char* takeLink = "ad-offer-take";
    static constexpr const char* closeLink = "ad-offer-close";

    // Opens the page the view has loaded, listed as `label`.
    static void open(WebView& view, const std::string& label);

    bool onScreen() const;

private:
    Routine answerByItself();
    Routine closeIfItCannotBeHad();
    // The page posted a message: close, and let it through unless the page never answers.
    bool answered();
    WebView* liveView() const;

    WebView* view_{nullptr};
    bool answers_{true};
    Outcome outcome_{Outcome::completes};
};

}  // namespace platform::ads
