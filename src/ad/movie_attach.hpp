#pragma once
// Rewarded-video adapters: the factories, and the class-wide callbacks
// each adapter class keeps.
#include <string>

#include "ad/adapters.hpp"
#include "ad/ad_waku_vars.hpp"
#include "platform/log.hpp"

namespace platform {
class Element;
}

namespace com::velkor::ad {

struct MovieAttach {
    static constexpr const char* ADTYPE_MOVIE = "movie";

    // The adapter for "nend" or "iron", built on `obj`, with a second
    // "nend" adapter on the same object made from `second`; none for
    // another type of slot or another network.
    static IMovieAttach* 動画広告生成(platform::Element& obj, const 枠情報& slot, const 広告ASP& asp, const 広告ASP& second);
    // A "nend" adapter from any network's parameters, built.
    static IMovieAttach* nend動画広告生成(platform::Element& obj, const 広告ASP& asp);
};

// Stores a game's callback in a class-wide slot, wrapped so that its log
// line comes first; a null callback leaves the stored one in place.
template <class Callback>
void keepCallback(Callback& stored, Callback given, const char* line) {
    if (!given) return;
    stored = [given = std::move(given), line](auto... args) {
        platform::log::info(line);
        given(args...);
    };
}

// Runs a class-wide callback if one has been set.
template <class Callback, class... Args>
void runCallback(const Callback& stored, Args... args) {
    if (stored) stored(args...);
}

}  // namespace com::velkor::ad
