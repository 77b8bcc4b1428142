// The log's three destinations: the capture keeps every line, the terminal
// shows its level and above, the log file of the run holds every line and
// the runs before it are kept up to a number.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/log.hpp"
#include "platform/log_file.hpp"
#include "support/temp_dir.hpp"

namespace log = platform::log;
using log::Level;

namespace {

// Binary mode keeps the bytes as they were written. A file that cannot be opened reads as an empty
// string, so a check that some text is absent also passes when the file is missing.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the terminal shows while `write` runs.
template <class F>
std::string terminalDuring(F write) {
    // Only what goes through std::cerr is caught. The old buffer must be put back before `seen` is
    // destroyed, or later output would go to a dead buffer.
    std::ostringstream seen;
    auto* old = std::cerr.rdbuf(seen.rdbuf());
    write();
    std::cerr.rdbuf(old);
    return seen.str();
}

// The tests rely on this order, lowest level first, when they index the captured lines and compare
// the terminal's text.
void writeOneOfEach() {
    log::info("an information line");
    log::warning("a warning line");
    log::error("an error line");
}

// The log is shared by the whole process, so TearDown restores the warning level and turns the
// echo off for whichever test runs next. SetUp does not set the level, so a test that needs
// another one sets it itself.
struct Log : ::testing::Test {
    void SetUp() override {
        log::clear();
        log::setEcho(true);
    }
    void TearDown() override {
        log::setTerminalLevel(Level::warning);
        log::setEcho(false);
        log::clear();
    }
};

}  // namespace

TEST_F(Log, TheTerminalShowsItsLevelAndAboveTheCaptureEverything) {
    struct Case {
        Level lowest;
        const char* shown;
    };
    const Case cases[] = {
        {Level::info, "[info] an information line\n[warning] a warning line\n[error] an error line\n"},
        {Level::warning, "[warning] a warning line\n[error] an error line\n"},
        {Level::error, "[error] an error line\n"},
    };
    for (const Case& c : cases) {
        // Without this the second case would find six captured lines instead of three.
        log::clear();
        log::setTerminalLevel(c.lowest);
        EXPECT_EQ(terminalDuring(writeOneOfEach), c.shown) << log::nameOf(c.lowest);
        ASSERT_EQ(log::lines().size(), 3u) << "the driver's `expect log` sees every line";
        EXPECT_EQ(log::lines()[0].level, Level::info);
        EXPECT_EQ(log::lines()[1].level, Level::warning);
        EXPECT_EQ(log::lines()[2].level, Level::error);
    }
    // The level is still error from the last case, so the error line would show if the echo
    // setting did not override it.
    log::setEcho(false);
    EXPECT_EQ(terminalDuring(writeOneOfEach), "");
}

TEST_F(Log, LevelsAreNamed) {
    // The two functions must undo each other. The lookup is exact, so a capital letter already
    // makes a name unknown.
    for (Level l : {Level::info, Level::warning, Level::error}) EXPECT_EQ(log::levelNamed(log::nameOf(l)), l);
    EXPECT_EQ(log::levelNamed("debug"), std::nullopt);
    EXPECT_EQ(log::levelNamed("Warning"), std::nullopt);
}

TEST_F(Log, TheFileHoldsEveryLineOfTheRunTheLinesBeforeItsStartIncluded) {
    test_support::TempDir data;
    log::setEcho(false);
    log::info("before the file");
    {
        // The folder does not exist yet; start has to make it.
        auto file = log::LogFile::start(data / "logs");
        ASSERT_TRUE(file);
        EXPECT_EQ(file->path(), data / "logs" / "trelm.log");
        writeOneOfEach();
        log::info("two\nlines");
        // Written through at once: a crash loses nothing already logged.
        const std::string text = readAll(file->path());
        EXPECT_NE(text.find("] before the file\n"), std::string::npos) << text;
        EXPECT_NE(text.find(" [info] an information line\n"), std::string::npos) << text;
        EXPECT_NE(text.find(" [warning] a warning line\n"), std::string::npos) << text;
        EXPECT_NE(text.find(" [error] an error line\n"), std::string::npos) << text;
        EXPECT_NE(text.find(" [info] two\\nlines\n"), std::string::npos) << text << "one line, whatever the text holds";
        // "2026-12-25 01:52:48.123 [info] …"
        EXPECT_EQ(text.find(" [info] before the file"), std::string("YYYY-MM-DD HH:MM:SS.mmm").size()) << text;
    }
    // Leaving the block destroyed the LogFile, which ends the writing to it, while logging itself
    // goes on.
    log::info("after the file closed");
    EXPECT_EQ(readAll(data / "logs" / "trelm.log").find("after the file closed"), std::string::npos);
}

