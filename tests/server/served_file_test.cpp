// A served file follows its file: changes are served anew, broken ones never.
#include <gtest/gtest.h>

#include <fstream>

#include "server/served_file.hpp"
#include "support/temp_dir.hpp"

using server::ServedFile;
using server::Unservable;
namespace fs = std::filesystem;

namespace {

// A preparation that refuses any text containing "broken".
std::string upperUnlessBroken(std::string text) {
    if (text.find("broken") != std::string::npos) throw Unservable("refused");
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class ServedFileTest : public ::testing::Test {
protected:
    // Each write gets a later time stamp, as an editor's save would.
    void write(const std::string& text) {
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
        fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(++writes));
    }
    test_support::TempDir dir;
    fs::path file = dir / "doc.xml";
    int writes = 0;
};

}  // namespace

TEST_F(ServedFileTest, ServesThePreparedTextAndRenewsItWhenTheFileChanges) {
    write("first");
    ServedFile served(file, upperUnlessBroken, ServedFile::Clock::duration::zero());
    EXPECT_EQ(*served.body(), "FIRST");
    write("second");
    EXPECT_EQ(*served.body(), "SECOND");
}

TEST_F(ServedFileTest, ABodyAlreadyHandedOutStaysWholeWhenTheFileChanges) {
    write("first");
    ServedFile served(file, upperUnlessBroken, ServedFile::Clock::duration::zero());
    auto held = served.body();
    write("second");
    served.body();
    EXPECT_EQ(*held, "FIRST");
}

TEST_F(ServedFileTest, ABrokenOrMissingFileKeepsTheLastGoodVersion) {
    write("good");
    ServedFile served(file, upperUnlessBroken, ServedFile::Clock::duration::zero());
    write("broken");
    EXPECT_EQ(*served.body(), "GOOD");
    fs::remove(file);
    EXPECT_EQ(*served.body(), "GOOD");
    write("mended");
    EXPECT_EQ(*served.body(), "MENDED");
}

TEST_F(ServedFileTest, LooksAtTheFileAtMostOncePerInterval) {
    write("first");
    ServedFile served(file, upperUnlessBroken, std::chrono::hours(1));
    write("second");
    EXPECT_EQ(*served.body(), "FIRST");
}

TEST_F(ServedFileTest, AServerWithoutItsFileOrWithABrokenOneDoesNotStart) {
    EXPECT_THROW(ServedFile(dir / "missing.xml", upperUnlessBroken), Unservable);
    EXPECT_THROW(ServedFile(dir.path(), upperUnlessBroken), Unservable);  // a folder is not a file
    write("broken");
    EXPECT_THROW(ServedFile(file, upperUnlessBroken), Unservable);
}
