/*
 * Connects the registry to the concrete adapters and resets what their classes keep in static
 * members. It has to run before the first slot is created, since an empty factory leaves the slot
 * with a null adapter.
 */
#include "ad/install.hpp"

#include "ad/aaa_incentive_attach.hpp"
#include "ad/ad.hpp"
#include "ad/banner_attach.hpp"
#include "ad/interstitial_attach.hpp"
#include "ad/iron_banner_attach.hpp"
#include "ad/iron_interstatial_attach.hpp"
#include "ad/iron_movie_attach.hpp"
#include "ad/movie_attach.hpp"
#include "ad/nend_movie_attach.hpp"
#include "platform/element.hpp"

namespace com::velkor::ad {

void installAdapters() {
    auto& f = Ad::factories();
    f.バナー生成 = BannerAttach::バナー生成;
    f.インターステシャル生成 = InterstitialAttach::インターステシャル生成;
    f.動画広告生成 = MovieAttach::動画広告生成;
    // Whatever the drawn network is called, the slot's advert is the offer page.
    f.インセンティブ生成 = [](platform::Element& obj) -> IIncentiveAttach* { return &obj.add<AAAIncentiveAttach>(); };

    // Each "iron" class guards its `build` with a flag of its own, so all three are cleared
    // separately.
    IronBannerAttach::IronSetuped = false;
    IronInterstatialAttach::IronSetuped = false;
    IronMovieAttach::IronSetuped = false;
    IronMovieAttach::forgetCallbacks();
    NendMovieAttach::forgetCallbacks();
    AAAIncentiveAttach::onfinish = nullptr;
}

}  // namespace com::velkor::ad
