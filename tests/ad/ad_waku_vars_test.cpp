/*
 * Tests the reading of advert slots from XML and the lottery that picks a slot's network by its
 * rate. The reading tests pass documents to slotsFrom or AdWakuVars::read. The lottery tests build
 * their slots by hand, so they can also use totals above or below 100. Given a number r, ASP抽選 has
 * a fixed answer and can be checked exactly over all 100 values; without one it draws at random
 * and is checked by its shares.
 */
#include "ad/ad_waku_vars.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/xml/xml.hpp"
#include "support/ad_world.hpp"
#include "support/log_capture.hpp"

namespace {

using com::velkor::ad::AdWakuVars;
using com::velkor::ad::広告ASP;
using com::velkor::ad::枠情報;
using testing_support::slotsFrom;

// Networks are named by position: rates {30, 70} give net0 with 30 and net1 with 70.
枠情報 slotWithRates(std::initializer_list<int> rates) {
    枠情報 slot;
    slot.枠名 = "s";
    int n = 0;
    for (int r : rates) slot.asp.push_back({r, "net" + std::to_string(n++), {}});
    return slot;
}

// How many of the 100 values of r choose each network ("" for none).
std::map<std::string, int> splitOverEveryR(const 枠情報& slot) {
    std::map<std::string, int> counts;
    for (int r = 0; r < 100; ++r) {
        const 広告ASP* a = slot.ASP抽選(r);
        // A null answer is counted under "". A network that is never chosen gets no entry, so
        // comparing whole maps also proves its absence.
        ++counts[a ? a->ASP名 : ""];
    }
    return counts;
}

TEST(AdWakuVars, ReadsSlotsNetworksAndParametersInDocumentOrder) {
    auto vars = slotsFrom(R"(<config><conf name="x" value="y"/>
      <waku name="フッター" anchor="bottom" margin="12" type="banner320x50">
        <asp name="nend" rate="40"><param name="apikey" value="k"/><param name="spotid" value="s"/></asp>
        <asp name="web" rate="60"><param name="param" value="footer"/></asp>
      </waku>
      <waku name="ヒント動画" type="movie"><asp name="iron" rate="100"/></waku>
    </config>)");
    ASSERT_EQ(vars.枠リスト.size(), 2u);
    const 枠情報& footer = vars.枠リスト.at("フッター");
    EXPECT_EQ(footer.アンカー, "bottom");
    EXPECT_EQ(footer.マージン, 12);
    ASSERT_EQ(footer.asp.size(), 2u);
    EXPECT_EQ(footer.asp[0].ASP名, "nend");
    EXPECT_EQ(footer.asp[0].パラメータリスト[1].値, "s");
    const 枠情報& movie = vars.枠リスト.at("ヒント動画");
    EXPECT_EQ(movie.マージン, 0);  // no margin attribute
    EXPECT_EQ(movie.アンカー, "");
    // Slots are printed by name, not in document order: ヒ (U+30D2) comes before フ (U+30D5). The
    // networks inside a slot keep their document order. The missing anchor and margin of the movie
    // slot print as nothing and 0.
    EXPECT_EQ(vars.ToString(),
              "ヒント動画(movie//0){\n  [iron](100%)  \n}\n"
              "フッター(banner320x50/bottom/12){\n  [nend](40%)  apikey=k/spotid=s/\n  [web](60%)  param=footer/\n}\n");
}

TEST(AdWakuVars, ADuplicateSlotOrANetworkWithoutAWholeNumberRateFailsTheDocument) {
    // In turn: the slot name "a" twice, an asp without a rate, and a rate that is a word.
    for (const char* xml : {R"(<c><waku name="a"><asp name="n" rate="10"/></waku><waku name="a"/></c>)",
                            R"(<c><waku name="a"><asp name="n"/></waku></c>)", R"(<c><waku name="a"><asp name="n" rate="ten"/></waku></c>)"}) {
        platform::xml::Document doc;
        // An empty answer means the XML itself is well formed, so the failure must come from read.
        ASSERT_EQ(doc.parse(xml), "");
        std::string error;
        EXPECT_FALSE(AdWakuVars::read(doc, error)) << xml;
        EXPECT_FALSE(error.empty()) << xml;
    }
}

// A rate outside 0 to 100 makes its slot unusable (its sums would
// overflow): the slot is left out with an error line, the others stay.
TEST(AdWakuVars, ASlotWithARateOutsideZeroToAHundredIsSkipped) {
    platform::log::setEcho(false);
    // The first and third lists would leave the 32-bit range when added up: -2147483648 + -1 and
    // 2147483647 + 1. Network n is out of range in each list, so the same error line fits them
    // all.
    for (const char* rates : {R"(<asp name="n" rate="-2147483648"/><asp name="m" rate="-1"/>)", R"(<asp name="n" rate="101"/>)",
                              R"(<asp name="n" rate="2147483647"/><asp name="m" rate="1"/>)"}) {
        // Clearing the log makes each pass find its own error line and not that of the pass
        // before.
        platform::log::clear();
        auto vars = slotsFrom(std::string(R"(<c><waku name="bad" type="movie">)") + rates +
                              R"(</waku><waku name="good" type="movie"><asp name="n" rate="100"/><asp name="m" rate="0"/></waku></c>)");
        EXPECT_EQ(vars.枠リスト.count("bad"), 0u) << rates;
        // The good slot uses 100 and 0, which shows that both ends of the range are allowed.
        EXPECT_EQ(vars.枠リスト.count("good"), 1u) << rates;
        EXPECT_TRUE(test_support::loggedError("waku bad: asp n has a rate outside 0 to 100")) << rates;
    }
}

TEST(AdLottery, RatesArePercentPointsTakenInOrderAndTheRestChoosesNothing) {
    struct Case {
        std::initializer_list<int> rates;
        std::map<std::string, int> split;
    };
    // Each network owns a run of r as long as its rate, starting where the one before ends. For
    // {60, 60, 10}, net0 has 0 to 59, net1 starts at 60 and is cut off at 99, and net2 would start
    // at 120. For {50, 30}, the values 80 to 99 belong to nobody.
    const Case cases[] = {
        {{100}, {{"net0", 100}}},
        {{30, 70}, {{"net0", 30}, {"net1", 70}}},
        {{50, 30}, {{"net0", 50}, {"net1", 30}, {"", 20}}},  // one draw in five chooses nothing
        {{60, 60, 10}, {{"net0", 60}, {"net1", 40}}},        // past a total of 100: never chosen
        {{0, 100}, {{"net1", 100}}},
        {{}, {{"", 100}}},
    };
    for (const auto& c : cases) EXPECT_EQ(splitOverEveryR(slotWithRates(c.rates)), c.split);
}

TEST(AdLottery, EveryDrawIsFreshlySeededAndFollowsTheRates) {
    // The rates add up to 80, so about 20 draws in 100 should choose nothing.
    const 枠情報 slot = slotWithRates({30, 50});
    std::map<std::string, int> counts;
    const int draws = 10000;
    for (int i = 0; i < draws; ++i) {
        const 広告ASP* a = slot.ASP抽選();
        ++counts[a ? a->ASP名 : ""];
    }
    // Each share within 3 points: about seven standard deviations of 10000 draws.
    EXPECT_NEAR(counts["net0"] * 100.0 / draws, 30, 3);
    // Three points are 300 of the 10000 draws, so net1 may come up between 4700 and 5300 times.
    EXPECT_NEAR(counts["net1"] * 100.0 / draws, 50, 3);
    EXPECT_NEAR(counts[""] * 100.0 / draws, 20, 3);
}

}  // namespace
