#pragma once
// Rewarded-video adapters: the factories, and the class-wide callbacks
// each adapter class keeps.
#include <functional>
#include <string>

#include "ad/adapters.hpp"
#include "ad/ad_waku_vars.hpp"
#include "ad/param_list.hpp"
#include "platform/component.hpp"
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

// What both rewarded-video adapters keep: their parameters, the second
// adapter, and the callbacks, which are class-wide: one set per adapter
// class (`Self`), shared by all its adapters. Each wrapped callback logs
// the class's line first.
template <class Self>
class MovieAttachBase : public IMovieAttach {
public:
    using Action = std::function<void()>;
    using Finish = std::function<void(bool skiped)>;

    static inline Action onstart;
    static inline Action onerror;
    static inline Finish onfinish;

    ParamList plist;
    platform::Ref<IMovieAttach> movieSecond;

    explicit MovieAttachBase(ParamList params) : plist(std::move(params)) {}

    void setparam(const std::string& k, const std::string& v) override { plist.set(k, v); }
    void setOnStart(Action callback) override { keepCallback(onstart, std::move(callback), Self::startLine); }
    void setOnFinish(Finish callback) override { keepCallback(onfinish, std::move(callback), Self::finishLine); }
    void setOnError(Action callback) override { keepCallback(onerror, std::move(callback), Self::errorLine); }
    void setSecondInstance(IMovieAttach* adapter) override { movieSecond = adapter; }

    // A new run starts with none set.
    static void forgetCallbacks() {
        onstart = nullptr;
        onerror = nullptr;
        onfinish = nullptr;
    }
};

}  // namespace com::velkor::ad
