/*
 * Exercises the state store through its static calls while a Game object keeps a runtime and a
 * woken store alive on a temporary folder. Values pass from those calls into the store and on into
 * one encoded text in the preferences, which the tests decode to see what was really saved. The
 * store reads its slot and its save when it wakes, so a test that prepares either one ends its
 * Game and starts another on the same folder.
 */
#include "engine/game_stat.hpp"

#include <gtest/gtest.h>

#include "engine/storage/save_codec.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "support/log_capture.hpp"
#include "platform/runtime.hpp"
#include "platform/scene.hpp"
#include "support/temp_dir.hpp"

namespace {

using test_support::logged;
using com::velkor::adv::GameStat;
using com::velkor::adv::OrderedStringMap;

// A game process: a runtime on the test's data folder with a woken store.
// Ending it and starting another is a restart.
class Game {
public:
    // The static calls reach a store only once its scene has loaded, so the load is completed here
    // and a Game is ready for use as soon as it is built.
    explicit Game(const std::filesystem::path& dataDir) : runtime_({dataDir, dataDir, {}, {}}) {
        auto scene = std::make_unique<platform::Scene>("env", -1);
        scene->addRoot("GameStat").add<GameStat>();
        runtime_.scenes().load(std::move(scene), platform::LoadMode::additive);
        runtime_.completeLoads();
    }
    platform::Preferences& prefs() { return runtime_.prefs(); }

private:
    platform::Runtime runtime_;
};

// The folder belongs to the fixture and the Games are local to the tests, so saved data outlives
// each of them.
class GameStatTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::quietLog();
    }
    // The slot-0 save as it is in the preferences store.
    OrderedStringMap saved(Game& g) { return com::velkor::adv::decodeSave(g.prefs().getString("velkordata_0")).map; }

    test_support::TempDir dir;
};

TEST_F(GameStatTest, AnswersDefaultsAndFlagsAsThePartsRead) {
    Game g(dir.path());
    EXPECT_TRUE(logged("読み込みできませんでした")) << "a fresh install has no save";
    EXPECT_FALSE(GameStat::get状態("never", false));
    EXPECT_TRUE(GameStat::get状態("never", true));
    EXPECT_EQ(GameStat::get値("never", "0"), "0");

    // The key is present, so the default of true does not apply, and any text other than the exact
    // one reads as false.
    GameStat::set値("upper", "TRUE");
    EXPECT_FALSE(GameStat::get状態("upper", true)) << "only the exact text \"true\" is true";
    // The integer form stores the flag (b < 1).
    const std::pair<int, const char*> ints[] = {{-5, "true"}, {0, "true"}, {1, "false"}, {7, "false"}};
    for (const auto& [n, text] : ints) {
        // An int argument picks the integer overload, where 1 stores "false"; the bool overload
        // used below stores "true" for true. Changing an argument's type therefore turns the
        // stored flag around.
        GameStat::set状態("n", n);
        EXPECT_EQ(GameStat::get値("n", "-"), text) << n;
    }
    GameStat::set状態("flag", true);
    EXPECT_TRUE(GameStat::get状態("flag", false));
    GameStat::set状態("flag", false);
    EXPECT_EQ(GameStat::get値("flag", "-"), "false");
}

TEST_F(GameStatTest, WritesThroughAtOnceAndARestartReadsItBack) {
    {
        // Leaving this block ends the runtime, so the Game after it can know only what reached the
        // disk.
        Game g(dir.path());
        GameStat::set値("ステージ", "1");
        GameStat::set状態("itm_towel", true);
        // No save was asked for: each set call writes the whole map.
        EXPECT_EQ(saved(g), (OrderedStringMap{{"ステージ", "1"}, {"itm_towel", "true"}}));
        GameStat::set値("ステージ", "2");  // keeps its place
        GameStat::set状態("st1_ステジージクリアー", true);
        EXPECT_EQ(saved(g), (OrderedStringMap{{"ステージ", "2"}, {"itm_towel", "true"}, {"st1_ステジージクリアー", "true"}}));
    }
    Game again(dir.path());
    EXPECT_EQ(GameStat::ToString(), "ステージ[2]\nitm_towel[true]\nst1_ステジージクリアー[true]\n");
    GameStat::delete状態("itm_towel");
    EXPECT_EQ(saved(again), (OrderedStringMap{{"ステージ", "2"}, {"st1_ステジージクリアー", "true"}}));
    // Clearing writes an empty map and does not delete the entry, so the preference key is still
    // there.
    GameStat::allclear();
    EXPECT_TRUE(saved(again).empty());
    EXPECT_TRUE(again.prefs().hasKey("velkordata_0"));
}

