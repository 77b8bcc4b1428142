// The hint screen on the fixture stage: the texts from the server's hint
// document, unlocking in order through an advert whose callbacks are
// handed to the next frame, and flags kept for good.
#include "shell_world.hpp"

#include "engine/crypto/crypt.hpp"
#include "platform/graphics.hpp"
#include "platform/prefs/preferences.hpp"
#include "shell/hint.hpp"
#include "support/log_capture.hpp"

using shell_testing::FakeIncentive;
using shell_testing::FakeMovie;
using shell_testing::Shell;
using shell_testing::ShellWorld;

namespace {

// The path of the sprite on the button tells a locked hint from an opened one: btn_hint_1 becomes
// btn_hint_1_free. The element must carry an Image.
std::string picture(ShellWorld& s, const char* button) { return s.w.element(button).get<platform::Image>()->sprite.path; }

constexpr const char* kOpen = "tap HELPTESTボタン\nexpect view UIViews ヒントview\n";

// Starts the stage with a rewarded video for hints, opens the hint screen
// and taps hint 1, which shows the video.
FakeMovie& firstHintThroughVideo(ShellWorld& s) {
    // The fake goes in after the stage has started and before the tap that looks for it. On return
    // the attempt is still open, because no callback has been called: the test decides whether the
    // video finishes, is skipped or fails.
    s.start();
    auto& video = s.install<FakeMovie>("ヒント動画");
    EXPECT_EQ(s.run(std::string("set pref 広告報酬AAA比率 0\n") + kOpen + "tap ヒントボタン\n"), "");
    EXPECT_EQ(video.shows, 1);
    return video;
}

}  // namespace

TEST_F(Shell, HintTextsTurnBackslashNIntoLineBreaksAndLoseOuterSpaces) {
    // The document is set before `start()`, which loads it. Hint 3 becomes line break, answer,
    // line break and reads as the bare answer, so breaks made from a backslash and n are trimmed
    // at the ends too, as is the full-width space around hint 2.
    hints = "<ヒント 項目=\"1001\" ヒント1=\"  まず箱を調べよう。\\n中に何かある。 \" ヒント2=\"\u3000全角の空白も\u3000\" "
            "ヒント3=\"\\n答え\\n\"/>";
    start();
    EXPECT_EQ(hint::getヒント1("1001"), "まず箱を調べよう。\n中に何かある。");
    EXPECT_EQ(hint::getヒント2("1001"), "全角の空白も");
    EXPECT_EQ(hint::getヒント3("1001"), "答え");
    // An id the document does not hold gives the failure text, not an empty string.
    EXPECT_EQ(hint::getヒント1("9999"), hint::取得失敗文);
}

TEST_F(Shell, HintsUnlockOnlyInOrderEachThroughAnAdvert) {
    start();
    auto& video = install<FakeMovie>("ヒント動画");
    ASSERT_EQ(run(std::string("set pref 広告報酬AAA比率 0\n") + kOpen + "expect text ヒントテキスト \"\"\n"), "");
    EXPECT_EQ(picture(*this, "ヒントボタン"), "Images/Stage/ui/btn_hint_1");

    // The buttons are tried from the last down: hint 3 asks for both hints before it, hint 2 only
    // for hint 1. Neither tap may start a video.
    ASSERT_EQ(run("tap ヒントボタン3\nexpect sound ok\nexpect text ヒントテキスト ヒント1及び、ヒント2を開放してください\n"
                  "tap ヒントボタン2\nexpect text ヒントテキスト ヒント1を開放してください\n"), "");
    EXPECT_EQ(video.shows, 0);

    // The order of the buttons matters, since hint 2 is refused until hint 1 is open.
    // `finish(false)` means watched to the end, and the frame after it is what applies the unlock.
    for (const char* button : {"ヒントボタン", "ヒントボタン2"}) {
        ASSERT_EQ(run(std::string("tap ") + button + "\n"), "");
        ASSERT_TRUE(video.finish);
        video.finish(false);
        ASSERT_EQ(run("frames 1\n"), "");
    }
    EXPECT_EQ(video.shows, 2);
    // Opening hint 2 changes nothing for hint 3: its preference is still unset and its picture
    // still the locked one.
    EXPECT_EQ(run("expect pref 1001ヒント1 1\nexpect pref 1001ヒント2 1\nexpect pref 1001ヒント3 -\n"
                  "expect text ヒントテキスト 箱を開けよう。\nexpect pref 広告報酬発生 yes\n"), "");
    EXPECT_EQ(picture(*this, "ヒントボタン2"), "Images/Stage/ui/btn_hint_2_free");
    EXPECT_EQ(picture(*this, "ヒントボタン3"), "Images/Stage/ui/btn_hint_3");

    // An unlocked hint shows its text again without an advert.
    EXPECT_EQ(run("tap ヒントボタン\nexpect text ヒントテキスト まず箱を調べよう。\\n中に何かある。\n"), "");
    EXPECT_EQ(video.shows, 2);
}

