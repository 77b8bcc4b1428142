/*
 * Runs one rewarded video spot. build() creates the network's component, ties its events to the
 * game's callbacks and starts the first load; show() plays a loaded video, or reports an error and
 * asks for another load. A flag shared by the shown, completed and closed handlers decides which
 * finish the game hears.
 */
#include "ad/nend_movie_attach.hpp"

#include <memory>

#include "ad/movie_attach.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

using platform::ads::spot::RewardedVideo;
using platform::log::info;

void NendMovieAttach::build() {
    info("Nend Build Start");
    auto& v = element().add<RewardedVideo>();
    video = &v;
    v.setUp(plist["spotid"], plist["apikey"], element().name());
    // The handlers that need the component hold this Ref and test it before use, since an event
    // may arrive when the component is gone.
    platform::Ref<RewardedVideo> self(&v);
    auto text = [self] { return self ? self->text() : std::string(); };
    // A video closed before its end is a skipped finish, so the game hears
    // of every video it showed.
    auto completed = std::make_shared<bool>(false);
    v.onLoaded = [] { info("Nend動画:AdLoaded"); };
    v.onFailedToLoad = [text](int code) {
        info("Nend動画でエラーが発生しました。 errorcode=" + std::to_string(code) + "reason=AdFailedToLoad" + text());
        runCallback(onerror);
    };
    v.onFailedToPlay = [text] {
        info("Nend動画でエラーが発生しました。 reason=AdFailedToPlay" + text());
        runCallback(onerror);
    };
    v.onShown = [completed] {
        info("Nend動画:AdShown");
        *completed = false;
    };
    v.onStarted = [] {
        info("Nend動画:AdStarted");
        runCallback(onstart);
    };
    v.onStopped = [] { info("Nend動画:AdStopped"); };
    v.onCompleted = [completed] {
        info("Nend動画:AdCompleted");
        *completed = true;
        // The flag is already set here, so the close that follows does not report a second finish.
        runCallback(onfinish, false);
    };
    v.onClicked = [] { info("Nend動画:AdClicked"); };
    v.onInformationClicked = [] { info("Nend動画:InformationClicked"); };
    v.onClosed = [self, completed] {
        info("Nend動画:AdClosed");
        // Completed then closed gives one onfinish with false; closed alone gives one with true,
        // the skipped finish.
        if (!*completed) runCallback(onfinish, true);
        if (self) self->load();  // the next one
    };
    v.onRewarded = [](const std::string& currency, int amount) {
        info("CurrencyName = " + currency);
        info("CurrencyAmount = " + std::to_string(amount));
    };
    v.load();
}

void NendMovieAttach::show() {
    RewardedVideo* v = video.get();
    if (v && v->isLoaded()) {
        v->show();
        return;
    }
    info("NEND動画の再生ができません");
    runCallback(onerror);
    if (v) v->load();
}

}  // namespace com::velkor::ad
