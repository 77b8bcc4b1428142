// The environment: its single instance, the configuration sequence, the
// device identifier and scene changes.
#include <gtest/gtest.h>

#include "ad/ad.hpp"
#include "app/game_env.hpp"
#include "app/settings.hpp"
#include "engine/crypto/crypt.hpp"
#include "platform/element.hpp"
#include "support/fake_http.hpp"
#include "support/oracle.hpp"
#include "support/temp_dir.hpp"
#include "support/world.hpp"

using com::velkor::GameEnv;
using com::velkor::adv::Crypt;
using com::velkor::adv::SceneObject;
using testing_support::World;

namespace {

// The smallest scene these tests work on: one root with the environment on it, and the adverts and
// the camera as children. The root's name matters beyond this text, because the test about a
// second copy counts roots called GameEnv.
constexpr std::string_view kEnvScene = R"(
element GameEnv
  GameEnv
  GameStat
  element Ad
    Ad
  element UICamera
    camera
)";

// An environment over a fake server that answers c.php with `config`.
struct Env : ::testing::Test {
    World w;
    // The fake transport shares these two with the tests: answers are put into bodies after SetUp
    // has run, and asked is read back once requests were made. Handing over copies instead would
    // leave the tests talking to themselves.
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;
    int completed = 0, failed = 0;

    // The order counts. The server address and the transport are in place before the scene loads,
    // so whatever the environment asks for goes to the fake server. The settings start as a copy
    // of the current ones, so the server address is the one value that differs.
    void SetUp() override {
        auto s = com::velkor::Settings::current();
        s.serverUrl = "http://game.test/trelm/";
        com::velkor::Settings::install(s);
        // Comes after Settings::install, which hands the settings' own cipher key to Crypt; the
        // other way round, the fixture key could be replaced. serve() needs this key to encrypt
        // its answers.
        ASSERT_TRUE(Crypt::useKey(test_support::fixture("cipher/key"), test_support::fixture("cipher/iv")));
        w.rt().http().setTransport(std::make_unique<testing_support::FakeHttp>(bodies, asked));
        w.load(kEnvScene, "gameenv");
    }
    void TearDown() override { Crypt::useKey("", ""); }

    // The body is stored under the address without its query, although the request carries os,
    // version and aid: the fake server finds the answer by the part before the question mark.
    // Calling serve again replaces the earlier answer.
    void serve(const std::string& xml) { bodies["http://game.test/trelm/c.php"] = Crypt::Encrypt(xml).text; }
    // Three frames give the request time to be answered and a callback time to run before the
    // counters are read. The counters add up over calls, so a test that configures repeatedly
    // resets them itself.
    void configure() {
        GameEnv::setup([this] { ++completed; }, [this] { ++failed; });
        w.frames(3);
    }
};

}  // namespace

TEST_F(Env, TheConfigurationsValuesGoToThePreferencesAndItsSlotsToTheRegistry) {
    serve(R"(<c><conf name="adenable" value="on"/><conf name="場所" value="一階"/><conf name="場所" value="二階"/>
             <waku name="フッター" type="banner320x50" anchor="bottom"><asp name="nend" rate="100"><param name="apikey" value="k"/></asp></waku></c>)");
    configure();
    EXPECT_EQ(asked.front(), "http://game.test/trelm/c.php?os=android&version=100&aid=10060");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(GameEnv::is設定完了());
    EXPECT_EQ(platform::prefs().getString("場所"), "二階") << "a later conf overwrites an earlier one";
    EXPECT_EQ(com::velkor::ad::Ad::instance->広告設定の塊.枠リスト.count("フッター"), 1u);

    // A later configuration without "adenable" leaves the stored value.
    serve(R"(<c><conf name="場所" value="三階"/></c>)");
    // The new answer names just 場所, so this shows that a configuration writes the keys it holds
    // and does not clear the others first: adenable stays "on" while 場所 goes from 二階 to 三階.
    configure();
    EXPECT_EQ(platform::prefs().getString("adenable"), "on");
    EXPECT_EQ(platform::prefs().getString("場所"), "三階");
}

// The saves, the device id and the slot choice are the game's: the
// configuration sets everything else and is still a success.
TEST_F(Env, TheConfigurationCannotOverwriteTheGamesOwnState) {
    auto& prefs = platform::prefs();
    prefs.setString("velkordata_0", "the save");
    prefs.setString("uuid", "0123456789abcdef0123456789abcdef");
    // The bare "velkordata_" is refused along with the numbered saves, so the rule covers the
    // prefix itself and not just names ending in a number. The harmless 場所 comes last to show that
    // refused entries do not stop the ones after them.
    serve(R"(<c><conf name="velkordata_0" value=""/><conf name="velkordata_1" value="x"/><conf name="velkordata_" value="x"/>
             <conf name="uuid" value="ffff"/><conf name="指定スロット" value="3"/><conf name="場所" value="一階"/></c>)");
    configure();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(prefs.getString("velkordata_0"), "the save");
    EXPECT_EQ(prefs.getString("uuid"), "0123456789abcdef0123456789abcdef");
    // None of these three was stored beforehand, so hasKey is the right question: it would also
    // catch a refused entry that had been written with an empty value.
    for (const char* key : {"velkordata_1", "velkordata_", "指定スロット"}) {
        EXPECT_FALSE(prefs.hasKey(key)) << key;
        EXPECT_TRUE(World::logged(std::string("may not set the game's own \"") + key + "\"")) << key;
    }
    EXPECT_EQ(prefs.getString("場所"), "一階");
}

