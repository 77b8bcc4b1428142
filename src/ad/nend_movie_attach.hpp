#pragma once
// The rewarded video of the network "nend": the network's video object for
// one spot; the adapter loads the next video after each close and after a
// show with nothing loaded. A video closed before its end finishes skipped.
#include "ad/movie_attach.hpp"
#include "platform/ads/spot_network.hpp"

namespace com::velkor::ad {

class NendMovieAttach : public MovieAttachBase<NendMovieAttach> {
public:
    static constexpr const char* startLine = "Nend setOnStart action";
    static constexpr const char* finishLine = "Nend onfinish action";
    static constexpr const char* errorLine = "Nend setOnError action";

    platform::Ref<platform::ads::spot::RewardedVideo> video;

    NendMovieAttach() : MovieAttachBase({"apikey", "spotid"}) {}

    void build() override;
    void show() override;
};

}  // namespace com::velkor::ad
