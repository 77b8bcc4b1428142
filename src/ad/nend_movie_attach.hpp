#pragma once
// The rewarded video of the network "nend": the network's video object for
// one spot; the adapter loads the next video after each close and after a
// show with nothing loaded.
#include <functional>

#include "ad/adapters.hpp"
#include "ad/param_list.hpp"
#include "platform/ads/spot_network.hpp"

namespace com::velkor::ad {

class NendMovieAttach : public IMovieAttach {
public:
    using Action = std::function<void()>;
    using Finish = std::function<void(bool skiped)>;

    static inline Action onstart;
    static inline Action onerror;
    static inline Finish onfinish;

    ParamList plist{"apikey", "spotid"};
    platform::Ref<IMovieAttach> movieSecond;
    platform::Ref<platform::ads::spot::RewardedVideo> video;

    void setparam(const std::string& k, const std::string& v) override { plist.set(k, v); }
    void build() override;
    void show() override;
    void setOnStart(Action callback) override;
    void setOnFinish(Finish callback) override;
    void setOnError(Action callback) override;
    void setSecondInstance(IMovieAttach* adapter) override { movieSecond = adapter; }
};

}  // namespace com::velkor::ad
