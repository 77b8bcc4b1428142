// The explorer on its fixture stage: each planted fault is found with a
// reproducer that the driver replays to the reported state, and the
// mended stage shows nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/settings.hpp"
#include "explore/report.hpp"
#include "explore/search.hpp"
#include "explore/snapshot.hpp"
#include "explore/world.hpp"
#include "fixture_stage.hpp"
#include "platform/log.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using explore::Finding;
using explore_testing::explorefixture;
using explore_testing::Variant;

// The game's content with the fixture stage in place of stage 1.
const fs::path& content() {
    static test_support::TempDir dir;
    static bool made = false;
    if (!made) {
        for (const char* part : {"scenes", "Images", "Xml", "server"})
            fs::copy(fs::path(TRELM_CONTENT_DIR) / part, dir / part, fs::copy_options::recursive);
        fs::copy_file(fs::path(TRELM_TEST_FIXTURES) / "explore/st11.scene", dir / "scenes/st11.scene",
                      fs::copy_options::overwrite_existing);
        made = true;
    }
    return dir.path();
}

struct Explorer : ::testing::Test {
    void SetUp() override {
        platform::log::setEcho(false);
        auto settings = com::velkor::Settings::load(fs::path(TRELM_CONTENT_DIR) / "settings.ini");
        ASSERT_TRUE(settings);
        com::velkor::Settings::install(*settings);
    }

    static std::unique_ptr<explore::World> world(Variant v) {
        explorefixture::variant = v;
        auto w = std::make_unique<explore::World>(content(), "st11");
        w->runtime().kinds().add<explorefixture>("explorefixture");
        return w;
    }

    static explore::Result search(Variant v) {
        auto w = world(v);
        return explore::search(*w, {});
    }

    // The finding's reproducer run by the driver on a fresh game; then
    // `more` (expectations). Answers the first failing line, "" when all held;
    // `reached` is the state the replay ends in.
    static std::string replay(Variant v, const explore::Result& r, std::size_t finding, const std::string& more,
                              explore::StateKey* reached = nullptr) {
        auto w = world(v);
        if (std::string error = w->load(); !error.empty()) return error;
        std::istringstream script(explore::reproducer(r, finding) + more);
        std::string line;
        while (std::getline(script, line))
            if (std::string error = w->run(line); !error.empty()) return line + ": " + error;
        if (reached) *reached = explore::Capturer(w->runtime(), w->scenes()).capture().key;
        return {};
    }

    static std::vector<std::size_t> of(const explore::Result& r, Finding::Kind k) {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < r.findings.size(); ++i)
            if (r.findings[i].kind == k) out.push_back(i);
        return out;
    }

    static std::string text(const explore::Result& r) {
        std::ostringstream out;
        explore::writeText(out, r);
        return out.str();
    }
};

TEST_F(Explorer, TheMendedStageHasNothingToReport) {
    auto r = search(Variant::mended);
    EXPECT_TRUE(r.totals.complete) << r.totals.stoppedBecause;
    EXPECT_FALSE(r.failed()) << text(r);
    EXPECT_TRUE(of(r, Finding::Kind::deadEnd).empty()) << text(r);
    EXPECT_TRUE(of(r, Finding::Kind::fault).empty()) << text(r);
    EXPECT_TRUE(of(r, Finding::Kind::unreachable).empty()) << text(r);
    // key, box, coin, door, exit: five moves at the fewest, each selection one more
    EXPECT_GT(r.totals.shortestClear, 0);
    EXPECT_GT(r.totals.states, 5u);
}

// Both dead ends are found where the game becomes unwinnable, and their
// reproducers reach exactly the state reported.
TEST_F(Explorer, FindsADeadEndInPlayAndOneOnlyAContinueReaches) {
    struct Case {
        Variant variant;
        bool throughAContinue;
        const char* lastLine;  // of the move that made the game unwinnable
    };
    for (Case c : {Case{Variant::keyUsedUpByTheBox, false, "tap 透明_ex_box"},
                   Case{Variant::continueForgetsTheExit, true, "tap 透明_bg_ex_con"}}) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        auto r = search(c.variant);
        ASSERT_TRUE(r.totals.complete) << r.totals.stoppedBecause;
        EXPECT_TRUE(r.failed());
        auto deadEnds = of(r, Finding::Kind::deadEnd);
        ASSERT_FALSE(deadEnds.empty()) << text(r);
        const Finding& first = r.findings[deadEnds.front()];
        const std::string script = explore::reproducer(r, deadEnds.front());
        ASSERT_FALSE(first.path.empty()) << script;
        EXPECT_EQ(first.path.back().back(), c.lastLine) << script;
        EXPECT_EQ(script.find("tap 透明_bg_ex_con") != std::string::npos, c.throughAContinue) << script;
        explore::StateKey reached;
        EXPECT_EQ(replay(c.variant, r, deadEnds.front(), "", &reached), "");
        EXPECT_EQ(reached, first.state) << script;
    }
}

// The selection that jams the door is made while its key turns: the dead
// end is found with the wait before it, and its reproducer replays it.
TEST_F(Explorer, FindsADeadEndOnlyATapDuringASequenceReaches) {
    auto r = search(Variant::doorChecksTheKeyLate);
    ASSERT_TRUE(r.totals.complete) << r.totals.stoppedBecause;
    auto deadEnds = of(r, Finding::Kind::deadEnd);
    ASSERT_FALSE(deadEnds.empty()) << text(r);
    const Finding& first = r.findings[deadEnds.front()];
    const std::string script = explore::reproducer(r, deadEnds.front());
    ASSERT_FALSE(first.path.empty()) << script;
    // The last move: the door tapped, perhaps some frames, then the coin selected.
    std::vector<std::string> last = first.path.back();
    ASSERT_GE(last.size(), 2u) << script;
    EXPECT_EQ(last.back(), "select z_itm_coin") << script;
    last.pop_back();
    if (last.back().rfind("frames ", 0) == 0) last.pop_back();
    EXPECT_EQ(last.back(), "tap 透明_ex_door") << script;
    explore::StateKey reached;
    EXPECT_EQ(replay(Variant::doorChecksTheKeyLate, r, deadEnds.front(), "expect key proc_door_jammed_ex true\n", &reached), "");
    EXPECT_EQ(reached, first.state) << script;
    // Without the selection made meanwhile, the same stage clears from everywhere.
    EXPECT_EQ(r.totals.shortestClear, search(Variant::mended).totals.shortestClear);
}

TEST_F(Explorer, ReportsAnUnreachableSpotAndAnErrorLineWithItsPath) {
    auto unreachable = search(Variant::unreachableSpot);
    auto found = of(unreachable, Finding::Kind::unreachable);
    ASSERT_EQ(found.size(), 1u) << text(unreachable);
    EXPECT_EQ(unreachable.findings[found[0]].title, "spot never enabled and on screen: 透明_ex_secret");
    EXPECT_FALSE(unreachable.failed());

    auto misspelt = search(Variant::misspeltLine);
    auto faults = of(misspelt, Finding::Kind::fault);
    ASSERT_EQ(faults.size(), 1u) << text(misspelt);
    EXPECT_NE(misspelt.findings[faults[0]].title.find("脚本にないイベント名です"), std::string::npos);
    EXPECT_TRUE(misspelt.failed());
    EXPECT_EQ(replay(Variant::misspeltLine, misspelt, faults[0], "expect log 脚本にないイベント名です イベント名=bg_altar_f開かなぃ\n"), "");
}

}  // namespace
