#pragma once
// What the game asks of an advert, whatever network serves it. The
// registry creates one adapter per slot; screens find it by slot name.
#include <functional>
#include <string>

#include "platform/component.hpp"

namespace com::velkor::ad {

class IBannerAttach : public platform::Behaviour {
public:
    virtual void setparam(const std::string& k, const std::string& v) = 0;
    virtual void settype(const std::string& s) = 0;
    virtual void setposition(const std::string& a) = 0;
    virtual void build() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual int getheight() = 0;
};

class IInterstitialAttach : public platform::Behaviour {
public:
    virtual void setparam(const std::string& k, const std::string& v) = 0;
    virtual void build() = 0;
    virtual void show() = 0;
};

class IMovieAttach : public platform::Behaviour {
public:
    virtual void setparam(const std::string& k, const std::string& v) = 0;
    virtual void build() = 0;
    virtual void show() = 0;
    virtual void setOnStart(std::function<void()> callback) = 0;
    virtual void setOnFinish(std::function<void(bool skiped)> callback) = 0;
    virtual void setOnError(std::function<void()> callback) = 0;
    virtual void setSecondInstance(IMovieAttach* adapter) = 0;
};

// The incentive web advert: a page whose message says whether the player
// took the offer. The hint screen hands it the same callbacks as a
// rewarded video.
class IIncentiveAttach : public platform::Behaviour {
public:
    virtual void setparam(const std::string& k, const std::string& v) = 0;
    virtual void build() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setOnStart(std::function<void()> callback) = 0;
    virtual void setOnFinish(std::function<void(bool skiped)> callback) = 0;
    virtual void setOnError(std::function<void()> callback) = 0;
};

}  // namespace com::velkor::ad