TEST_F(Env, EveryFailureRunsTheErrorCallbackOnceAndLeavesTheEnvironmentUnconfigured) {
    // Each case changes the fake server through the Env it is given, since the table's lambdas
    // capture nothing. The last member is text that the log must contain afterwards.
    struct Case {
        const char* what;
        std::function<void(Env&)> arrange;
        const char* line;
    };
    // The cases fail at successively later stages: no answer, an empty one, one that cannot be
    // deciphered, one that deciphers but does not parse, and one that parses but breaks a rule
    // about slots. The last also checks that the log gives the reason.
    const Case cases[] = {
        {"no server", [](Env&) {}, "GAMEENV失敗"},
        {"an empty body", [](Env& e) { e.bodies["http://game.test/trelm/c.php"] = ""; }, "GAMEENV失敗"},
        {"a body that does not decipher", [](Env& e) { e.bodies["http://game.test/trelm/c.php"] = "not base64 at all!"; }, "GAMEENV失敗"},
        {"text that is not XML", [](Env& e) { e.serve("<c><conf"); }, "GAMEENV失敗"},
        {"a slot named twice", [](Env& e) { e.serve(R"(<c><waku name="a"/><waku name="a"/></c>)"); }, "GAMEENV失敗=waku a is given twice"},
    };
    for (const auto& c : cases) {
        // All cases run in one environment, so leftovers must go first. Without clearing the log,
        // the first "GAMEENV失敗" would satisfy the later cases too; without clearing the counters,
        // the failures would add up past 1.
        bodies.clear();
        completed = failed = 0;
        platform::log::clear();
        c.arrange(*this);
        configure();
        EXPECT_EQ(failed, 1) << c.what;
        EXPECT_EQ(completed, 0) << c.what;
        EXPECT_FALSE(GameEnv::is設定完了()) << c.what;
        EXPECT_TRUE(World::logged(c.line)) << c.what;
    }
}

// Log lines quote only the beginning of a body, whatever its size.
TEST_F(Env, LogLinesQuoteTheBeginningOfALargeAnswer) {
    const std::string padding(200 * 1024, ' ');
    // The two passes take different routes to the log: a deciphered document is quoted as XML on
    // success, and an undecipherable body is quoted as it arrived on failure. Both are over
    // 200,000 characters long.
    for (bool deciphers : {true, false}) {
        platform::log::clear();
        if (deciphers) serve("<c><conf name=\"場所\" value=\"一階\"/>" + padding + "</c>");
        else bodies["http://game.test/trelm/c.php"] = padding + "!";
        configure();
        EXPECT_EQ(completed, deciphers ? 1 : 0);
        for (const auto& line : platform::log::lines()) EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 200);
        // The quote follows directly on the request address, whose last parameter is aid=10060.
        // The expected text is therefore "aid=10060<c><conf" for the document and "aid=10060" with
        // four spaces for the padded body.
        EXPECT_TRUE(World::logged("aid=10060" + std::string(deciphers ? "<c><conf" : "    "))) << "the beginning is quoted";
        completed = 0;
    }
}

TEST_F(Env, ADocumentWithoutConfOrWakuStillCompletes) {
    // Well-formed XML with nothing to store counts as success, unlike the broken "<c><conf" in the
    // failure cases.
    serve("<nothing/>");
    configure();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(GameEnv::is設定完了());
    EXPECT_TRUE(com::velkor::ad::Ad::instance->広告設定の塊.枠リスト.empty());
}

TEST_F(Env, ASecondCopyOfTheEnvironmentRemovesItself) {
    GameEnv* first = GameEnv::instance;
    bool called = false;
    // Set on the first copy before the second arrives, so that the resume below shows which copy
    // still receives application events, and not merely which one the instance pointer names.
    first->onアプリ再開 = [&] { called = true; };
    w.load(kEnvScene, "gameenv-again", platform::LoadMode::additive);
    w.frames();
    EXPECT_EQ(GameEnv::instance, first);
    // The second scene brings an Ad of its own; removing it must not leave the shared Ad pointer
    // empty.
    EXPECT_NE(com::velkor::ad::Ad::instance, nullptr);
    w.rt().applicationPause(false);
    EXPECT_TRUE(called);
    int copies = 0;
    for (auto* s : w.rt().scenes().all())
        for (auto& root : s->roots()) copies += root->name() == "GameEnv";
    EXPECT_EQ(copies, 1);
}

