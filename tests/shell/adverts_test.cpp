// The shell's adverts with the real adapters and the stand-in networks,
// their slots made by boot from a server's configuration, played through
// the driver: the footer banners, the rectangle on the joint screen, the
// hint screen unlocking by rewarded video and by the incentive page (with
// failures and refusals), and the resume interstitial afterwards.
#include "shell_world.hpp"

#include "app/boot.hpp"
#include "app/game_env.hpp"
#include "driver/ads_commands.hpp"
#include "shell/gamefront_hint.hpp"

namespace {

using shell_testing::ShellWorld;

// The shipped configuration's values and slots, at the fake server's web root.
std::string shippedSlots() {
    std::ifstream in(std::filesystem::path(TRELM_CONTENT_DIR) / "server" / "config.xml");
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    // The tag is 8 characters long, so `from` lands on the first character after it, and the cut
    // below keeps only what stands between the tags. The file must hold both tags.
    const auto from = xml.find("<config>") + 8;
    xml = xml.substr(from, xml.find("</config>") - from);
    // The placeholder is 10 characters long, which is the count handed to `replace`. Each search
    // begins again at the front, and the loop ends because the replacement text does not contain
    // the placeholder.
    for (auto at = xml.find("#WEB_ROOT#"); at != std::string::npos; at = xml.find("#WEB_ROOT#")) xml.replace(at, 10, "http://game.test/");
    return xml;
}

// Boot makes the slots, as in the game, then the fixture stage is entered.
struct ShellAdverts : ::testing::Test, ShellWorld {
    // The configuration must be in place before `start("boot")`, since the boot scene makes the
    // slots from it. A failed ASSERT returns from this function only: called from SetUp it keeps
    // the test body from running, called from a test body it lets the rest of that body go on.
    void enterStage(const std::string& configuration) {
        driver::addAdsCommands(d);
        // This flag lives outside the fixture and so outlasts a test. It is cleared so that each
        // test boots with its own configuration.
        boot::confloaded = false;
        conf = configuration;
        start("boot");
        ASSERT_EQ(run("until scene title 5\n"), "");
        // The scene is not taken as changed when this call returns: the script below waits for it
        // to arrive, then gives it six more frames.
        com::velkor::GameEnv::シーン移動("fixturestage");
        ASSERT_EQ(run("until scene fixturestage 5\nframes 6\n"), "");
    }
};

// Every test on this fixture begins with the shipped slots and the hint screen already open, so
// its script can tap a hint button straight away.
struct HintAdverts : ShellAdverts {
    void SetUp() override {
        enterStage(shippedSlots());
        ASSERT_EQ(run("tap HELPTESTボタン\nexpect view UIViews ヒントview\n"), "");
    }
};

// Banners of the networks with an SDK, so that each shows.
const char* kBanners = R"(
  <conf name="ジョイント待ち" value="1"/>
  <waku name="フッター" anchor="bottom" type="banner320x50"><asp name="nend" rate="100">
    <param name="apikey" value="k1"/><param name="spotid" value="s1"/></asp></waku>
  <waku name="フッターアップ" anchor="bottom" type="banner320x50"><asp name="nend" rate="100">
    <param name="apikey" value="k2"/><param name="spotid" value="s2"/></asp></waku>
  <waku name="レクタングル" anchor="center" type="banner300x250"><asp name="iron" rate="100">
    <param name="appKey" value="a"/></asp></waku>)";

// The preference is a percentage: at 0 a hint tap plays the video, at 100 it opens the offer page.
// Both strings end in a line break so that a script can be appended directly.
constexpr const char* kVideo = "set pref 広告報酬AAA比率 0\n";
constexpr const char* kOffer = "set pref 広告報酬AAA比率 100\n";
// The doubled backslash leaves a backslash and an n in the string, which the script's text
// expectation reads as a line break. A real line break here would end the script command halfway
// through the text.
constexpr const char* kVideoError = "キャンセルされたか、動画再生でエラーが発生しました。\\nネット環境が良いところで再起動後お試しください";

}  // namespace

