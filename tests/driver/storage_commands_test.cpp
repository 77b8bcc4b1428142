/*
 * Feeds single command lines to a driver and compares the text that comes back, empty on success,
 * with the exact message expected. Each start builds a new runtime and driver over the same
 * temporary folder, so a second start within a test acts as a restart and sees only what was
 * saved. The state key tests run once with a woken store and once without, because the commands
 * have to give the same answers either way.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "driver/driver.hpp"
#include "engine/components.hpp"
#include "engine/game_stat.hpp"
#include "platform/log.hpp"
#include "platform/scene.hpp"
#include "support/hand_made_db.hpp"
#include "support/temp_dir.hpp"

namespace {

using com::velkor::adv::GameStat;

// A driver on a runtime of its own, with or without a woken state store.
class StorageCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::log::setEcho(false); }

    // The driver refers to the runtime, so it goes first; the old runtime is then gone before a
    // new one is made on the same folder. Without a store no GameStat element exists, and the key
    // commands have to work on the save in the preferences.
    void start(bool withStore) {
        d.reset();
        runtime.reset();
        runtime = std::make_unique<platform::Runtime>(platform::Runtime::Options{dir.path(), dir.path(), {}, {}});
        if (withStore) {
            auto scene = std::make_unique<platform::Scene>("env", -1);
            scene->addRoot("GameStat").add<GameStat>();
            runtime->scenes().load(std::move(scene), platform::LoadMode::additive);
            runtime->completeLoads();
        }
        // Drops what the previous start printed, so a test compares only its own output.
        out.str("");
        d = std::make_unique<driver::Driver>(*runtime, out, [this] { runtime->runFrame(); });
        driver::addCoreCommands(*d);
        driver::addStorageCommands(*d);
    }
    std::string run(std::string_view line) { return d->runLine(line); }

    test_support::TempDir dir;
    std::unique_ptr<platform::Runtime> runtime;
    std::ostringstream out;
    std::unique_ptr<driver::Driver> d;
};

TEST_F(StorageCommandsTest, SetsExpectsAndPrintsStateKeys) {
    for (bool withStore : {true, false}) {
        SCOPED_TRACE(withStore ? "with a store awake" : "on the save itself");
        // Without emptying the folder, the second pass would find ステージ saved by the first and fail
        // its expectation that the key is absent.
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(e.path());
        start(withStore);
        EXPECT_EQ(run("expect key ステージ -"), "");
        EXPECT_EQ(run("set key ステージ 2"), "");
        // The value is the rest of the line, so the space in it is kept.
        EXPECT_EQ(run("set key note two words"), "");
        EXPECT_EQ(run("expect key ステージ 2"), "");
        EXPECT_EQ(run("expect key note two words"), "");
        EXPECT_EQ(run("expect key ステージ 3"), "state key \"ステージ\" is \"2\", not \"3\"");
        EXPECT_EQ(run("expect key absent x"), "state key \"absent\" is absent, not \"x\"");
        EXPECT_EQ(run("print key note"), "");
        EXPECT_EQ(run("print key absent"), "");
        // Printing returns no error even for an absent key. It writes the name, a tab and the
        // value, with - standing for absent.
        EXPECT_EQ(out.str(), "note\ttwo words\nabsent\t-\n");
        // Saved at once: a restart with a store reads it.
        start(true);
        // This start has a store in both passes, so the pass without one also shows that keys
        // written straight to the save are readable by the store, in the order they were set.
        EXPECT_EQ(run("expect key ステージ 2"), "");
        EXPECT_EQ(GameStat::ToString(), "ステージ[2]\nnote[two words]\n");
    }
}

// A write command fails, with the store's reason, exactly when its own
// write was refused; an earlier refused write is not the next one's failure.
TEST_F(StorageCommandsTest, AWriteCommandFailsExactlyWhenItsOwnWriteIsRefused) {
    for (bool withStore : {true, false}) {
        SCOPED_TRACE(withStore ? "with a store awake" : "on the save itself");
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(e.path());
        // The refusal is put into the database before the runtime starts on that folder. It covers
        // the slot-0 save and one preference name; other names stay writable.
        test_support::makeDatabaseRefusing(dir / "prefs.sqlite3", "'velkordata_0', 'locked'", "the disk refuses it");
        start(withStore);
        // A state key is saved as part of the whole slot, so refusing velkordata_0 refuses any
        // state key, here a.
        EXPECT_EQ(run("set key a 1"), "the state store's save could not be written: the disk refuses it");
        EXPECT_EQ(run("set pref locked x"), "the preference \"locked\" could not be written: the disk refuses it");
        EXPECT_EQ(run("set pref-int locked 3"), "the preference \"locked\" could not be written: the disk refuses it");
        EXPECT_EQ(run("set pref other y"), "") << "the refused writes before it are not its own";
        EXPECT_EQ(run("set pref-int n 3"), "");
    }
}

TEST_F(StorageCommandsTest, SetsExpectsAndPrintsPreferencesOfBothKinds) {
    start(true);
    EXPECT_EQ(run("set pref uuid 0123abcd"), "");
    EXPECT_EQ(run("set pref-int 指定スロット 2"), "");
    // The value is checked before anything is written, which is why n is still absent below.
    EXPECT_EQ(run("set pref-int n two"), "set pref-int takes a whole number, got \"two\"");
    EXPECT_EQ(run("expect pref uuid 0123abcd"), "");
    // Expectations compare text, so an integer preference of 2 matches the word 2.
    EXPECT_EQ(run("expect pref 指定スロット 2"), "");
    EXPECT_EQ(run("expect pref n -"), "");
    EXPECT_EQ(run("expect pref uuid -"), "preference \"uuid\" is \"0123abcd\", not absent");
    EXPECT_EQ(run("print pref 指定スロット"), "");
    EXPECT_EQ(out.str(), "指定スロット\t2\n");
    // The store reads its slot when it next wakes.
    EXPECT_EQ(GameStat::getスロット番号(), 0);
    // Setting the preference did not move the awake store, which still answers slot 0; the restart
    // makes it read slot 2.
    start(true);
    EXPECT_EQ(GameStat::getスロット番号(), 2);
    EXPECT_EQ(run("expect pref uuid 0123abcd"), "");
}

}  // namespace
