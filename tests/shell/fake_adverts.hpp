#pragma once
// Adverts for the shell's tests: they record what the game asks of them,
// and the test plays the network's part by calling their callbacks.
#include <functional>
#include <string>

#include "ad/adapters.hpp"

namespace shell_testing {

class FakeBanner : public com::velkor::ad::IBannerAttach {
public:
    bool shown{false};
    int calls{0};  // show and hide calls, together
    void setparam(const std::string&, const std::string&) override {}
    void settype(const std::string&) override {}
    void setposition(const std::string&) override {}
    void build() override {}
    void show() override { shown = true, ++calls; }
    void hide() override { shown = false, ++calls; }
    int getheight() override { return 100; }
};

// The callbacks a rewarded advert is handed, and how often it was shown.
struct RewardCallbacks {
    std::function<void(bool)> finish;
    std::function<void()> error;
    int shows{0};
};

class FakeMovie : public com::velkor::ad::IMovieAttach, public RewardCallbacks {
public:
    void setparam(const std::string&, const std::string&) override {}
    void build() override {}
    void show() override { ++shows; }
    void setOnStart(std::function<void()>) override {}
    void setOnFinish(std::function<void(bool)> c) override { finish = std::move(c); }
    void setOnError(std::function<void()> c) override { error = std::move(c); }
    void setSecondInstance(IMovieAttach*) override {}
};

class FakeIncentive : public com::velkor::ad::IIncentiveAttach, public RewardCallbacks {
public:
    void setparam(const std::string&, const std::string&) override {}
    void build() override {}
    void show() override { ++shows; }
    void hide() override {}
    void setOnStart(std::function<void()>) override {}
    void setOnFinish(std::function<void(bool)> c) override { finish = std::move(c); }
    void setOnError(std::function<void()> c) override { error = std::move(c); }
};

}  // namespace shell_testing
