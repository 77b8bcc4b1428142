#pragma once
// The rewarded video of the network "iron": set up once per process; the
// network loads its videos by itself. Closing a video without its reward
// reports nothing to the game.
#include <functional>

#include "ad/adapters.hpp"
#include "ad/param_list.hpp"

namespace com::velkor::ad {

class IronMovieAttach : public IMovieAttach {
public:
    using Action = std::function<void()>;
    using Finish = std::function<void(bool skiped)>;

    static inline bool IronSetuped{false};
    static inline Action onstart;
    static inline Action onerror;
    static inline Finish onfinish;

    ParamList plist{"appKey"};
    platform::Ref<IMovieAttach> movieSecond;

    void setparam(const std::string& k, const std::string& v) override { plist.set(k, v); }
    void build() override;
    void show() override;
    void setOnStart(Action callback) override;
    void setOnFinish(Finish callback) override;
    void setOnError(Action callback) override;
    void setSecondInstance(IMovieAttach* adapter) override { movieSecond = adapter; }

protected:
    // Playback needs to know when the application is paused and resumed.
    void onApplicationPause(bool paused) override;
};

}  // namespace com::velkor::ad
