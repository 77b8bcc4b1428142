/*
 * Creates advert adapters by slot name and hands them out again to static getters. A creation call
 * looks the slot up in the configuration, draws one of its networks by rate, and passes a new
 * child object with both to a factory. The banner, interstitial and video results go into one map
 * per kind, and the incentive advert has a single reference of its own. The configuration must be
 * in place before the first creation call, and the factories must be set on the same thread, since
 * they and the instance are thread-local.
 */
#include "ad/ad.hpp"

#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::ad {

Ad::Factories& Ad::factories() {
    thread_local Factories f;
    return f;
}

void Ad::awake() {
    // It sits in the environment's object, which survives scene changes
    // (a second copy of that object removes itself, this with it).
    if (!instance) instance = this;
}

void Ad::onDestroy() {
    // A second copy being destroyed must not clear the pointer to the first.
    if (instance == this) instance = nullptr;
}

void Ad::dump() const { platform::log::info(ToString()); }

// The returned pointers lead into the slot configuration, so they hold only until setup replaces
// it.
std::optional<std::pair<const 枠情報*, const 広告ASP*>> Ad::draw(const std::string& name, const char* missing) const {
    auto it = 広告設定の塊.枠リスト.find(name);
    if (it == 広告設定の塊.枠リスト.end()) {
        platform::log::info(missing + name);
        return std::nullopt;
    }
    // Null is a normal outcome: with rates 30 and 50, a draw of 80 to 99 chooses no network. The
    // caller then registers nothing, so the same name may be tried again later.
    const 広告ASP* chosen = it->second.ASP抽選();
    if (!chosen) {
        platform::log::info("広告抽選に失敗しました name=" + name);
        return std::nullopt;
    }
    return std::make_pair(&it->second, chosen);
}

platform::Element& Ad::newAdapterObject(const std::string& name) { return element().addChild(name); }

// A slot is registered even when no adapter was made for it, so that a
// getter for it answers none; making the same slot twice is refused.
template <class Map>
static bool refuseTwice(const Map& made, const std::string& name) {
    if (!made.count(name)) return false;
    platform::log::error("広告枠を二度作成しようとしました name=" + name);
    return true;
}

void Ad::バナー作成(const std::string& name) {
    if (refuseTwice(作成バナー一覧, name)) return;
    auto drawn = draw(name, "バナーの情報がありませんでした name=");
    if (!drawn) return;
    auto& make = factories().バナー生成;
    作成バナー一覧[name] = make ? make(newAdapterObject(name), *drawn->first, *drawn->second) : nullptr;
}

IInterstitialAttach* Ad::インターステシャル作成(const std::string& name) {
    if (refuseTwice(作成インターステシャル一覧, name)) return nullptr;
    auto drawn = draw(name, "バナーの情報がありませんでした name=");
    if (!drawn) return nullptr;
    auto& make = factories().インターステシャル生成;
    IInterstitialAttach* made = make ? make(newAdapterObject(name), *drawn->first, *drawn->second) : nullptr;
    作成インターステシャル一覧[name] = made;
    return made;
}

IMovieAttach* Ad::動画広告作成(const std::string& name) {
    if (refuseTwice(作成動画広告一覧, name)) return nullptr;
    auto drawn = draw(name, "動画広告の情報がありませんでした name=");
    if (!drawn) return nullptr;
    auto& make = factories().動画広告生成;
    // A successful draw means the list has at least one network, so front is valid here.
    const 広告ASP& second = drawn->first->asp.front();  // the slot's first network, whatever was drawn
    IMovieAttach* made = make ? make(newAdapterObject(name), *drawn->first, *drawn->second, second) : nullptr;
    作成動画広告一覧[name] = made;
    return made;
}

void Ad::インセンティブ広告作成() {
    // The object's own name doubles as the slot name looked up below.
    element().setName("インセンティブ広告");
    const std::string name = element().name();
    auto drawn = draw(name, "動画広告の情報がありませんでした name=");
    if (!drawn) return;
    auto& make = factories().インセンティブ生成;
    IIncentiveAttach* made = make ? make(newAdapterObject("AAA[成果報酬広告]")) : nullptr;
    インセンティブ広告 = made;
    if (!made) return;
    // Parameters go in before build, because the incentive adapter reads its page address there.
    for (const auto& p : drawn->second->パラメータリスト) made->setparam(p.パラメーター名, p.値);
    made->build();
}

IBannerAttach* Ad::getバナー(const std::string& name) {
    if (!instance) return nullptr;
    auto it = instance->作成バナー一覧.find(name);
    // Null covers both an unknown name and a slot registered without an adapter.
    return it == instance->作成バナー一覧.end() ? nullptr : it->second.get();
}

IInterstitialAttach* Ad::getインターステシャル(const std::string& name) {
    if (!instance) return nullptr;
    auto it = instance->作成インターステシャル一覧.find(name);
    return it == instance->作成インターステシャル一覧.end() ? nullptr : it->second.get();
}

IMovieAttach* Ad::get動画広告(const std::string& name) {
    if (!instance) return nullptr;
    auto it = instance->作成動画広告一覧.find(name);
    return it == instance->作成動画広告一覧.end() ? nullptr : it->second.get();
}

IIncentiveAttach* Ad::getインセンティブ広告() { return instance ? instance->インセンティブ広告.get() : nullptr; }

}  // namespace com::velkor::ad
