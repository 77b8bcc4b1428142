#pragma once
// Interstitial adapters: the factory that picks one for a slot's network.
#include "ad/adapters.hpp"
#include "ad/ad_waku_vars.hpp"

namespace platform {
class Element;
}

namespace com::velkor::ad {

struct InterstitialAttach {
    static constexpr const char* ADTYPE_INTERSTITIAL = "interstitial";

    // The interstitial adapter for "nend" or "iron", built on `obj`; none
    // for another type of slot or another network.
    static IInterstitialAttach* インターステシャル生成(platform::Element& obj, const 枠情報& slot, const 広告ASP& asp);
};

}  // namespace com::velkor::ad
