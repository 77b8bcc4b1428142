/*
 * Tests how the Ad registry turns the slots of a configuration into adapters. Most tests build an
 * AdWorld from the XML below, call the registry's 作成 methods by slot name and then fetch the
 * result through Ad's static getters. Slots that yield no adapter show up as null and, where a
 * reason is expected, as a log line, so both are checked.
 */
#include "ad/ad.hpp"

#include <gtest/gtest.h>

#include "ad/aaa_incentive_attach.hpp"
#include "ad/nend_movie_attach.hpp"
#include "ad/web_banner_attach.hpp"
#include "support/ad_world.hpp"

namespace {

using com::velkor::ad::AAAIncentiveAttach;
using com::velkor::ad::Ad;
using com::velkor::ad::NendMovieAttach;
using com::velkor::ad::WebBannerAttach;
using testing_support::AdWorld;
using testing_support::World;

// The rates are all 0 or 100, which leaves nothing to chance: "video" draws nend although it is
// listed second, and "nothing" draws no network.
constexpr const char* slots = R"(<config>
  <waku name="imobile" anchor="bottom" type="banner320x50"><asp name="imobile" rate="100"/></waku>
  <waku name="web" anchor="bottom" type="banner320x50"><asp name="other" rate="100"><param name="param" value="p"/></asp></waku>
  <waku name="nothing" type="banner320x50"><asp name="nend" rate="0"/></waku>
  <waku name="wrong" type="movie"><asp name="nend" rate="100"/></waku>
  <waku name="video" type="movie">
    <asp name="unknown" rate="0"><param name="apikey" value="first-key"/><param name="spotid" value="first-spot"/></asp>
    <asp name="nend" rate="100"><param name="apikey" value="k"/><param name="spotid" value="s"/></asp>
  </waku>
  <waku name="インセンティブ広告" type="incentive"><asp name="whatever" rate="100"><param name="url" value="http://offer/"/></asp></waku>
</config>)";

// Separates two kinds of failure. A slot whose draw succeeded but has no fitting adapter stays in
// the list with none; a slot that is absent, or whose draw chose nothing, never enters it.
TEST(AdRegistry, SlotsWithoutAnAdapterAreRegisteredAsNoneAndMissingOrUndrawnOnesAreNot) {
    AdWorld w(slots);
    Ad& ad = w.registry();
    ad.バナー作成("imobile");  // the network has no adapter
    ad.バナー作成("absent");
    ad.バナー作成("nothing");  // the draw chooses nothing
    EXPECT_EQ(ad.インターステシャル作成("wrong"), nullptr);  // a movie slot is no interstitial
    EXPECT_EQ(ad.動画広告作成("absent"), nullptr);

    // The count shows that the name is registered, and the null getter below shows that no adapter
    // stands behind it.
    EXPECT_TRUE(ad.作成バナー一覧.count("imobile"));
    EXPECT_EQ(Ad::getバナー("imobile"), nullptr);
    EXPECT_TRUE(World::logged("バナーの情報がありませんでした name=absent"));
    EXPECT_FALSE(ad.作成バナー一覧.count("absent"));
    EXPECT_TRUE(World::logged("広告抽選に失敗しました name=nothing"));
    EXPECT_FALSE(ad.作成バナー一覧.count("nothing"));
    EXPECT_TRUE(ad.作成インターステシャル一覧.count("wrong"));
    EXPECT_TRUE(World::logged("バナーの広告タイプが不正です name=[movie]"));
    EXPECT_TRUE(World::logged("動画広告の情報がありませんでした name=absent"));
}

TEST(AdRegistry, ASlotIsMadeOnceAndItsAdapterSitsOnAChildNamedForNetworkTypeAndSlot) {
    AdWorld w(slots);
    Ad& ad = w.registry();
    ad.バナー作成("web");
    auto* first = Ad::getバナー("web");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<WebBannerAttach*>(first), nullptr);  // any other network: the web banner
    // The child's name is put together as network[type](slot).
    EXPECT_EQ(first->element().name(), "other[banner320x50](web)");
    EXPECT_EQ(first->element().parent(), &ad.element());
    ad.バナー作成("web");
    // The same pointer as before: the second request is logged and the first adapter stays in
    // place.
    EXPECT_EQ(Ad::getバナー("web"), first);
    EXPECT_TRUE(World::logged("広告枠を二度作成しようとしました name=web"));
}

// The slot's first network has rate 0 and can never be drawn, yet its parameters feed the second
// adapter. The drawn one therefore carries "k" and the second "first-key".
TEST(AdRegistry, TheVideosSecondAdapterIsANendOneFromTheSlotsFirstNetworkWhateverWasDrawn) {
    AdWorld w(slots);
    auto* video = w.registry().動画広告作成("video");
    auto* chosen = dynamic_cast<NendMovieAttach*>(video);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->plist["apikey"], "k");
    auto* second = dynamic_cast<NendMovieAttach*>(chosen->movieSecond.get());
    ASSERT_NE(second, nullptr);
    // Both adapters are components of one element, not of two children.
    EXPECT_EQ(&second->element(), &chosen->element());
    EXPECT_EQ(second->plist["apikey"], "first-key");
    EXPECT_TRUE(World::logged("nend param=spotid/first-spot"));
}

TEST(AdRegistry, TheIncentiveAdvertComesFromAnyNetworkOfItsSlotOnARenamedRegistry) {
    {
        // The inner block ends this world before the next one is built, so the static getter then
        // answers for the new registry alone.
        AdWorld none;  // no such slot
        none.registry().インセンティブ広告作成();
        EXPECT_EQ(Ad::getインセンティブ広告(), nullptr);
        EXPECT_TRUE(World::logged("動画広告の情報がありませんでした name=インセンティブ広告"));
    }
    AdWorld w(slots);
    w.registry().インセンティブ広告作成();
    // Making the incentive advert renames the registry's own element; the adapter sits on an
    // element with a name of its own.
    EXPECT_EQ(w.registry().element().name(), "インセンティブ広告");
    auto* incentive = dynamic_cast<AAAIncentiveAttach*>(Ad::getインセンティブ広告());
    ASSERT_NE(incentive, nullptr);
    EXPECT_EQ(incentive->element().name(), "AAA[成果報酬広告]");
    EXPECT_EQ(incentive->url, "http://offer/");
    // The address already ends in a slash and ToString adds another after the value, hence two.
    EXPECT_EQ(incentive->ToString(), "url=http://offer//");
    EXPECT_TRUE(World::logged("ADINCENTIVE URL=http://offer/"));
}

// A plain World has no registry, and the static getters must then answer null for all four kinds
// of advert.
TEST(AdRegistry, GettersAnswerNoneWithoutARegistry) {
    World w;
    EXPECT_EQ(Ad::getバナー("フッター"), nullptr);
    EXPECT_EQ(Ad::get動画広告("ヒント動画"), nullptr);
    EXPECT_EQ(Ad::getインターステシャル("起動後インターステシャル"), nullptr);
    EXPECT_EQ(Ad::getインセンティブ広告(), nullptr);
}

}  // namespace
