#include "platform/prefs/preferences.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/log.hpp"
#include "support/hand_made_db.hpp"
#include "support/log_capture.hpp"
#include "support/temp_dir.hpp"

namespace {

using test_support::loggedError;
using test_support::makeDatabase;
using platform::Preferences;
using platform::PrefsWrite;
using test_support::TempDir;

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::quietLog();
    }
    TempDir dir;
    std::filesystem::path file = dir / "prefs.sqlite3";
};

std::size_t setAside(const std::filesystem::path& dir) {
    std::size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("prefs.sqlite3.damaged-")) ++n;
    return n;
}

TEST_F(PreferencesTest, KeepsStringsAndIntegersAcrossReopening) {
    {
        Preferences p(file);
        EXPECT_EQ(p.setString("uuid", "0123abcd"), PrefsWrite::stored);
        EXPECT_EQ(p.setString("場所", "研究所\nの地下"), PrefsWrite::stored);
        EXPECT_EQ(p.setString("empty", ""), PrefsWrite::stored);
        EXPECT_EQ(p.setInt("指定スロット", -3), PrefsWrite::stored);
        EXPECT_EQ(p.setString("gone", "x"), PrefsWrite::stored);
        EXPECT_EQ(p.deleteKey("gone"), PrefsWrite::stored);
        EXPECT_EQ(p.setString("uuid", "overwritten"), PrefsWrite::stored);
    }
    Preferences p(file);
    EXPECT_EQ(p.getString("uuid"), "overwritten");
    EXPECT_EQ(p.getString("場所"), "研究所\nの地下");
    EXPECT_TRUE(p.hasKey("empty"));
    EXPECT_EQ(p.getString("empty", "default"), "");
    EXPECT_EQ(p.getInt("指定スロット", 0), -3);
    EXPECT_FALSE(p.hasKey("gone"));
    EXPECT_EQ(p.getString("gone", "default"), "default");
    // A value of the other kind reads as the default; `text` shows either.
    EXPECT_EQ(p.getString("指定スロット", "d"), "d");
    EXPECT_EQ(p.getInt("uuid", 7), 7);
    EXPECT_EQ(p.text("指定スロット"), "-3");
    EXPECT_EQ(p.text("uuid"), "overwritten");
    EXPECT_EQ(p.text("gone"), std::nullopt);
    EXPECT_FALSE(loggedError(""));
}

TEST_F(PreferencesTest, MovesADamagedDatabaseAsideAndStartsAFreshOne) {
    // A real database cut short, and files that are no database at all.
    const std::vector<std::pair<std::string, std::function<void()>>> damage{
        {"truncated", [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3); }},
        {"not a database", [&] { std::ofstream(file, std::ios::trunc) << "this is not a database, just text"; }},
        {"header overwritten", [&] {
             std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f << "garbage garbage garbage garbage garbage";
         }},
    };
    for (const auto& [what, spoil] : damage) {
        SCOPED_TRACE(what);
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(e.path());
        {
            Preferences p(file);
            for (int i = 0; i < 200; ++i) p.setString("k" + std::to_string(i), std::string(100, 'v'));
        }
        spoil();
        platform::log::clear();
        {
            Preferences p(file);
            EXPECT_TRUE(p.hasDatabase());
            EXPECT_TRUE(loggedError("moved aside"));
            EXPECT_FALSE(p.hasKey("k0"));
            EXPECT_EQ(p.setString("after", "yes"), PrefsWrite::stored);
        }
        Preferences again(file);
        EXPECT_EQ(again.getString("after"), "yes");
        EXPECT_GE(setAside(dir.path()), 1u);
    }
}

// Rows the store cannot hold are skipped one by one; the rest are kept.
TEST_F(PreferencesTest, SkipsTheRowsItCannotUseAndKeepsTheRest) {
    makeDatabase(file,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                 "INSERT INTO prefs VALUES(NULL, 'no key'), ('nothing', NULL), ('huge', 4294967296),"
                 "('velkordata_0', 'the save'), ('指定スロット', 2), ('real', 1.5);");
    Preferences p(file);
    EXPECT_TRUE(loggedError("row without a key"));
    EXPECT_TRUE(loggedError("\"nothing\""));
    EXPECT_TRUE(loggedError("\"huge\""));
    EXPECT_EQ(p.getString("velkordata_0"), "the save");
    EXPECT_EQ(p.getInt("指定スロット"), 2);
    EXPECT_EQ(p.getString("real"), "1.5");
    EXPECT_FALSE(p.hasKey("nothing"));
    EXPECT_FALSE(p.hasKey("huge"));
    EXPECT_EQ(setAside(dir.path()), 0u);
    EXPECT_EQ(p.setString("after", "yes"), PrefsWrite::stored);
    EXPECT_EQ(Preferences(file).getString("after"), "yes");
}

// A `prefs` the store cannot read or write by key is set aside like a
// damaged database, and a fresh one takes the writes.
TEST_F(PreferencesTest, SetsAsideAStoreWhosePrefsItCannotUse) {
    const std::vector<std::pair<std::string, std::string>> stores{
        {"a view", "CREATE TABLE t(key, value); CREATE VIEW prefs AS SELECT key, value FROM t;"},
        {"other columns", "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);"},
        {"no key", "CREATE TABLE prefs(key, value); INSERT INTO prefs VALUES(NULL, NULL);"},
        {"keyed on two columns", "CREATE TABLE prefs(key, value, slot, PRIMARY KEY(key, slot));"},
        {"a column writes leave empty", "CREATE TABLE prefs(key PRIMARY KEY, value, owner NOT NULL);"},
    };
    for (const auto& [what, sql] : stores) {
        SCOPED_TRACE(what);
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(e.path());
        makeDatabase(file, sql);
        platform::log::clear();
        {
            Preferences p(file);
            EXPECT_TRUE(p.hasDatabase());
            EXPECT_TRUE(loggedError("moved aside"));
            EXPECT_EQ(p.setString("after", "yes"), PrefsWrite::stored);
        }
        EXPECT_EQ(Preferences(file).getString("after"), "yes");
        EXPECT_EQ(setAside(dir.path()), 1u);
    }
}