TEST_F(ShellAdverts, TheFooterBannerFollowsTheCloseUpsAndTheRectangleTheJointScreen) {
    enterStage(kBanners);
    // The two footer slots take turns, so each step checks that one shows and the other is gone.
    // The wait of 1.2 is longer than the 1 that kBanners gives ジョイント待ち, and only after it are the
    // joint view and the rectangle expected.
    EXPECT_EQ(run("expect advert (フッター)\n"
                  "expect no advert (フッターアップ)\n"
                  "tap 透明_fx_give\n"
                  "inspect z_itm_a\n"
                  "expect advert (フッターアップ)\n"
                  "expect no advert (フッター)\n"
                  "tap 閉じるボタン\n"
                  "expect advert (フッター)\n"
                  "expect no advert (レクタングル)\n"
                  "tap 透明_fx_joint\n"
                  "expect no advert (フッター)\n"
                  "tap ジョイント表示\n"
                  "wait 1.2\n"
                  "expect view UIViews ジョイントview\n"
                  "expect advert iron[banner300x250](レクタングル)\n"
                  "tap リトライ\n"
                  "expect no advert (レクタングル)\n"),
              "");
}

TEST_F(HintAdverts, OneHintUnlocksThroughTheVideoAndTheNextThroughTheOfferPage) {
    // 広告報酬発生 is already yes while the video is still on screen, before any hint is unlocked. The
    // hint's own preference is checked only after settling, when the video has gone.
    EXPECT_EQ(run(std::string(kVideo) +
                  "tap ヒントボタン\n"
                  "expect log 動画DEBUG ad.show\n"
                  "expect advert (ヒント動画)\n"
                  "expect pref 広告報酬発生 yes\n"
                  "settle 5\n"
                  "expect no advert (ヒント動画)\n"
                  "expect pref 1001ヒント1 1\n"
                  "expect text ヒントテキスト まず箱を調べよう。\\n中に何かある。\n"),
              "");
    // Hint 2 can be unlocked here only because the video above opened hint 1. The ratio is changed
    // with the hint screen still open, so it is read at the tap and not when the screen opens.
    EXPECT_EQ(run(std::string(kOffer) +
                  "tap ヒントボタン2\n"
                  "expect log AAA広告DEBUG ad.show\n"
                  "expect advert AAA[成果報酬広告]\n"
                  "settle 5\n"
                  "expect no advert AAA[成果報酬広告]\n"
                  "expect log AAA広告DEBUG setOnFinish\n"
                  "expect pref 1001ヒント2 1\n"
                  "expect text ヒントテキスト 箱を開けよう。\n"),
              "");
}

TEST_F(HintAdverts, AFailedVideoUnlocksNothingAndSaysSo) {
    EXPECT_EQ(run(std::string(kVideo) +
                  "ads load-fails\n"
                  "tap ヒントボタン\n"
                  "settle 5\n"
                  "expect no advert (ヒント動画)\n"
                  "expect pref 1001ヒント1 -\n"
                  "expect text ヒントテキスト " + kVideoError + "\n"
                  "# the error ended the attempt: the next tap may try again\n"
                  "ads completes\n"
                  "tap ヒントボタン\n"
                  "settle 5\n"
                  "expect pref 1001ヒント1 1\n"),
              "");
}

TEST_F(HintAdverts, AVideoClosedEarlyIsASkipAndTheNextTapTriesAgain) {
    // Closing early and failing to load both leave the hint locked, but they are told apart by the
    // text: a cancelled playback here, the longer network message for an error.
    EXPECT_EQ(run(std::string(kVideo) +
                  "ads closed-early\n"
                  "tap ヒントボタン\n"
                  "settle 5\n"
                  "expect no advert (ヒント動画)\n"
                  "expect log スキップされました\n"
                  "expect text ヒントテキスト 再生がキャンセルされました\n"
                  "expect pref 1001ヒント1 -\n"
                  "# the skip ended the attempt: the next tap plays a video\n"
                  "ads completes\n"
                  "tap ヒントボタン\n"
                  "expect advert (ヒント動画)\n"
                  "settle 5\n"
                  "expect pref 1001ヒント1 1\n"),
              "");
}

