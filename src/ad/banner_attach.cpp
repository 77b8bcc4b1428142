/*
 * Chooses a banner adapter by network name and takes it from slot data to a built banner. Type,
 * position and parameters are all set before `build`, because the adapters read them there.
 * Networks without an adapter of their own get the web banner.
 */
#include "ad/banner_attach.hpp"

#include "ad/iron_banner_attach.hpp"
#include "ad/nend_banner_attach.hpp"
#include "ad/slot_checks.hpp"
#include "ad/web_banner_attach.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

// A refused size leaves the previous type in place.
void BannerAttachBase::settype(const std::string& s) {
    if (!BannerAttach::isBannerType(s)) {
        platform::log::info(sizeMessage());
        return;
    }
    広告タイプ = s;
}

IBannerAttach* BannerAttach::バナー生成(platform::Element& obj, const 枠情報& slot, const 広告ASP& asp) {
    if (!isBannerType(slot.広告タイプ)) {
        platform::log::info("バナーの広告タイプが不正です name=[" + slot.広告タイプ + "]");
        return nullptr;
    }
    // Needs its own test, or it would fall through to the web banner.
    if (asp.ASP名 == "imobile") return nullptr;
    IBannerAttach* banner = asp.ASP名 == "nend"   ? static_cast<IBannerAttach*>(&obj.add<NendBannerAttach>())
                            : asp.ASP名 == "iron" ? static_cast<IBannerAttach*>(&obj.add<IronBannerAttach>())
                                                  : static_cast<IBannerAttach*>(&obj.add<WebBannerAttach>());
    // Renamed before `build`, where adapters may pass the object's name to their SDK.
    obj.setName(adapterObjectName(slot, asp));
    banner->settype(slot.広告タイプ);
    banner->setposition(slot.アンカー);
    for (const auto& p : asp.パラメータリスト) banner->setparam(p.パラメーター名, p.値);
    banner->build();
    return banner;
}

}  // namespace com::velkor::ad
