// expect sound and expect opened: what the game asked of the services
// since the previous expectation of the same kind.
#include <gtest/gtest.h>

#include <sstream>

#include "driver/driver.hpp"
#include "driver/services_commands.hpp"
#include "engine/scene_object.hpp"
#include "platform/backends/headless/headless_audio.hpp"
#include "support/world.hpp"

using com::velkor::adv::SceneObject;
using testing_support::World;

namespace {

// Two tap spots 300 units apart and 100 high, so a tap on one cannot land on the other.
constexpr std::string_view kSpots = R"(
element Canvas
  canvas
  element 透明_box size=100,100
    image
    button
    SceneObject
  element stopper pos=0,300 size=100,100
    image
    button
    SceneObject
)";

// Runs a script where the box spot plays two sounds and hands over a
// review page, and the stopper stops the music.
std::pair<int, std::string> run(const std::string& script) {
    // A new world for each script, so sounds and addresses from one run cannot meet the
    // expectations of the next.
    World w;
    w.load(kSpots);
    w.rt().audio().setOutput(std::make_unique<platform::headless::HeadlessAudio>());
    // Different levels tell the two kinds apart: a sound started with play is reported at 40, one
    // started with loop at 100.
    w.rt().audio().setVolumes(40, 100);
    // The handlers hold the world by reference, which is sound because the script has run to its
    // end before this function returns.
    SceneObject::Find("透明_box")->onClick([&w](SceneObject&) {
        w.rt().audio().play("ok");
        w.rt().audio().loop("bgm");
        w.rt().handoff().open("https://example.org/review?app=trelm");
    });
    SceneObject::Find("stopper")->onClick([&w](SceneObject&) { w.rt().audio().stop("bgm"); });
    std::ostringstream out;
    // The driver moves the game on through this callback, one frame per call.
    driver::Driver d(w.rt(), out, [&w] { w.rt().runFrame(); });
    driver::addCoreCommands(d);
    driver::addServicesCommands(d);
    std::istringstream in(script);
    // The name "t" heads the failure messages, followed by the script's line number, as in "t:2:".
    // The status is 0 when the script passes and 1 when an expectation fails.
    int status = d.run(in, "t");
    return {status, out.str()};
}

// One expect sound uses up all sounds heard so far, not just the one it names, so "ok" needs a
// second tap. Addresses are tracked apart: expect opened still finds the page after expect sound
// has run.
TEST(ServicesCommands, SoundsAndAddressesSinceThePreviousExpectation) {
    auto [status, out] = run(
        "tap 透明_box\n"
        "expect sound bgm\n"
        "expect opened app=trelm\n"
        "tap 透明_box\n"
        "expect sound ok\n"
        "expect opened review\n");
    EXPECT_EQ(status, 0) << out;
}

// Looping music that already plays counts as a new start for expect sound but adds no voice: after
// the second tap "bgm" is heard again at 100 and still has 1 voice. The stopper brings it to 0.
TEST(ServicesCommands, SoundsAtTheirLevelsAndTheVoicesPlaying) {
    auto [status, out] = run(
        "expect voices bgm 0\n"
        "tap 透明_box\n"
        "expect sound ok 40\n"
        "expect voices bgm 1\n"
        "tap 透明_box\n"
        "expect sound bgm 100\n"
        "expect voices bgm 1\n"
        "tap stopper\n"
        "expect voices bgm 0\n");
    EXPECT_EQ(status, 0) << out;
}

TEST(ServicesCommands, FailuresSayWhatDidHappen) {
    struct Case {
        std::string script, message;
    };
    // The rows cover unmet expectations and arguments that cannot be read. Name and level must fit
    // the same sound: asking for "ok" at 100 fails with "ok" at 40, though "bgm" did start at 100.
    const std::vector<Case> cases{
        {"tap 透明_box\nexpect sound get\n",
         "t:2: no sound \"get\" started since the previous expect sound (started: \"ok\", \"bgm\")"},
        {"tap 透明_box\nexpect sound ok\nexpect sound bgm\n",  // both were heard before the previous one
         "t:3: no sound \"bgm\" started since the previous expect sound (started: none)"},
        {"tap 透明_box\nexpect sound ok\ntap stopper\nexpect sound bgm\n",  // a stop is not a start
         "t:4: no sound \"bgm\" started since the previous expect sound (started: none)"},
        {"tap 透明_box\nexpect sound ok 100\n",
         "t:2: no sound \"ok\" at level 100 started since the previous expect sound (started: \"ok\" at 40, \"bgm\" at 100)"},
        {"expect sound ok loud\n", "t:1: expect sound takes a level from 0 to 100, got \"loud\""},
        {"tap 透明_box\ntap 透明_box\nexpect voices bgm 2\n", "t:3: \"bgm\" has 1 voice playing, not 2"},
        {"expect voices bgm some\n", "t:1: expect voices takes a count of 0 or more, got \"some\""},
        {"tap 透明_box\nexpect opened mailto:\n",
         "t:2: no address containing \"mailto:\" handed to the system since the previous expect opened (handed: "
         "\"https://example.org/review?app=trelm\")"},
        {"expect opened review\n", "t:1: no address containing \"review\" handed to the system since the previous expect "
                                   "opened (handed: none)"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.script);
        auto [status, out] = run(c.script);
        EXPECT_EQ(status, 1);
        // Looks for the message anywhere in the output, since the driver may print other text
        // around it.
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

}  // namespace
