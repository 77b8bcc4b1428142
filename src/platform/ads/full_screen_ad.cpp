/*
 * Shows one full-screen advert at a time on its overlay panel and tells its network what happens.
 * show() fixes the outcome for that showing and starts play(), which runs frame by frame until the
 * panel goes down, counting a video down and, in self-closing runs, calling close(). The close
 * button ends up in close() too. All events except showFailed pass through report(), which stays
 * silent when the outcome is never_answers.
 */
#include "platform/ads/full_screen_ad.hpp"

#include <cmath>
#include <memory>

#include "platform/ads/overlay.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace platform::ads {

// The button's handler is needed before the advert can be added to the panel, so it shares a
// reference that is still empty and is filled in at the end.
FullScreenAd& FullScreenAd::make(const std::string& label, Kind kind) {
    // The close button reaches the advert only while it lives.
    auto self = std::make_shared<Ref<FullScreenAd>>();
    auto closeTap = [self] {
        if (*self) (*self)->close();
    };
    const char* line = kind == Kind::rewarded_video ? "動画広告" : "インターステシャル広告";
    Element& panel = AdOverlay::get().addFullScreen(label, line, {{closeButton, "閉じる ×", closeTap}},
                                                    kind == Kind::rewarded_video ? rocketCat : soda);
    auto& ad = panel.add<FullScreenAd>();
    ad.kind_ = kind;
    *self = &ad;
    return ad;
}

bool FullScreenAd::onScreen() const { return element().activeSelf(); }

bool FullScreenAd::show(Events events) {
    if (onScreen()) {
        log::info("stand-in network: " + element().name() + " is already on screen");
        return false;
    }
    // Stored only after the on-screen check, so a refused call leaves the running showing its own
    // events.
    events_ = std::move(events);
    const Outcome o = outcome();
    if (o == Outcome::load_fails) {
        // A weak reference, since the advert may be destroyed before the later frame comes.
        Ref<FullScreenAd> self(this);
        AdOverlay::get().later([self] {
            if (self && self->events_.showFailed) self->events_.showFailed({509, "no advert to show"});
        });
        return false;
    }
    answers_ = o != Outcome::never_answers;
    ended_ = false;
    element().setActive(true);
    startRoutine(play(o, time()));
    holdApplication(true);
    return true;
}

void FullScreenAd::holdApplication(bool away) const {
    // A video's player goes in front of the game as another screen would;
    // an interstitial is shown inside the game.
    if (kind_ == Kind::rewarded_video) Runtime::current().setAway(Runtime::Away::videoPlayer, away);
}

void FullScreenAd::report(const std::function<void()>& event) const {
    if (answers_ && event) event();
}

// Rounds up, so 2.1 seconds left reads as 3.
std::string FullScreenAd::countdown(double left) const {
    return "動画広告  あと " + std::to_string(static_cast<int>(std::ceil(left))) + " 秒";
}

Routine FullScreenAd::play(Outcome o, double shownAt) {
    const bool video = kind_ == Kind::rewarded_video;
    if (video) AdOverlay::setLine(element(), countdown(videoSeconds));
    co_await nextFrame();
    report(events_.shown);
    if (video) report(events_.started);
    while (onScreen()) {
        const double elapsed = time() - shownAt;
        // Headless, the outcome says whether the video is watched to its end.
        const bool watched = !selfClosing() || o == Outcome::completes;
        if (video && !ended_) {
            // This check comes before the self-close below because both limits are 3 seconds. On a
            // pass at 3.0, a completing video is marked ended and rewarded first, then closed
            // without `stopped`; one closed early skips this and reports `stopped`.
            if (elapsed + FrameClock::epsilon >= videoSeconds && watched) {
                ended_ = true;
                AdOverlay::setLine(element(), "報酬を獲得しました");
                report(events_.completed);
                report(events_.rewarded);
            } else {
                AdOverlay::setLine(element(), countdown(videoSeconds - elapsed));
            }
        }
        if (selfClosing() && elapsed + FrameClock::epsilon >= selfCloseSeconds) {
            close();
            co_await nextFrame();  // see AdOverlay::later
            break;
        }
        co_await nextFrame();
    }
}

void FullScreenAd::close() {
    // A second close finds the panel down and reports nothing twice.
    if (!onScreen()) return;
    element().setActive(false);
    holdApplication(false);  // the game comes back, then hears why
    if (kind_ == Kind::rewarded_video && !ended_) report(events_.stopped);
    report(events_.closed);
}

}  // namespace platform::ads
