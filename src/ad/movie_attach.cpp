#include "ad/movie_attach.hpp"

#include "ad/iron_movie_attach.hpp"
#include "ad/nend_movie_attach.hpp"
#include "ad/slot_checks.hpp"
#include "platform/element.hpp"

namespace com::velkor::ad {

IMovieAttach* MovieAttach::動画広告生成(platform::Element& obj, const 枠情報& slot, const 広告ASP& asp, const 広告ASP& second) {
    if (wrongAdType(slot, ADTYPE_MOVIE)) return nullptr;
    IMovieAttach* ad = nullptr;
    if (asp.ASP名 == "nend") ad = &obj.add<NendMovieAttach>();
    else if (asp.ASP名 == "iron") ad = &obj.add<IronMovieAttach>();
    else return nullptr;
    for (const auto& p : asp.パラメータリスト) ad->setparam(p.パラメーター名, p.値);
    obj.setName(adapterObjectName(slot, asp));
    // Always a "nend" adapter, whatever the second network is called: with
    // another network's parameters its keys stay empty and its load fails.
    ad->setSecondInstance(nend動画広告生成(obj, second));
    ad->build();
    return ad;
}

IMovieAttach* MovieAttach::nend動画広告生成(platform::Element& obj, const 広告ASP& asp) {
    auto& ad = obj.add<NendMovieAttach>();
    for (const auto& p : asp.パラメータリスト) {
        platform::log::info("nend param=" + p.パラメーター名 + "/" + p.値);
        ad.setparam(p.パラメーター名, p.値);
    }
    ad.build();
    return &ad;
}

}  // namespace com::velkor::ad
