#pragma once
// Ad: the registry of advert slots. It lives in the environment's object
// for the whole run: at boot it creates one adapter per slot the game asks
// for, for a network drawn by the slot's rates, and hands them out by name.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "ad/ad_waku_vars.hpp"
#include "ad/adapters.hpp"
#include "platform/component.hpp"

namespace com::velkor::ad {

class Ad : public platform::Behaviour {
public:
    static inline thread_local Ad* instance{nullptr};

    // How each kind of adapter is made for a network: given the new
    // object, the slot and the chosen network; none when the network has
    // no adapter of that kind. Until adapters are installed, none is made.
    struct Factories {
        std::function<IBannerAttach*(platform::Element&, const 枠情報&, const 広告ASP&)> バナー生成;
        std::function<IInterstitialAttach*(platform::Element&, const 枠情報&, const 広告ASP&)> インターステシャル生成;
        std::function<IMovieAttach*(platform::Element&, const 枠情報&, const 広告ASP&, const 広告ASP& second)> 動画広告生成;
        std::function<IIncentiveAttach*(platform::Element&)> インセンティブ生成;
    };
    static Factories& factories();

    bool dumpbutton_placeholder{false};
    AdWakuVars 広告設定の塊;
    std::map<std::string, platform::Ref<IBannerAttach>> 作成バナー一覧;
    std::map<std::string, platform::Ref<IInterstitialAttach>> 作成インターステシャル一覧;
    std::map<std::string, platform::Ref<IMovieAttach>> 作成動画広告一覧;
    platform::Ref<IIncentiveAttach> インセンティブ広告;

    void setup(AdWakuVars vars) { 広告設定の塊 = std::move(vars); }

    void バナー作成(const std::string& name);
    IInterstitialAttach* インターステシャル作成(const std::string& name);
    IMovieAttach* 動画広告作成(const std::string& name);
    void インセンティブ広告作成();

    static IBannerAttach* getバナー(const std::string& name);
    static IInterstitialAttach* getインターステシャル(const std::string& name);
    static IMovieAttach* get動画広告(const std::string& name);
    static IIncentiveAttach* getインセンティブ広告();

    std::string ToString() const { return 広告設定の塊.ToString(); }
    void dump() const;

    void describe(platform::Fields& f) override { f.field("dumpbutton_placeholder", dumpbutton_placeholder); }

protected:
    void awake() override;
    void onDestroy() override;

private:
    // The slot and its drawn network, or none (with the log line saying why).
    std::optional<std::pair<const 枠情報*, const 広告ASP*>> draw(const std::string& name, const char* missing) const;
    platform::Element& newAdapterObject(const std::string& name);
};

}  // namespace com::velkor::ad
