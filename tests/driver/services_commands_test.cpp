// expect sound and expect opened: what the game asked of the services
// since the previous expectation of the same kind.
#include <gtest/gtest.h>

#include <sstream>

#include "driver/driver.hpp"
#include "driver/services_commands.hpp"
#include "engine/scene_object.hpp"
#include "support/world.hpp"

using com::velkor::adv::SceneObject;
using testing_support::World;

namespace {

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
    World w;
    w.load(kSpots);
    SceneObject::Find("透明_box")->onClick([&w](SceneObject&) {
        w.rt().audio().play("ok");
        w.rt().audio().loop("bgm");
        w.rt().handoff().open("https://example.org/review?app=trelm");
    });
    SceneObject::Find("stopper")->onClick([&w](SceneObject&) { w.rt().audio().stop("bgm"); });
    std::ostringstream out;
    driver::Driver d(w.rt(), out, [&w] { w.rt().runFrame(); });
    driver::addCoreCommands(d);
    driver::addServicesCommands(d);
    std::istringstream in(script);
    int status = d.run(in, "t");
    return {status, out.str()};
}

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

TEST(ServicesCommands, FailuresSayWhatDidHappen) {
    struct Case {
        std::string script, message;
    };
    const std::vector<Case> cases{
        {"tap 透明_box\nexpect sound get\n",
         "t:2: no sound \"get\" started since the previous expect sound (started: \"ok\", \"bgm\")"},
        {"tap 透明_box\nexpect sound ok\nexpect sound bgm\n",  // both were heard before the previous one
         "t:3: no sound \"bgm\" started since the previous expect sound (started: none)"},
        {"tap 透明_box\nexpect sound ok\ntap stopper\nexpect sound bgm\n",  // a stop is not a start
         "t:4: no sound \"bgm\" started since the previous expect sound (started: none)"},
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
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
    }
}

}  // namespace
