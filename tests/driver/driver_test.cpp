// The driver: scripts of real taps on a fixture scene.
#include <gtest/gtest.h>

#include <sstream>

#include "driver/driver.hpp"
#include "driver/script.hpp"
#include "engine/game_views.hpp"
#include "engine/game_views_for_front.hpp"
#include "engine/scene_object.hpp"
#include "engine/text_area.hpp"
#include "support/world.hpp"

using com::velkor::adv::SceneObject;
using testing_support::World;

namespace {

// A tiny controller for the fixture room: the box spot opens its close-up,
// the close-up's button greets, the panel button starts a slow routine.
struct RoomDemo : platform::Behaviour {
    // Runs in the first frame, not when the component is added, so a script has to run a frame
    // before the views and click handlers are ready. That is why most scripts here open with
    // "frames 1", and why Views still shows "" when one does not.
    void start() override {
        using namespace com::velkor::adv;
        auto* views = GameViews::Find("Views");
        views->set順序({"bg_room_1", "bg_room_2"});
        views->show("bg_room_1");
        SceneObject::Find("透明_box")->onClick([](SceneObject&) {
            GameViewsForFront::Find("UpViews")->showTop("up_box");
            platform::log::info("箱を開けた");
        });
        SceneObject::Find("bg_room_2")->onClick([](SceneObject&) { platform::log::info("部屋2 tapped"); });
        // The click starts a routine that outlives it: two seconds pass on the virtual clock, then
        // the label changes and the button hides itself. The scripts choose their waiting times
        // around those two seconds.
        SceneObject::Find("panel_button")->onClickCoroutine([](SceneObject& self) -> platform::Routine {
            co_await platform::seconds(2);
            TextArea::Find("panel_label")->settext("また 来てね");
            self.set表示可(false);
        });
    }
};

struct Outcome {
    int status;
    std::string out;
};

struct Scripts : ::testing::Test {
    World w;
    void SetUp() override {
        w.rt().kinds().add<RoomDemo>("RoomDemo");
        w.rt().scenes().load("room");
        // Finishes the load without running a frame, so that the Canvas exists for the next line
        // while RoomDemo's start is left to the script's first frame.
        w.rt().completeLoads();
        w.element("Canvas").add<RoomDemo>();
    }
    // Makes a new driver for each call but keeps the fixture's world, so a second script in the
    // same test goes on from the state and clock of the first.
    Outcome run(const std::string& script) {
        std::ostringstream out;
        driver::Driver d(w.rt(), out, [this] { w.rt().runFrame(); });
        driver::addCoreCommands(d);
        std::istringstream in(script);
        int status = d.run(in, "t");
        return {status, out.str()};
    }
};

}  // namespace