TEST_F(Shell, AnAdvertsCallbackChangesNothingBeforeTheNextFrame) {
    auto& video = firstHintThroughVideo(*this);
    video.finish(false);
    // These expectations let no frame pass, so they see the state between the callback and its
    // effect.
    EXPECT_EQ(run("expect pref 1001ヒント1 -\nexpect text ヒントテキスト \"\"\n"), "");
    // Only the last callback before the frame is kept: the error replaces the finish.
    video.error();
    // Had both callbacks been queued, the finish would have set the preference to 1 in this frame.
    EXPECT_EQ(run("frames 1\nexpect pref 1001ヒント1 -\n"
                  "expect text ヒントテキスト キャンセルされたか、動画再生でエラーが発生しました。\\nネット環境が良いところで再起動後お試しください\n"),
              "");
}

TEST_F(Shell, ASecondUnlockWhileAnAdvertIsUnderWayIsRefused) {
    auto& video = firstHintThroughVideo(*this);
    // The helper left its video unanswered, so this second tap on the same button meets an attempt
    // still under way.
    EXPECT_EQ(run("tap ヒントボタン\nexpect log 動画DEBUG 広告報酬実行中でキャンセル\n"), "");
    EXPECT_EQ(video.shows, 1);
}

TEST(ShellHintAdverts, AnAdvertThatFailsOrIsSkippedUnlocksNothing) {
    struct Case {
        const char* what;
        const char* ratio;
        bool skip;  // otherwise the advert reports an error
        const char* text;
    };
    // These texts are compared with the Text component itself and not through a script, so they
    // hold real line breaks.
    const Case cases[] = {
        {"video skipped", "0", true, "再生がキャンセルされました"},
        {"video error", "0", false, "キャンセルされたか、動画再生でエラーが発生しました。\nネット環境が良いところで再起動後お試しください"},
        {"offer skipped", "100", true, "再生がキャンセルされました"},
        {"offer error", "100", false, "AAA広告でエラーが発生しました。\nネット環境が良いところで再起動後お試しください"},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps the preferences and the open attempt of one case out of
        // the next.
        ShellWorld s;
        s.start();
        // The two fakes are unrelated types that share only RewardCallbacks, so one branch is cast
        // to that base to give the conditional a common type. Comparing with a std::string
        // compares the characters, not the pointers.
        shell_testing::RewardCallbacks* ad = c.ratio == std::string("0")
                                                 ? static_cast<shell_testing::RewardCallbacks*>(&s.install<FakeMovie>("ヒント動画"))
                                                 : &s.install<FakeIncentive>();
        ASSERT_EQ(s.run(std::string("set pref 広告報酬AAA比率 ") + c.ratio + "\n" + kOpen + "tap ヒントボタン\n"), "") << c.what;
        ASSERT_EQ(ad->shows, 1) << c.what;
        // The argument of `finish` says whether the advert was skipped, so true must leave the
        // hint locked.
        c.skip ? ad->finish(true) : ad->error();
        EXPECT_EQ(s.run("frames 1\nexpect pref 1001ヒント1 -\n"), "") << c.what;
        auto* text = s.w.element("ヒントテキスト").get<platform::Text>();
        EXPECT_EQ(text->text, c.text) << c.what;
        // The screen is idle again: the next tap starts another advert.
        ASSERT_EQ(s.run("tap ヒントボタン\n"), "") << c.what;
        EXPECT_EQ(ad->shows, 2) << c.what;
    }
}

