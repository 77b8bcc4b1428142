#pragma once
// The fixture stage on the game shell, with the game's own shared scenes,
// over a fake game server, played through the driver.
//
// The content folder is the game's scenes and pictures with the fixture
// stage added and the tests' dialogue script in place of the game's; it is
// made once a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ad/ad.hpp"
#include "app/settings.hpp"
#include "driver/driver.hpp"
#include "driver/services_commands.hpp"
#include "driver/shell_commands.hpp"
#include "engine/crypto/crypt.hpp"
#include "fake_adverts.hpp"
#include "fixture_stage.hpp"
#include "platform/element.hpp"
#include "support/fake_http.hpp"
#include "support/temp_dir.hpp"
#include "support/web_pages.hpp"
#include "support/world.hpp"

namespace shell_testing {

namespace fs = std::filesystem;

inline const fs::path& shellContent() {
    static test_support::TempDir dir;
    static bool made = false;
    if (!made) {
        const fs::path fixtures = fs::path(TRELM_TEST_FIXTURES) / "shell";
        fs::copy(fs::path(TRELM_CONTENT_DIR) / "scenes", dir / "scenes", fs::copy_options::recursive);
        fs::copy(fs::path(TRELM_CONTENT_DIR) / "Images", dir / "Images", fs::copy_options::recursive);
        fs::copy(fixtures / "scenes", dir / "scenes", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(fixtures / "Xml", dir / "Xml", fs::copy_options::recursive);
        made = true;
    }
    return dir.path();
}

inline std::string cipherFixture(const char* name) {
    std::ifstream in(std::string(TRELM_TEST_FIXTURES) + "/cipher/" + name);
    std::string s;
    std::getline(in, s);
    return s;
}

constexpr const char* kServer = "http://game.test/trelm/";
constexpr const char* kWebRoot = "http://game.test/";

// One run of the game on the fixture content; a test may make one for
// each case of a table (one at a time).
struct ShellWorld {
    testing_support::PageEngineInstalled pages;
    testing_support::World w{{}, {}, shellContent()};
    std::map<std::string, std::string> bodies;
    std::vector<std::string> asked;
    std::ostringstream out;
    driver::Driver d{w.rt(), out, [this] { w.rt().runFrame(); }};
    // The server's configuration values; a test changes them before start().
    std::string conf = R"(<conf name="場所" value="ねずみの研究所"/><conf name="ジョイント待ち" value="2"/>)";
    std::string hints = R"(<ヒント 項目="1001" 場所="部屋" ヒント1="  まず箱を調べよう。\n中に何かある。 " ヒント2="箱を開けよう。" ヒント3="答えは3。"/>
                           <ヒント 項目="1002" 場所="部屋" ヒント1="つぎのヒント。" ヒント2="" ヒント3=""/>)";

    ShellWorld() {
        useSettings([](com::velkor::Settings&) {});
        w.rt().http().setTransport(std::make_unique<testing_support::FakeHttp>(bodies, asked));
        w.rt().kinds().add<fixturestage>("fixturestage");
        driver::addCoreCommands(d);
        driver::addStorageCommands(d);
        driver::addServicesCommands(d);
        driver::addShellCommands(d);
        gamebase::現在のフッター = "normal";
        fixturestage::help_str = "1001";
        fixturestage::stage = "2";
    }
    // The settings of this run, as `change` leaves them; a test changes them before start().
    template <class F>
    void useSettings(F change) {
        auto s = com::velkor::Settings::current();
        s.serverUrl = kServer;
        s.shopUrl = "http://shop.test/";
        s.reviewUrl = "http://review.test/";
        s.debugPanel = false;
        change(s);
        com::velkor::Settings::install(s);
        EXPECT_TRUE(com::velkor::adv::Crypt::useKey(cipherFixture("key"), cipherFixture("iv")));
    }
    ~ShellWorld() { com::velkor::adv::Crypt::useKey("", ""); }
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    // Serves the documents and loads the fixture stage; the shell brings up
    // the environment and calls the stage's setup a few frames later.
    void start(const std::string& scene = "fixturestage") {
        bodies[std::string(kServer) + "c.php"] = com::velkor::adv::Crypt::Encrypt("<c>" + conf + "</c>").text;
        if (!hints.empty()) bodies[std::string(kServer) + "h.php"] = com::velkor::adv::Crypt::Encrypt("<h>" + hints + "</h>").text;
        bodies[std::string(kServer) + "stage.php"] = "ok";
        bodies[std::string(kWebRoot) + "webview/incentive/offer.php"] = testing_support::shippedPage("incentive.html", kWebRoot);
        w.rt().scenes().load(scene);
        w.rt().completeLoads();
        w.frames(6);
    }

    fixturestage& stage() { return *w.element("fixturestage").get<fixturestage>(); }

    // Runs driver lines; the failure with its line number, or "" when all held.
    std::string run(const std::string& script) {
        std::istringstream in(script);
        out.str("");
        return d.run(in, "t") == 0 ? std::string() : out.str();
    }

    // Puts an advert of kind T into the registry, under `slot` for a banner or a video.
    template <class T>
    T& install(const std::string& slot = "") {
        auto* ad = com::velkor::ad::Ad::instance;
        T& made = ad->element().addChild("fake " + slot).add<T>();
        if constexpr (std::is_base_of_v<com::velkor::ad::IBannerAttach, T>) ad->作成バナー一覧[slot] = &made;
        else if constexpr (std::is_base_of_v<com::velkor::ad::IMovieAttach, T>) ad->作成動画広告一覧[slot] = &made;
        else ad->インセンティブ広告 = &made;
        return made;
    }
};

struct Shell : ::testing::Test, ShellWorld {};

}  // namespace shell_testing
