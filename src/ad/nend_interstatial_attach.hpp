#pragma once
// The interstitial of the network "nend": the network's interstitial
// component on an object of its own, loaded a frame after the build.
#include "ad/adapters.hpp"
#include "ad/param_list.hpp"
#include "platform/ads/spot_network.hpp"

namespace com::velkor::ad {

class NendInterstatialAttach : public IInterstitialAttach {
public:
    ParamList plist{"apikey", "spotid"};

    void setparam(const std::string& k, const std::string& v) override { plist.set(k, v); }
    void build() override;
    void show() override;

private:
    platform::Routine loadAfterAFrame(std::string label);
    platform::Ref<platform::ads::spot::Interstitial> network_;
};

}  // namespace com::velkor::ad