TEST_F(HintAdverts, WhileTheAdvertIsOnScreenItTakesEveryTapAndAnotherUnlockIsRefused) {
    EXPECT_EQ(run(std::string(kVideo) + "tap ヒントボタン\nexpect advert (ヒント動画)\ntap-anyway ヒントボタン2\n"), "");
    // A tap-anyway that reaches nothing does not fail the script, which is why the run above still
    // answers an empty string. What the tap hit has to be read from the driver's output.
    EXPECT_NE(out.str().find("tap-anyway ヒントボタン2: nothing"), std::string::npos) << out.str();
    // The screen's own unlock call, as a tap would make it.
    gamefront_hint* hints = nullptr;
    // The hint screen's component is looked for in all loaded scenes, and the first one found is
    // kept.
    for (platform::Scene* scene : w.rt().scenes().all())
        scene->visit([&](platform::Element& e) {
            if (!hints) hints = e.get<gamefront_hint>();
        });
    ASSERT_NE(hints, nullptr);
    // The advert on top swallows taps, so the refusal inside this method can be reached only by
    // calling it directly.
    hints->動画広告報酬("1001", ヒント種類::ヒント2);
    // The first video goes on to unlock hint 1 while hint 2 stays locked, which shows that the
    // refused call did not replace the hint the running video is for.
    EXPECT_EQ(run("expect log 動画DEBUG 広告報酬実行中でキャンセル\nsettle 5\nexpect pref 1001ヒント1 1\nexpect pref 1001ヒント2 -\n"), "");
}

TEST_F(HintAdverts, TheOfferClosedIsASkipAndAnOfferNeverAnsweredKeepsTheScreenWaiting) {
    // A skip ends the attempt, so the second tap is accepted. With an advert that gives no answer
    // the attempt stays open even though no offer is on screen, and the third tap is refused as
    // already running.
    EXPECT_EQ(run(std::string(kOffer) +
                  "ads closed-early\n"
                  "tap ヒントボタン\n"
                  "settle 5\n"
                  "expect log スキップされました\n"
                  "expect pref 1001ヒント1 -\n"
                  "ads never-answers\n"
                  "tap ヒントボタン\n"
                  "settle 5\n"
                  "expect no advert AAA\n"
                  "expect pref 1001ヒント1 -\n"
                  "tap ヒントボタン\n"
                  "expect log AAA広告DEBUG 広告報酬実行中でキャンセル\n"),
              "");
}

TEST_F(HintAdverts, AnOfferPageTheServerDoesNotServeIsASkipAndTheNextTapTriesAgain) {
    // Without this body the fake server has no offer page to give. It must be removed before the
    // tap that asks for it.
    bodies.erase(std::string(shell_testing::kWebRoot) + "webview/incentive/offer.php");
    // The page's load error is logged, yet the player gets the text of a cancelled playback and
    // not the offer's error text.
    EXPECT_EQ(run(std::string(kOffer) +
                  "tap ヒントボタン\n"
                  "frames 2\n"
                  "expect no advert AAA\n"
                  "expect log CallOnError[\n"
                  "settle 5\n"
                  "expect log スキップされました\n"
                  "expect text ヒントテキスト 再生がキャンセルされました\n"
                  "expect pref 1001ヒント1 -\n"),
              "");
    // Served again, the next tap opens a new offer page, which unlocks.
    bodies[std::string(shell_testing::kWebRoot) + "webview/incentive/offer.php"] =
        testing_support::shippedPage("incentive.html", shell_testing::kWebRoot);
    // The ratio of 100 set by the earlier script still holds, so this tap goes to the offer page
    // without setting it again.
    EXPECT_EQ(run("tap ヒントボタン\n"
                  "expect log AAA広告DEBUG ad.show\n"
                  "expect advert AAA[成果報酬広告]\n"
                  "settle 5\n"
                  "expect pref 1001ヒント1 1\n"),
              "");
}

TEST_F(HintAdverts, TheResumeAfterARewardedAdvertShowsNoInterstitialAndTheNextDoes) {
    // The flag raised with the video is used up by the first resume, which turns it to no and
    // shows nothing; the plain pause and resume after it brings the interstitial. With adverts off
    // there are two resumes, because the first alone could be silent on account of a raised flag
    // and would say nothing about the switch.
    EXPECT_EQ(run(std::string(kVideo) +
                  "tap ヒントボタン\n"
                  "# the video sends the game to the background; closed, it lets it back\n"
                  "expect log 動画DEBUG ad.show\n"
                  "settle 5\n"
                  "expect log 広告報酬発生直後は再開イベントが発生しちゃう。インターステシャルは表示しない\n"
                  "expect no advert (起動後インターステシャル)\n"
                  "expect pref 広告報酬発生 no\n"
                  "pause\nresume\n"
                  "expect advert (起動後インターステシャル)\n"
                  "settle 5\n"
                  "# adverts off: none ever shows\n"
                  "set pref adenable off\n"
                  "tap ヒントボタン2\n"
                  "settle 5\n"
                  "pause\nresume\n"
                  "pause\nresume\n"
                  "expect no advert (起動後インターステシャル)\n"),
              "");
}
