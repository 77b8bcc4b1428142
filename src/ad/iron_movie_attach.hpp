#pragma once
// The rewarded video of the network "iron": set up once per process; the
// network loads its videos by itself. A video closed without its reward
// finishes skipped.
#include "ad/movie_attach.hpp"

namespace com::velkor::ad {

class IronMovieAttach : public MovieAttachBase<IronMovieAttach> {
public:
    static constexpr const char* startLine = "Iron setOnStart action";
    static constexpr const char* finishLine = "Iron onfinish action";
    static constexpr const char* errorLine = "Iron setOnError action";

    static inline thread_local bool IronSetuped{false};

    IronMovieAttach() : MovieAttachBase({"appKey"}) {}

    void build() override;
    void show() override;

protected:
    // Playback needs to know when the application is paused and resumed.
    void onApplicationPause(bool paused) override;
};

}  // namespace com::velkor::ad
