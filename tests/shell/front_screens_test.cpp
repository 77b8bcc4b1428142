// The front screens over the fixture stage: menu, all-clear and joint
// screens and their buttons; and the common items.
#include "shell_world.hpp"

#include "engine/game_stat.hpp"
#include "support/log_capture.hpp"

using com::velkor::adv::GameStat;
using com::velkor::adv::SceneObject;
using shell_testing::FakeBanner;
using shell_testing::Shell;
using shell_testing::ShellWorld;

// The sound is expected straight after the tap, the new scene only two frames later.
TEST_F(Shell, TheMenusHomeButtonGoesToTheTitle) {
    start();
    EXPECT_EQ(run("tap HELPボタン\nframes 2\ntap ホームボタンinメニュー\nexpect sound ok\nframes 2\nexpect scene title\n"), "");
}

TEST_F(Shell, TheAllClearScreenRecordsTheClearAndOffersReviewBugReportAndHome) {
    // Added before start(), which encrypts conf and serves it; a later change would not reach the
    // game.
    conf += R"(<conf name="バグ報告アドレス" value="support@example.test"/>)";
    start();
    auto& footer = install<FakeBanner>("フッター");
    // The fake starts out hidden, so it is marked as shown by hand; otherwise the check for false
    // at the end would prove nothing.
    footer.shown = true;
    ASSERT_EQ(run(R"(tap 透明_fx_allclear
expect view UIViews オールクリアview
expect key 最終クリア 5
tap レビューinオールクリア
expect opened http://review.test/
tap バグ報告ボタンinオールクリア
expect opened mailto:support@example.test?subject=%E3%83%90%E3%82%B0%E5%A0%B1%E5%91%8A%5B%E3%82%AF%E3%83%AD%E3%83%95%E3%82%A7%E3%83%AB%3Aandroid%3A100%5D
tap ホームボタンinオールクリア
frames 2
expect scene title
)"), "");
    EXPECT_FALSE(footer.shown) << "the all-clear screen hides the footer banner";
    // Looks through the addresses the fake transport noted and compares only their endings, so the
    // rest of the request is left open.
    EXPECT_NE(asked.end(), std::find_if(asked.begin(), asked.end(), [](auto& u) { return u.ends_with("last_clear_stage=5"); }));
}

TEST_F(Shell, TheReviewButtonOpensTheServersReviewPage) {
    // This value wins over the review address in the settings, which the test above sees opened
    // when the server names none.
    conf += R"(<conf name="レビューURL" value="http://server.test/review"/>)";
    start();
    EXPECT_EQ(run("tap 透明_fx_allclear\ntap レビューinオールクリア\nexpect opened http://server.test/review\n"), "");
}

TEST_F(Shell, TheJointScreenComesOnceAfterTheConfiguredWaitHoweverOftenItIsTapped) {
    start();
    auto& rectangle = install<FakeBanner>("レクタングル");
    GameStat::set値("ステージ", "3");
    // The configured wait is 2 seconds: at 1.9 the waiting view is still up, at 2.1 the joint view
    // has replaced it. The last 3 seconds give the two extra taps time to bring the screen up
    // again, if they could.
    ASSERT_EQ(run(R"(tap 透明_fx_joint
expect view UIViews ジョイント待ちview
tap ジョイント表示
tap ジョイント表示
wait 1.9
expect view UIViews ジョイント待ちview
wait 0.2
expect view UIViews ジョイントview
wait 3
)"), "");
    // Shows and hides are counted together, so 1 means a single show and no hide.
    EXPECT_EQ(rectangle.calls, 1);
    EXPECT_TRUE(rectangle.shown);
    // From stage 3 the next button asks for st4 and retry for st3. Neither loads here, so the
    // joint screen stays and its buttons can be tapped again.
    ASSERT_EQ(run("tap Nextinジョイント\nexpect sound ok\nexpect log Scene 'st4' couldn't be loaded\n"
                  "tap リトライ\nexpect log Scene 'st3' couldn't be loaded\n"), "");
    // One more than this is 2147483648, which a 32-bit int can't hold, so the next number has to
    // be worked out in a wider type.
    GameStat::set値("ステージ", "2147483647");  // a save may hold any number
    ASSERT_EQ(run("tap Nextinジョイント\nexpect log Scene 'st2147483648' couldn't be loaded\n"), "");
    EXPECT_FALSE(rectangle.shown) << "buttons that leave the scene hide the rectangle";
}

TEST_F(Shell, ACommonItemGoesIntoTheBoxIsRecordedAndShowsItsCloseUp) {
    start();
    SceneObject::Find("コイン")->setアクティブ(true);
    // The second tap adds no second item and logs the duplicate, yet the close-up still opens.
    ASSERT_EQ(run(R"(tap コイン
expect sound get
expect items アップコイン
expect key コイン_取得 true
expect view UpViews アップコイン
expect shown 閉じるボタン
tap 閉じるボタン
tap コイン
expect log エラー：同一アイテムがsetitemされました。name=アップコイン
expect items アップコイン
expect view UpViews アップコイン
)"), "");
}

// Every spot is out of play until a stage puts it out, and every item's
// close-up is a view of the stage's close-up container.
TEST_F(Shell, TheCommonItemsSpotsWaitHiddenAndTheirCloseUpsAreRegistered) {
    start();
    // The overlay container has a views member of its own, its stack of names, which hides the
    // base's map; the cast reaches the map of registered views.
    const auto& registered = static_cast<com::velkor::adv::GameViews&>(*com::velkor::adv::GameViewsForFront::Find("UpViews")).views;
    for (const char* spot : commonItems::スポット) {
        EXPECT_FALSE(SceneObject::Find(spot)->get表示可()) << spot;
        EXPECT_FALSE(SceneObject::Find(spot)->getタップ可()) << spot;
        EXPECT_EQ(registered.count(std::string("アップ") + spot), 1u) << spot;
    }
    EXPECT_FALSE(test_support::loggedError("GameView"));
}