TEST_F(GameStatTest, DeletingAnAbsentKeyDoesNotSave) {
    Game g(dir.path());
    GameStat::set値("a", "1");
    // The marker is put in behind the store's back. Any save would replace it, so finding it
    // intact shows that nothing was written.
    g.prefs().setString("velkordata_0", "marker");
    GameStat::delete状態("absent");
    EXPECT_EQ(g.prefs().getString("velkordata_0"), "marker");
}

TEST_F(GameStatTest, UsesTheDesignatedSlot) {
    {
        Game g(dir.path());
        // The slot is read on waking, so it is set in one process and takes effect in the next.
        g.prefs().setInt("指定スロット", 3);
    }
    Game g(dir.path());
    EXPECT_EQ(GameStat::getスロット番号(), 3);
    GameStat::set値("a", "1");
    EXPECT_TRUE(g.prefs().hasKey("velkordata_3"));
    EXPECT_FALSE(g.prefs().hasKey("velkordata_0"));
}

// A save that does not decode reads as no save, with an error line, and
// stays as it was until the next write replaces it.
TEST_F(GameStatTest, TreatsAnUnreadableSaveAsMissingAndKeepsItUntilTheNextWrite) {
    for (const char* bad : {"%%% not base64", "AAEAAAD/////AQAAAAAAAAAMAgAAAA==", ""}) {
        SCOPED_TRACE(bad);
        {
            // The bad text is planted in a process of its own because the store decodes its save
            // only when it wakes.
            Game g(dir.path());
            g.prefs().setString("velkordata_0", bad);
        }
        // Drops the lines logged while planting, so those found below come from the restart.
        platform::log::clear();
        Game g(dir.path());
        EXPECT_TRUE(logged("cannot be read")) << "an error line says why";
        EXPECT_TRUE(logged("読み込みできませんでした"));
        EXPECT_EQ(GameStat::ToString(), "");
        // Waking on an unreadable save does not write; the text changes only with the set call
        // that follows.
        EXPECT_EQ(g.prefs().getString("velkordata_0"), bad);
        GameStat::set値("a", "1");
        EXPECT_EQ(saved(g), (OrderedStringMap{{"a", "1"}}));
        // The write left a copy of the bad text under a longer key; deleting it lets the next case
        // start without copies.
        for (auto& key : g.prefs().keysStartingWith("velkordata_0.")) g.prefs().deleteKey(key);
    }
}

// The first write over a save that does not decode keeps its text under a
// key of its own; later writes, and later unreadable saves, keep a few at most.
TEST_F(GameStatTest, KeepsACopyOfAnUnreadableSaveBeforeWritingOverIt) {
    const std::string prefix = "velkordata_0.unreadable-";
    for (int restart = 0; restart < 5; ++restart) {
        const std::string bad = "not a save " + std::to_string(restart);
        {
            Game g(dir.path());
            g.prefs().setString("velkordata_0", bad);
        }
        platform::log::clear();
        Game g(dir.path());
        GameStat::set状態("a", true);
        // The second write goes over a readable save and makes no further copy, so each restart
        // adds one copy and not two.
        GameStat::set状態("b", true);
        EXPECT_TRUE(test_support::loggedError("kept as \"" + prefix));
        auto copies = g.prefs().keysStartingWith(prefix);
        // The number of copies grows by one per restart until it reaches the store's limit, then
        // stays there.
        ASSERT_EQ(copies.size(), std::min<std::size_t>(restart + 1, GameStat::unreadableCopiesKept));
        EXPECT_EQ(g.prefs().getString(copies.back()), bad) << "the newest copy is this start's save";
        EXPECT_EQ(saved(g), (OrderedStringMap{{"a", "true"}, {"b", "true"}}));
    }
    Game g(dir.path());
    // Five restarts planted saves 0 to 4. With 2 now the oldest, 0 and 1 have been dropped and
    // three remain.
    EXPECT_EQ(g.prefs().getString(g.prefs().keysStartingWith(prefix).front()), "not a save 2") << "the oldest went first";
}

TEST_F(GameStatTest, WithoutAStoreCallsLogAndAnswerDefaults) {
    // This runtime has no GameStat element, so the static calls find no store to work on.
    platform::Runtime runtime({dir.path(), dir.path(), {}, {}});
    GameStat::set値("a", "1");
    // The value set just before is not remembered: the answer is the default passed in.
    EXPECT_TRUE(GameStat::get状態("a", true));
    EXPECT_EQ(GameStat::get値("a", "d"), "d");
    EXPECT_TRUE(logged("no state store is awake"));
    EXPECT_FALSE(runtime.prefs().hasKey("velkordata_0"));
}

}  // namespace