// Runs in a child process: it may not grow files, as on a full disk.
[[noreturn]] void writeWhileFilesCannotGrow(const std::filesystem::path& file) {
    signal(SIGXFSZ, SIG_IGN);
    Preferences p(file);
    p.setString("before", "small");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit original = limit;
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool refused = p.setString("big", std::string(64 * 1024, 'x')) == PrefsWrite::refused;
    const bool kept = p.getString("big").size() == 64 * 1024;
    const bool logged = loggedError("cannot write \"big\"");
    const bool saveRefused = p.save() == PrefsWrite::refused;
    setrlimit(RLIMIT_FSIZE, &original);
    const bool savedLater = p.save() == PrefsWrite::stored;
    fprintf(stderr, "refused=%d kept=%d logged=%d saveRefused=%d savedLater=%d\n", refused, kept, logged, saveRefused,
            savedLater);
    _exit(refused && kept && logged && saveRefused && savedLater ? 0 : 1);
}

// A write the disk refuses answers `refused` at once; the value stays in
// memory and a later save writes it once the disk takes it again.
TEST_F(PreferencesTest, ARefusedWriteIsReportedAndKeptForTheNextSave) {
    EXPECT_EXIT(writeWhileFilesCannotGrow(file), ::testing::ExitedWithCode(0),
                "refused=1 kept=1 logged=1 saveRefused=1 savedLater=1");
    Preferences p(file);
    EXPECT_EQ(p.getString("big").size(), 64u * 1024);
    EXPECT_EQ(p.getString("before"), "small");
}

// A writer killed at any moment loses nothing that a completed write
// wrote: the child reports each write once it has returned, and the parent
// kills it in the middle of its next one.
TEST_F(PreferencesTest, AKilledWriterLosesNoCompletedWrite) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        Preferences p(file);
        for (int i = 0;; ++i) {
            if (p.setString("key" + std::to_string(i % 50), "value " + std::to_string(i)) != PrefsWrite::stored) _exit(3);
            if (write(pipeFds[1], &i, sizeof i) != sizeof i) _exit(4);
        }
    }
    close(pipeFds[1]);
    int last = -1, i = 0;
    while (last < 120 && read(pipeFds[0], &i, sizeof i) == sizeof i) last = i;
    kill(child, SIGKILL);
    // Writes the child finished after our last read are welcome too.
    while (read(pipeFds[0], &i, sizeof i) == sizeof i) last = i;
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
    ASSERT_GE(last, 120);

    Preferences p(file);
    EXPECT_FALSE(loggedError(""));
    // Each key holds its last acknowledged value or (when the kill came just
    // after that write committed) the one after it.
    for (int k = 0; k < 50; ++k) {
        int acked = last - ((last - k) % 50 + 50) % 50;
        const std::string got = p.getString("key" + std::to_string(k));
        EXPECT_TRUE(got == "value " + std::to_string(acked) || got == "value " + std::to_string(acked + 50))
            << "key" << k << " holds \"" << got << "\", acknowledged " << acked;
    }
}

TEST_F(PreferencesTest, WithoutAFileNothingOutlivesTheStore) {
    {
        Preferences p{std::filesystem::path()};
        EXPECT_EQ(p.setString("a", "b"), PrefsWrite::stored);
        EXPECT_EQ(p.getString("a"), "b");
    }
    Preferences p{std::filesystem::path()};
    EXPECT_FALSE(p.hasKey("a"));
}

}  // namespace

// A data folder that cannot be written (a read-only mount, another user's
// folder): the stored progress is still read and shown, one error line
// says that nothing will be saved, and each write is refused, not lost
// silently. Root writes anywhere, so as root the test has nothing to show.
TEST(PreferencesReadOnly, AFolderThatCannotBeWrittenStillShowsTheStoredProgress) {
    test_support::quietLog();
    TempDir dir;
    const auto folder = dir / "data";
    std::filesystem::create_directories(folder);
    const auto file = folder / "prefs.sqlite3";
    {
        Preferences p(file);
        ASSERT_EQ(p.setInt("1001クリア", 1), PrefsWrite::stored);
        ASSERT_EQ(p.setString("場所", "部屋2"), PrefsWrite::stored);
    }
    namespace fs = std::filesystem;
    const auto readable = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(folder, readable);
    for (auto& e : fs::directory_iterator(folder)) fs::permissions(e.path(), fs::perms::owner_read);
    const bool stillWritable = access(folder.c_str(), W_OK) == 0;
    Preferences p(file);
    const bool ok = !stillWritable;
    if (ok) {
        EXPECT_EQ(p.getInt("1001クリア", 0), 1);
        EXPECT_EQ(p.getString("場所"), "部屋2");
        EXPECT_TRUE(loggedError("the stored progress is shown, but nothing will be saved"));
        EXPECT_EQ(p.setInt("1002クリア", 1), PrefsWrite::refused);
    }
    fs::permissions(folder, fs::perms::owner_all);
    for (auto& e : fs::directory_iterator(folder)) fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write);
    if (!ok) GTEST_SKIP() << "this user writes into a read-only folder (root)";
}
