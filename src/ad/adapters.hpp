#pragma once
// What the game asks of an advert, whatever network serves it. The
// registry creates one adapter per slot; screens find it by slot name.
// Every adapter is a component on the object the registry made for its slot.
#include <functional>
#include <string>

#include "platform/component.hpp"

namespace com::velkor::ad {

// Banners: built hidden, then shown and hidden by the screens.
class IBannerAttach : public platform::Behaviour {
public:
    virtual void setparam(const std::string& k, const std::string& v) = 0;
    virtual void settype(const std::string& s) = 0;
    virtual void setposition(const std::string& a) = 0;
    virtual void build() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // The banner's height in the network's units (0 where not known).
    virtual int getheight() = 0;
};

// Interstitials: shown without a reward.
class IInterstitialAttach : public platform::Behaviour {
public:
    virtual void setparam(const std::string& k, const std::string& v) = 0;
    virtual void build() = 0;
    virtual void show() = 0;
};

// Rewarded videos. The callbacks are kept class-wide by each adapter
// class: a null callback leaves the one set before in place.
class IMovieAttach : public platform::Behaviour {
public:
    using Action = std::function<void()>;
    using Finish = std::function<void(bool skiped)>;

    virtual void setparam(const std::string& k, const std::string& v) = 0;
    virtual void build() = 0;
    virtual void show() = 0;
    virtual void setOnStart(Action callback) = 0;
    virtual void setOnFinish(Finish callback) = 0;
    virtual void setOnError(Action callback) = 0;
    virtual void setSecondInstance(IMovieAttach* adapter) = 0;
};

}  // namespace com::velkor::ad
