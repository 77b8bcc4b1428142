// The dialogue panel through real taps on the fixture stage, and the
// script loader on scripts of its own.
#include "shell_world.hpp"

#include "shell/kyakuhon_manager.hpp"
#include "support/log_capture.hpp"

using shell_testing::Shell;

TEST_F(Shell, AThreeLineEntryCyclesThroughItsLinesBehindTheCover) {
    start();
    ASSERT_EQ(run(R"(tap 透明_fx_box
expect shown 閉じるボタン
tap 透明_fx_lid
expect shown セリフ
expect shown セリフ送りボタン
expect hidden セリフ閉じるボタン
expect shown タッチ不可カバー
expect hidden 閉じるボタン
settle 1
expect text セリフテキスト 一行目です。
tap セリフ送りボタン
expect sound ok
settle 1
expect text セリフテキスト 二行目です。
expect shown タッチ不可カバー
tap セリフ送りボタン
settle 1
expect text セリフテキスト 三行目です。
expect hidden セリフ送りボタン
expect shown セリフ閉じるボタン
expect hidden タッチ不可カバー
tap セリフ閉じるボタン
expect sound cancel
expect hidden セリフ
expect hidden セリフ閉じるボタン
expect shown 閉じるボタン
)"), "");
    // Closed after its last line, the entry starts again at its first.
    EXPECT_EQ(run("tap 透明_fx_lid\nsettle 1\nexpect text セリフテキスト 一行目です。\n"), "");
}

TEST_F(Shell, TheCoverKeepsEveryOtherTapAwayUntilTheLastLine) {
    start();
    ASSERT_EQ(run("tap 透明_fx_say3\nsettle 1\ntap-anyway 透明_fx_box\ntap-anyway HELPボタン\n"), "");
    EXPECT_NE(out.str().find("tap-anyway 透明_fx_box: nothing"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("tap-anyway HELPボタン: nothing"), std::string::npos) << out.str();
    EXPECT_EQ(run("expect view UpViews \"\"\nexpect view UIViews \"\"\n"), "");
}

TEST_F(Shell, ALineIsTypedOneCharacterAFrame) {
    start();
    // "一行目です。" is six characters: whole six frames after the tap's frame.
    ASSERT_EQ(run("tap 透明_fx_say3\nexpect text セリフテキスト \"\"\nframes 1\nexpect text セリフテキスト 一\n"), "");
    ASSERT_EQ(run("frames 4\nexpect text セリフテキスト 一行目です\nframes 1\nexpect text セリフテキスト 一行目です。\n"), "");
}

TEST_F(Shell, ANextLineCutsTheOneBeingTypedShort) {
    start();
    EXPECT_EQ(run(R"(tap 透明_fx_say3
frames 2
tap セリフ送りボタン
settle 1
expect text セリフテキスト 二行目です。
)"), "");
}

TEST_F(Shell, AOneLineEntryOffersItsCloseButtonAtOnceAndShowsTheSameLineEachTime) {
    start();
    EXPECT_EQ(run(R"(tap 透明_fx_say1
expect shown セリフ閉じるボタン
expect hidden セリフ送りボタン
expect hidden タッチ不可カバー
settle 1
expect text セリフテキスト ひとこと。
tap セリフ閉じるボタン
tap 透明_fx_say1
settle 1
expect text セリフテキスト ひとこと。
expect shown セリフ閉じるボタン
)"), "");
}

// A tap spot's handler closes an open one-line entry before it goes on.
TEST_F(Shell, AStageTapClosesAnOpenLine) {
    start();
    EXPECT_EQ(run("tap 透明_fx_say1\ntap 透明_fx_box\nexpect hidden セリフ\nexpect view UpViews up_fx_box\nexpect shown 閉じるボタン\n"), "");
}

// An entry without lines would otherwise keep the cover up with a next
// button that never reaches a last line.
TEST_F(Shell, AnEntryWithoutLinesLogsAndCanStillBeClosed) {
    start();
    EXPECT_EQ(run(R"(tap 透明_fx_say0
expect log 存在しないセリフを出力しようとしました/イベント名=bg_altar_f空
expect shown セリフ閉じるボタン
expect hidden タッチ不可カバー
tap セリフ閉じるボタン
expect hidden セリフ
)"), "");
}

// read-dialogue reads an entry through however many lines it has, with the
// close button where the next button was; `expect said` names the entry.
TEST(ReadDialogue, ReadsEntriesOfOneTwoAndThreeLinesThroughToTheirClose) {
    struct Case {
        const char* spot;
        const char* key;
        const char* lastLine;
    };
    const Case cases[] = {
        {"透明_fx_say1", "bg_altar_f一行", "ひとこと。"},
        {"透明_fx_say2", "bg_altar_f二行", "あとの行。"},
        {"透明_fx_say3", "bg_altar_f三行", "三行目です。"},
    };
    for (const auto& c : cases) {
        shell_testing::ShellWorld s;
        s.start();
        const std::string spot = c.spot, key = c.key, last = c.lastLine;
        EXPECT_EQ(s.run("tap " + spot + "\nexpect said " + key + "\nread-dialogue\nexpect hidden セリフ\n" +
                        "expect text セリフテキスト " + last + "\nexpect sound cancel\n"),
                  "")
            << spot;
        // Read through once, the panel is gone: a second read has nothing to read.
        EXPECT_NE(s.run("read-dialogue\n").find("t:1: no dialogue is shown"), std::string::npos) << spot;
    }
}

TEST_F(Shell, ExpectSaidNamesTheEntriesStartedSinceTheLastOne) {
    start();
    ASSERT_EQ(run("tap 透明_fx_say2\nread-dialogue\ntap 透明_fx_say1\nread-dialogue\nexpect said bg_altar_f二行\n"), "");
    // Both were consumed by the expectation before.
    EXPECT_NE(run("expect said bg_altar_f一行\n").find("t:1: the dialogue entry \"bg_altar_f一行\" was not started (started: none)"),
              std::string::npos)
        << out.str();
    EXPECT_NE(run("tap 透明_fx_say3\nread-dialogue\nexpect said bg_altar_f開かない\n")
                  .find("t:3: the dialogue entry \"bg_altar_f開かない\" was not started (started: bg_altar_f三行)"),
              std::string::npos)
        << out.str();
}

namespace {

// Loads a script through a scene holding the manager; answers the manager.
struct ScriptWorld {
    test_support::TempDir dir;
    std::unique_ptr<testing_support::World> w;
    explicit ScriptWorld(const std::string& xml) {
        std::filesystem::create_directories(dir / "Xml");
        std::filesystem::create_directories(dir / "scenes");
        if (!xml.empty()) std::ofstream(dir / "Xml/advdata.xml") << xml;
        w = std::make_unique<testing_support::World>(platform::Screen{}, std::filesystem::path{}, dir.path());
        w->load("element M\n  kyakuhonManager\n");
        w->frames(1);
    }
    kyakuhonManager& manager() { return *kyakuhonManager::_instance; }
};

std::string records(const std::string& body) { return "<脚本><指示書>" + body + "</指示書></脚本>"; }

}  // namespace

TEST(DialogueScript, LoadsEntriesByElementNameAndEventName) {
    ScriptWorld s(records(R"(<bg_altar_f イベント名="届かない" テキスト="一"/><x テキスト="二"/>
        <other イベント名="開かない" テキスト="三"/><bg_altar_f イベント名="空" テキスト=""/><bg_altar_f テキスト="四"/>)"));
    auto& table = s.manager().脚本;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.at("bg_altar_f届かない")->セリフ, (std::vector<std::string>{"一", "二"}));
    EXPECT_EQ(table.at("bg_altar_f届かない")->脚本終了行, 1);
    EXPECT_EQ(table.at("other開かない")->セリフ, (std::vector<std::string>{"三"}));
    EXPECT_EQ(table.at("bg_altar_f空")->セリフ, (std::vector<std::string>{"四"})) << "an empty first text adds no line";
    EXPECT_EQ(table.at("bg_altar_f空")->脚本開始行, 3);
    EXPECT_EQ(table.at("bg_altar_f空")->脚本終了行, 4);
    EXPECT_FALSE(test_support::loggedError(""));
}

TEST(DialogueScript, FaultyScriptsKeepWhatLoadedAndSayWhy) {
    struct Case {
        const char* what;
        std::string xml;
        std::vector<std::string> keys;
        const char* error;
    };
    const Case cases[] = {
        {"a key given twice stops loading there",
         records(R"(<a イベント名="1" テキスト="x"/><a イベント名="2" テキスト="y"/><a イベント名="1" テキスト="z"/><a イベント名="3" テキスト="w"/>)"),
         {"a1", "a2"}, "同一のイベント名が存在しています イベント名=a1"},
        {"broken XML", "<脚本><指示書>", {}, "指示書XMLの読み込みに失敗しました。"},
        {"no records", "<脚本/>", {}, "脚本データが読み込めていません。データを確認してください。xml=<脚本/>"},
        {"no script at all", "", {}, "指示書XMLの読み込みに失敗しました。Xml/advdata"},
        {"a first line with no entry", records(R"(<a テキスト="x"/><a イベント名="1" テキスト="y"/>)"), {"a1"},
         "イベント名のない最初の行"},
    };
    for (const auto& c : cases) {
        ScriptWorld s(c.xml);
        std::vector<std::string> keys;
        for (auto& [key, entry] : s.manager().脚本) keys.push_back(key);
        EXPECT_EQ(keys, c.keys) << c.what;
        EXPECT_TRUE(test_support::loggedError(c.error)) << c.what;
    }
}

// Every event name the stages say has a line or three in the game's script.
TEST(DialogueScript, TheGamesScriptHasLinesForEveryEventTheStagesSay) {
    testing_support::World w{{}, {}, TRELM_CONTENT_DIR};
    w.load("element M\n  kyakuhonManager\n");
    w.frames(1);
    EXPECT_FALSE(test_support::loggedError("")) << platform::log::lines().back().text;
    const char* events[] = {"開かない", "届かない", "先にやることがありそうだ", "熱くて持てない", "留め金が動かない", "狭くて手が入らない"};
    for (const char* e : events) {
        auto entry = kyakuhonManager::get脚本情報(std::string("bg_altar_f") + e);
        ASSERT_TRUE(entry) << e;
        EXPECT_GE(entry->セリフ.size(), 1u) << e;
        EXPECT_LE(entry->セリフ.size(), 3u) << e;
    }
}
