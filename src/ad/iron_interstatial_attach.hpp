#pragma once
// The interstitial of the network "iron": set up once per process, it
// loads the next interstitial whenever one has been closed.
#include "ad/adapters.hpp"
#include "ad/param_list.hpp"

namespace com::velkor::ad {

class IronInterstatialAttach : public IInterstitialAttach {
public:
    static inline thread_local bool IronSetuped{false};

    ParamList plist{"appKey"};

    void setparam(const std::string& k, const std::string& v) override { plist.set(k, v); }
    void build() override;
    void show() override;
};

}  // namespace com::velkor::ad
