// The documents the server ships with: everything the game asks for, in a
// form the game can use.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "server/document_checks.hpp"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk. A file that can't be opened reads as an empty
// string, without an error from here.
std::string read(const std::string& name) {
    std::ifstream in(fs::path(TRELM_CONTENT_DIR) / "server" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A parse failure is recorded but doesn't stop the caller, which goes on with whatever the
// document holds.
pugi::xml_document parsed(const std::string& text) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    return doc;
}

// Accepts digits only: an empty string, a sign, a space or a decimal point is refused. The length
// isn't limited.
bool isWholeNumber(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

TEST(ShippedConfiguration, SetsEveryKeyTheGameReadsFromIt) {
    std::string text = read("config.xml");
    EXPECT_EQ(server::configurationProblem(text), std::nullopt);
    auto doc = parsed(text);
    std::map<std::string, std::string> conf;
    for (auto n : doc.select_nodes("//conf")) conf[n.node().attribute("name").value()] = n.node().attribute("value").value();

    const std::set<std::string> keys{"adenable", "広告とボタンの余白", "バグ報告アドレス", "レビューURL",
                                     "ジョイント待ち", "場所", "自社広告表示", "広告報酬AAA比率"};
    // The names are collected before any conf[...] lookup below, because operator[] on a map adds
    // a missing key. Comparing whole sets then catches a missing key as well as one too many.
    std::set<std::string> given;
    for (const auto& [k, v] : conf) given.insert(k);
    EXPECT_EQ(given, keys);
    EXPECT_TRUE(isWholeNumber(conf["広告とボタンの余白"]));
    EXPECT_TRUE(isWholeNumber(conf["ジョイント待ち"]));
    // An ASSERT, unlike the two checks before it, because std::stoi throws on text without a
    // number.
    ASSERT_TRUE(isWholeNumber(conf["広告報酬AAA比率"]));
    int ratio = std::stoi(conf["広告報酬AAA比率"]);
    // The ends are left out because they settle the choice: the shell's hint tests set 0 to get
    // the video each time and 100 to get the offer page.
    EXPECT_TRUE(ratio > 0 && ratio < 100) << "both kinds of hint advert are used";
    EXPECT_NE(conf["adenable"], "off");
    EXPECT_TRUE(conf["自社広告表示"] == "yes" || conf["自社広告表示"] == "no");
    EXPECT_NE(conf["バグ報告アドレス"].find('@'), std::string::npos);
    // rfind with position 0 can match only at the start, so this asks whether the address begins
    // with the placeholder.
    EXPECT_EQ(conf["レビューURL"].rfind("#WEB_ROOT#", 0), 0u);
}

TEST(ShippedConfiguration, FillsTheSixSlotsWithNetworksThatHaveAdapters) {
    auto doc = parsed(read("config.xml"));
    // An empty set means that the slot isn't held to anything on that point: the footer slots fix
    // their type but accept networks outside the list, and the incentive slot leaves both open.
    struct Slot {
        std::set<std::string> types;
        std::set<std::string> networks;  // the names that get an adapter of that kind
    };
    const std::set<std::string> fullScreen{"nend", "iron"};
    const std::map<std::string, Slot> expected{
        {"フッター", {{"banner320x50"}, {}}},
        {"フッターアップ", {{"banner320x50"}, {}}},
        {"レクタングル", {{"banner300x250"}, {}}},
        {"起動後インターステシャル", {{"interstitial"}, fullScreen}},
        {"ヒント動画", {{"movie"}, fullScreen}},
        {"インセンティブ広告", {{}, {}}},
    };
    std::set<std::string> seen;
    for (auto n : doc.select_nodes("//waku")) {
        pugi::xml_node waku = n.node();
        std::string name = waku.attribute("name").value();
        // Stops at an unknown slot name, since expected.at below would throw for it.
        ASSERT_TRUE(expected.count(name)) << name;
        seen.insert(name);
        const Slot& slot = expected.at(name);
        if (!slot.types.empty()) {
            EXPECT_TRUE(slot.types.count(waku.attribute("type").value())) << name;
        }
        // The rates are shares of one hundred, so two networks at 60 and 40 pass while 60 and 30
        // would leave a tenth of the draws without a network. A missing rate reads as 0 and shows
        // up as a short total.
        int total = 0, networks = 0;
        for (pugi::xml_node asp : waku.children("asp")) {
            std::string network = asp.attribute("name").value();
            EXPECT_NE(network, "imobile") << name << ": has no adapter";
            if (!slot.networks.empty()) {
                EXPECT_TRUE(slot.networks.count(network)) << name << ": " << network;
            }
            total += asp.attribute("rate").as_int();
            ++networks;
        }
        EXPECT_EQ(total, 100) << name << ": every draw finds a network";
        if (name != "インセンティブ広告") {
            EXPECT_GE(networks, 2) << name << ": the draw has a choice";
        }
    }
    // Every name in seen was found in expected above, so equal sizes mean that no slot is missing.
    EXPECT_EQ(seen.size(), expected.size());

    // A rewarded video keeps the slot's first network as its second adapter,
    // which only a "nend" entry fills with keys.
    EXPECT_STREQ(doc.select_node("//waku[@name='ヒント動画']/asp").node().attribute("name").value(), "nend");
    auto url = doc.select_node("//waku[@name='インセンティブ広告']/asp/param[@name='url']").node();
    EXPECT_STREQ(url.attribute("value").value(), "#WEB_ROOT#webview/incentive/offer.php");
}

TEST(ShippedHints, GiveThreeHintsForEveryHintIdOfEveryStage) {
    std::string text = read("hints.xml");
    EXPECT_EQ(server::hintsProblem(text), std::nullopt);
    auto doc = parsed(text);
    std::set<std::string> expected;
    // Each pair is a leading digit and its number of steps: {1, 4} gives 1001 to 1004 and {8, 5}
    // gives 8001 to 8005, 31 ids in all. The final set comparison refuses both a missing id and an
    // unknown one.
    for (auto [digit, steps] : {std::pair{1, 4}, {2, 8}, {3, 8}, {7, 6}, {8, 5}})
        for (int step = 1; step <= steps; ++step) expected.insert(std::to_string(digit * 1000 + step));

    std::set<std::string> seen;
    for (auto n : doc.select_nodes("//ヒント")) {
        pugi::xml_node hint = n.node();
        std::string id = hint.attribute("項目").value();
        seen.insert(id);
        EXPECT_FALSE(std::string(hint.attribute("場所").value()).empty()) << id;
        for (const char* which : {"ヒント1", "ヒント2", "ヒント3"}) {
            std::string h = hint.attribute(which).value();
            // The size is in bytes, not characters. Japanese text in UTF-8 mostly takes three
            // bytes a character, so 15 is about five characters.
            EXPECT_GE(h.size(), 15u) << id << " " << which;
            EXPECT_EQ(h.find_first_of("\r\n\t"), std::string::npos) << id << " " << which << ": line breaks are written \\n";
            EXPECT_NE(h.front(), ' ') << id << " " << which;
        }
        // One side is made a std::string so that the texts are compared and not their addresses.
        EXPECT_NE(std::string(hint.attribute("ヒント1").value()), hint.attribute("ヒント3").value()) << id;
    }
    EXPECT_EQ(seen, expected);
}