TEST_F(Env, TheScreenSizeIsTheGamesAreaAndFollowsTheWindow) {
    EXPECT_EQ(GameEnv::instance->実際の画面width, 640);
    EXPECT_EQ(GameEnv::instance->実際の画面height, 1384);
    // The area keeps the proportions of 640 x 1384: a height of 1038 is 0.75 of 1384, so the width
    // is 0.75 x 640 = 480, and the remaining 1440 pixels of the window's width go to the bars.
    w.rt().setScreen({1920, 1038});  // a wide window: the area is 480 x 1038 between bars
    w.frames();
    EXPECT_EQ(GameEnv::instance->実際の画面width, 480);
    EXPECT_EQ(GameEnv::instance->実際の画面height, 1038);
}

TEST_F(Env, SceneChangesEmptyTheNameCacheButAddingASceneKeepsIt) {
    w.load("element spot\n  SceneObject\n", "room-with-spot", platform::LoadMode::additive);
    ASSERT_NE(SceneObject::Find("spot"), nullptr);
    GameEnv::シーン追加("little");
    EXPECT_EQ(SceneObject::cachedCount(), 1u);
    GameEnv::シーン削除("little");
    EXPECT_EQ(SceneObject::cachedCount(), 0u);
    // Fills the cache again. Without this, the count of 0 after the scene change would merely
    // repeat the one from removing the scene.
    SceneObject::Find("spot");
    GameEnv::シーン移動("room");
    // Read before any frame runs, so the cache has to be emptied by the call itself and not later,
    // when the new scene is in place.
    EXPECT_EQ(SceneObject::cachedCount(), 0u);
    w.frames();
    EXPECT_NE(GameEnv::instance, nullptr) << "the environment survives the change";
    EXPECT_EQ(GameEnv::get現在のシーン番号(), 0);
}

TEST(DeviceIdentifier, IsKeptAcrossRestartsAndRemadeWhenEmpty) {
    // Outlives both worlds below. Each block ends its World before the next begins, so the second
    // can know the identifier only from what the first left in this folder.
    test_support::TempDir data;
    std::string first;
    {
        World w({}, data.path());
        w.load(kEnvScene, "gameenv");
        first = GameEnv::get固有ID();
        EXPECT_EQ(first.size(), 32u);
        EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
        // The 32 digits are a UUID without its dashes. The version digit opens the third group,
        // after 8 + 4 digits, hence index 12.
        EXPECT_EQ(first[12], '4') << "a version 4 identifier";
        EXPECT_EQ(GameEnv::get固有ID(), first);
    }
    {
        World w({}, data.path());
        w.load(kEnvScene, "gameenv");
        EXPECT_EQ(GameEnv::get固有ID(), first);
        // An empty stored value is treated like a missing one, so a new identifier is made instead
        // of an empty one being returned.
        platform::prefs().setString("uuid", "");
        const std::string fresh = GameEnv::get固有ID();
        EXPECT_EQ(fresh.size(), 32u);
        EXPECT_NE(fresh, first);
    }
}

TEST(GameEnvSetup, WithoutAnEnvironmentLogsAndCallsNeither) {
    World w;
    bool any = false;
    // Both callbacks set the same flag, so a call of either would show. A caller cannot rely on
    // hearing back when no environment is loaded; the log line is the one sign.
    GameEnv::setup([&] { any = true; }, [&] { any = true; });
    EXPECT_FALSE(any);
    EXPECT_TRUE(World::logged("GameEnvがシーンに存在しない状況でセットアップが行われました"));
}

TEST(Canvases, ACanvasLoadedBeforeTheEnvironmentGetsItsCameraOnTheNextTryAfterIt) {
    World w;
    w.load("element Canvas\n  canvas\n  GameCanvas 表示レイヤー順=4\n");
    auto& canvas = *w.element("Canvas").get<platform::Canvas>();
    EXPECT_EQ(canvas.sortingOrder, 4);
    EXPECT_TRUE(World::logged("GameEnvが見つかりませんでした。5fps後に取得再試行します"));
    w.frames(7);  // tries at frames 5 and 10
    w.load(kEnvScene, "gameenv", platform::LoadMode::additive);
    EXPECT_EQ(canvas.camera, nullptr);
    w.frames(2);
    EXPECT_EQ(canvas.camera, nullptr) << "the next try is 5 frames after the last";
    // The tenth frame in all, 7 + 2 + 1. The environment has been there since frame 7, but the
    // canvas looks again at fixed steps of five frames and does not notice it earlier.
    w.frames(1);
    EXPECT_EQ(canvas.camera, GameEnv::instance->Canvas表示用カメラ.get());
    EXPECT_NE(canvas.camera, nullptr);
}

TEST(ScreenDensity, IsOneOnTheDesktopAndLoggedInTheDisplayMetricsForm) {
    World w({1080, 1920});
    // Density is the DPI divided by Android's baseline of 160, so 160 DPI gives 1.
    EXPECT_EQ(GameEnv::get画面密度(), 1.0f);
    EXPECT_TRUE(World::logged("android.util.DisplayMetrics\nDensity: 1\nDensityDPI: 160\nHeightPixels: 1920\nWidthPixels: 1080\n"
                              "ScaledDensity: 1\nXDPI: 160\nYDPI: 160\n."));
}