TEST_F(Scripts, AWalkthroughOfTapsAndExpectations) {
    auto r = run(R"(# comments and blank lines are skipped

frames 1
expect view Views bg_room_1
expect view UpViews ""
tap 透明_box
expect view UpViews up_box
expect hidden panel
expect text panel_label ようこそ
expect log 箱を
expect scene room
)");
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(Scripts, RoutinesRunOnTheVirtualClockAndSettle) {
    // The panel is hidden in the fixture scene, so it is shown directly here; otherwise its button
    // could not be tapped. At 1.9 seconds the two-second routine has not finished, and settle 1
    // covers the remaining 0.1.
    w.object("panel").set表示可(true);
    auto r = run(R"(frames 1
tap panel_button
wait 1.9
expect text panel_label ようこそ
expect shown panel_button
settle 1
expect text panel_label また 来てね
expect hidden panel_button
)");
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST_F(Scripts, FailuresNameTheirLineAndStopTheRun) {
    struct Case {
        std::string script;
        std::string message;
    };
    // Some messages depend on the state reached by then. "expect view" without a frame finds Views
    // showing "", as start has not run yet, and tapping bg_room_1 after the box has opened the
    // close-up reaches nothing.
    const Case cases[] = {
        {"frames 1\nfly away\n", "t:2: unknown command \"fly away\""},
        {"frames x\n", "t:1: frames takes a whole number"},
        {"tap nobody\n", "t:1: \"nobody\" not found"},
        {"frames 1\ntap bg_room_2\n", "t:2: the centre of \"bg_room_2\" is off screen"},
        {"frames 1\ntap up_box\n", "t:2: the centre of \"up_box\" is off screen"},
        {"frames 1\ntap 透明_box\ntap bg_room_1\n", "t:3: tap bg_room_1: the click reached nothing instead"},
        {"expect text panel_label さようなら\n", "t:1: \"panel_label\" shows \"ようこそ\", not \"さようなら\""},
        {"expect shown panel\n", "t:1: \"panel\" is not shown"},
        {"expect view Views bg_room_2\n", "t:1: \"Views\" shows \"\", not \"bg_room_2\""},
        {"expect log nothing like this\n", "t:1: no log line containing \"nothing like this\""},
        {"expect scene elsewhere\n", "t:1: scene \"elsewhere\" is not loaded"},
        {"expect text panel_label\n", "t:1: usage: expect text NAME TEXT"},
        {"dump extra\n", "t:1: usage: dump"},
    };
    for (const auto& c : cases) {
        // A world for each case, since the taps and opened views of one would change what the next
        // reports.
        World fresh;
        fresh.rt().scenes().load("room");
        fresh.rt().completeLoads();
        fresh.element("Canvas").add<RoomDemo>();
        std::ostringstream out;
        driver::Driver d(fresh.rt(), out, [&] { fresh.rt().runFrame(); });
        driver::addCoreCommands(d);
        std::istringstream in(c.script + "frames 1\n");
        EXPECT_EQ(d.run(in, "t"), 1) << c.script;
        // rfind with position 0 asks whether the output begins with the message, so anything
        // printed ahead of the error fails the check too.
        EXPECT_EQ(out.str().rfind(c.message, 0), 0u) << "got: " << out.str();
    }
}

TEST_F(Scripts, SettleFailsWhileRoutinesStayAlive) {
    w.object("panel").set表示可(true);
    // Half a second is less than the routine's two, so one routine is still waiting when settle
    // gives up.
    auto r = run("frames 1\ntap panel_button\nsettle 0.5\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("t:3: 1 routines still alive after 0.5 seconds"), std::string::npos) << r.out;
}

// A scene asked for between frames is loaded and its components started
// before settle answers, and until scene waits for the same.
TEST_F(Scripts, SettleAndUntilSceneWaitForASceneLoadAndItsComponentsToStart) {
    for (const char* script : {"settle\n", "until scene room\n"}) {
        World fresh;
        fresh.rt().scenes().load("room");
        // Makes sure that the load is still outstanding when the script starts. If it were already
        // done, both scripts would pass without having waited for anything.
        ASSERT_TRUE(fresh.rt().scenes().hasPending());
        std::ostringstream out;
        driver::Driver d(fresh.rt(), out, [&] { fresh.rt().runFrame(); });
        driver::addCoreCommands(d);
        std::istringstream in(script);
        EXPECT_EQ(d.run(in, "t"), 0) << out.str();
        EXPECT_FALSE(fresh.rt().scenes().hasPending()) << script;
        EXPECT_EQ(fresh.rt().pendingStarts(), 0u) << script;
        EXPECT_TRUE(fresh.object("透明_box").started()) << script;
    }
}

TEST_F(Scripts, TapAnywayAndTapXYSayWhatTheyReached) {
    // tap-anyway reports an off-screen target as reaching "nothing" and lets the script go on,
    // where tap would fail. For tapxy, the centre of the 640 x 1384 screen is 320, 692, with y
    // growing downwards, so 100 left and 100 up is 220, 592.
    auto r = run("frames 1\ntap-anyway bg_room_2\ntapxy 220 592\ndump\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("tap-anyway bg_room_2: nothing"), std::string::npos) << r.out;
    // 100 left and 100 up of the centre of the screen: the box spot.
    EXPECT_NE(r.out.find("tapxy 220 592: 透明_box"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("view UpViews: \"up_box\""), std::string::npos) << r.out;
    // Hidden, tappable and alpha are reported separately: the hidden panel still counts as
    // tappable, with full alpha.
    EXPECT_NE(r.out.find("object panel hidden tappable alpha=1"), std::string::npos) << r.out;
}

TEST_F(Scripts, UntilRunsFramesUntilSomethingHappensAndPrintTimeShowsTheClock) {
    w.object("panel").set表示可(true);
    // No time is given, and until still gives up and fails on its own instead of running frames
    // without end.
    auto r = run("frames 1\ntap panel_button\nuntil log no such line\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("t:3: a log line containing \"no such line\" did not happen"), std::string::npos) << r.out;
    // A limit of 0 is enough for a condition that already holds, so the first line passes at once.
    // The last line fails after half a second, which is why the output is checked here and not the
    // status.
    auto ok = run("until scene room 0\nprint time\nuntil scene nowhere 0.5\n");
    EXPECT_NE(ok.out.find("time "), std::string::npos) << ok.out;
    EXPECT_NE(ok.out.find("t:3: scene \"nowhere\" did not happen within the time given"), std::string::npos) << ok.out;
}

TEST(ScriptLines, TheLastArgumentIsTheRestOfTheLine) {
    using driver::arguments;
    // The numbers are the count of words in the command's name and the count of arguments it
    // takes. Inner spaces of the last argument are kept and trailing ones dropped. A written ""
    // stands for an empty argument, and a backslash followed by n becomes a line break.
    EXPECT_EQ(arguments("expect text NAME two  words ", 2, 2), (std::vector<std::string>{"NAME", "two  words"}));
    EXPECT_EQ(arguments("expect text NAME \"\"", 2, 2), (std::vector<std::string>{"NAME", ""}));
    EXPECT_EQ(arguments("expect text NAME a\\nb", 2, 2), (std::vector<std::string>{"NAME", "a\nb"}));
    EXPECT_EQ(arguments("settle", 1, 1), (std::vector<std::string>{}));
    EXPECT_TRUE(driver::isBlankOrComment("   # note"));
}