TEST_F(Log, EachRunStartsAFileAndTheLastRunsAreKept) {
    test_support::TempDir data;
    log::setEcho(false);
    for (int run = 1; run <= 6; ++run) {
        // Lines still in the capture go into a new file, so without the clear "run 5" would turn
        // up in the file of run 6.
        log::clear();  // each run is a process of its own
        // The limit of 3 counts the current file too: after six runs, 6, 5 and 4 remain and 1 to 3
        // are gone. Each file closes at the end of its round, before the next start renames it.
        auto file = log::LogFile::start(data.path(), 3);
        ASSERT_TRUE(file) << run;
        log::info("run " + std::to_string(run));
    }
    auto holds = [&](const char* name) { return readAll(data / name); };
    EXPECT_NE(holds("trelm.log").find("] run 6\n"), std::string::npos);
    EXPECT_NE(holds("trelm.log.1").find("] run 5\n"), std::string::npos);
    EXPECT_NE(holds("trelm.log.2").find("] run 4\n"), std::string::npos);
    EXPECT_EQ(holds("trelm.log").find("run 5"), std::string::npos) << "a new run starts a new file";
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(data.path())) ++files;
    EXPECT_EQ(files, 3u);
}

TEST_F(Log, AFolderThatCannotBeMadeLeavesTheLogWithoutAFile) {
    test_support::TempDir data;
    // A plain file stands where a parent folder is needed, so the folder below it cannot be made,
    // even by root.
    std::ofstream(data / "taken") << "a file, not a folder";
    log::setEcho(false);
    EXPECT_FALSE(log::LogFile::start(data / "taken" / "logs"));
    ASSERT_FALSE(log::lines().empty());
    EXPECT_EQ(log::lines().back().level, Level::error);
    EXPECT_NE(log::lines().back().text.find("the log has no file"), std::string::npos);
    log::info("still logged");
    EXPECT_EQ(log::lines().back().text, "still logged");
}

TEST_F(Log, TheTerminalAndTheFileGetOneLineOfPrintableTextWhateverTheTextHolds) {
    test_support::TempDir data;
    struct Case {
        std::string text;
        const char* written;
    };
    // An unescaped line break would let the first text pass for an entry of its own. The length 7
    // is needed because a plain literal would end at the NUL. The bytes c2 9b are valid UTF-8 for
    // a control character and are written as its code point, while a lone ff is not valid UTF-8
    // and is written as a byte.
    const Case cases[] = {
        {"x\n2027-01-01 00:00:00.000 [error] forged", "x\\n2027-01-01 00:00:00.000 [error] forged"},
        {"a\rb\tc", "a\\rb\\tc"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\x1b[2Jclear", "\\x1b[2Jclear"},
        {"\xc2\x9b" "c1 \xff broken", "\\u009bc1 \\xff broken"},
        {"ねずみ", "ねずみ"},
    };
    auto file = log::LogFile::start(data / "logs");
    ASSERT_TRUE(file);
    for (const Case& c : cases) {
        const std::string shown = terminalDuring([&] { log::error(c.text); });
        EXPECT_EQ(shown, std::string("[error] ") + c.written + "\n");
        EXPECT_EQ(log::lines().back().text, c.text) << "the capture keeps the text as it was";
        const std::string text = readAll(file->path());
        // The search starts before the final line break and so finds the one that ends the
        // previous line. With a single line it finds none, and npos + 1 wraps to 0, which takes
        // the whole text.
        const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
        EXPECT_EQ(last.substr(last.find(" [error] ")), std::string(" [error] ") + c.written + "\n");
    }
}

TEST_F(Log, AFullDiskLosesTheFilesLinesSaysSoOnceAndTheRunGoesOn) {
    // This device opens normally but refuses written data as a full disk does. The stream lives
    // outside the lambda, and the log must let go of it before it is destroyed, hence the
    // setFile(nullptr) inside.
    std::ofstream full("/dev/full");
    if (!full) GTEST_SKIP() << "no /dev/full";
    const std::string shown = terminalDuring([&] {
        log::setFile(&full);
        for (int i = 0; i < 3; ++i) log::error("a line the disk has no room for");
        log::setFile(nullptr);
    });
    // The first line reaches the terminal before its write to the file fails, so the complaint
    // comes second. The next two failures add none, which makes 3 + 1 = 4 captured lines.
    EXPECT_EQ(shown, "[error] a line the disk has no room for\n"
                     "[error] log: the log file cannot be written (is the disk full?); its lines are lost until it can\n"
                     "[error] a line the disk has no room for\n[error] a line the disk has no room for\n");
    EXPECT_EQ(log::lines().size(), 4u) << "the capture keeps every line";
}
