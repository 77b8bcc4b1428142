/*
 * Builds an interstitial adapter for a slot of the matching type. Type and network are checked
 * before a component is added, so a refusal leaves the object without one. The name and parameters
 * are set before `build`, which reads them.
 */
#include "ad/interstitial_attach.hpp"

#include "ad/iron_interstatial_attach.hpp"
#include "ad/nend_interstatial_attach.hpp"
#include "ad/slot_checks.hpp"
#include "platform/element.hpp"

namespace com::velkor::ad {

IInterstitialAttach* InterstitialAttach::インターステシャル生成(platform::Element& obj, const 枠情報& slot, const 広告ASP& asp) {
    if (wrongAdType(slot, ADTYPE_INTERSTITIAL)) return nullptr;
    IInterstitialAttach* ad = nullptr;
    if (asp.ASP名 == "nend") ad = &obj.add<NendInterstatialAttach>();
    else if (asp.ASP名 == "iron") ad = &obj.add<IronInterstatialAttach>();
    else return nullptr;
    obj.setName(adapterObjectName(slot, asp));
    for (const auto& p : asp.パラメータリスト) ad->setparam(p.パラメーター名, p.値);
    ad->build();
    return ad;
}

}  // namespace com::velkor::ad