TEST(ShellHintAdverts, TheRatioChoosesTheAdvertAndWithoutOneTheTapOnlyLogs) {
    struct Case {
        const char* ratio;  // null: not configured
        const char* line;
    };
    // No advert is installed in this test, so the log line alone shows which kind was chosen. An
    // unset ratio behaves like 100 and picks the offer.
    const Case cases[] = {{"0", "動画DEBUG ad=null"}, {"100", "AAA広告DEBUG ad=null"}, {nullptr, "AAA広告DEBUG ad=null"}};
    for (const auto& c : cases) {
        ShellWorld s;
        s.start();
        std::string script = c.ratio ? std::string("set pref 広告報酬AAA比率 ") + c.ratio + "\n" : "";
        // With no advert to show, 広告報酬発生 stays unset, so a later resume is not mistaken for the
        // return from a rewarded advert.
        EXPECT_EQ(s.run(script + kOpen + "tap ヒントボタン\nexpect log " + c.line + "\nexpect pref 広告報酬発生 -\n"), "")
            << (c.ratio ? c.ratio : "default");
    }
}

TEST_F(Shell, TheIncentiveAdvertUnlocksToo) {
    start();
    // The offer is installed without a slot name, unlike the video. No ratio is set either, so the
    // default leads to it.
    auto& offer = install<FakeIncentive>();
    ASSERT_EQ(run(std::string(kOpen) + "tap ヒントボタン\n"), "");
    offer.finish(false);
    EXPECT_EQ(run("frames 1\nexpect log AAA広告DEBUG setOnFinish\nexpect pref 1001ヒント1 1\n"), "");
}

TEST_F(Shell, UnlockedHintsStayUnlockedAndBelongToTheirOwnId) {
    auto& video = firstHintThroughVideo(*this);
    video.finish(false);
    ASSERT_EQ(run("frames 1\n"), "");

    // The stage entered again (a new hint screen): the hint is still open.
    com::velkor::GameEnv::シーン移動("fixturestage");
    // The scene change needs frames to take effect before the script can tap in the new scene.
    w.frames(3);
    ASSERT_EQ(run(std::string(kOpen) + "tap ヒントボタン\nexpect text ヒントテキスト まず箱を調べよう。\\n中に何かある。\n"), "");
    EXPECT_EQ(picture(*this, "ヒントボタン"), "Images/Stage/ui/btn_hint_1_free");

    // Unlocks are stored under the id followed by the hint's name, as in 1001ヒント1. With the id
    // changed to 1002 and the screen opened again, hint 1 is locked and shows its first picture.
    shell_testing::fixturestage::help_str = "1002";
    ASSERT_EQ(run("tap 閉じるボタンinヒント\n" + std::string(kOpen) + "expect text ヒントテキスト \"\"\n"), "");
    EXPECT_EQ(picture(*this, "ヒントボタン"), "Images/Stage/ui/btn_hint_1");
}

TEST_F(Shell, ClosingTheHintScreenReturnsToTheGameAsTheMenuDoes) {
    start();
    auto& normal = install<shell_testing::FakeBanner>("フッター");
    EXPECT_EQ(run(std::string(kOpen) + "tap 閉じるボタンinヒント\nexpect sound cancel\nexpect view UIViews \"\"\n"), "");
    // The fake starts out hidden and records the last call made to it, so true means that closing
    // the screen ended with the footer shown.
    EXPECT_TRUE(normal.shown);
}

TEST(ShellHintDocument, WhatCouldNotBeReadReadsAsTheRestartMessage) {
    struct Case {
        const char* what;
        std::string hints;  // "" serves no document
        const char* line;
    };
    // In the second case reading stops at the repeated 1001, so the entry for 1002 behind it is
    // not loaded. That is why both cases can ask for 1002 and expect the failure text.
    const Case cases[] = {
        {"no document", "", "ヒントの取得でエラーが発生しました"},
        {"an id given twice",
         R"(<ヒント 項目="1001" ヒント1="a"/><ヒント 項目="1001" ヒント1="b"/><ヒント 項目="1002" ヒント1="c"/>)",
         "同じ項目のヒントが二つあります。以降のヒントは読み込みません 項目=1001"},
    };
    for (const auto& c : cases) {
        ShellWorld s;
        // The document has to be replaced before `start()`, or the stage would load the default
        // one.
        s.hints = c.hints;
        s.start();
        EXPECT_TRUE(test_support::loggedError(c.line)) << c.what;
        EXPECT_EQ(hint::getヒント1("1002"), hint::取得失敗文) << c.what;
    }
}
