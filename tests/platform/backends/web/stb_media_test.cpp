// The browser build's PNG and text code (stb) held to the window's (SDL's
// libraries) on the same files: the same pixels, and text of the same size
// and ink, so that the game looks the same in a browser.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/backends/web/stb_media.hpp"
#include "platform/log.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

namespace fs = std::filesystem;
using platform::render::Texture;

namespace {

// The folder is made on each call, so a test can write to the returned path at once. The file
// itself is not created, and nothing here deletes old ones, so the names used as absent files must
// never be written by a test.
fs::path scratch(const char* name) {
    fs::path dir = fs::temp_directory_path() / "trelm-stb-media-test";
    fs::create_directories(dir);
    return dir / name;
}

// The ink of a drawn line: its box and how much coverage it holds.
struct Ink {
    // The box starts inside out, so the first inked pixel replaces all four edges. A mask with no
    // ink keeps left at 1048576 and right at -1.
    int left{1 << 20}, top{1 << 20}, right{-1}, bottom{-1};
    long coverage{0};
};
Ink inkOf(const Texture& mask) {
    Ink ink;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            if (int v = mask.data[static_cast<std::size_t>(y) * mask.width + x]; v > 0) {
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                ink.coverage += v;
            }
    return ink;
}

}  // namespace

TEST(StbPictures, DecodeTheSamePixelsAsTheWindowAndRoundTripWhatTheyWrite) {
    platform::web::StbPictureCodec stb;
    std::string error;
    // The two fixtures come first, so there is something to compare even when the content folder
    // holds no PNG.
    std::vector<fs::path> files{fs::path(TRELM_TEST_FIXTURES) / "Images/drawing/half_red.png",
                                fs::path(TRELM_TEST_FIXTURES) / "Images/drawing/quadrants.png"};
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TRELM_CONTENT_DIR) / "Images"))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    for (const fs::path& file : files) {
        auto ours = stb.decode(file, error);
        auto window = testing_support::pictures().decode(file, error);
        // This has to be an ASSERT, as the lines below dereference both results.
        ASSERT_TRUE(ours && window) << file << ": " << error;
        EXPECT_EQ(ours->width, window->width) << file;
        EXPECT_EQ(ours->height, window->height) << file;
        EXPECT_EQ(ours->pixels, window->pixels) << file;
    }

    platform::render::Surface s(3, 2);
    // Red runs from 0 to 200 and alpha from 100 to 250, so both fit a byte and no pixel is opaque.
    // A codec that multiplied colour by alpha would show: pixel 1 has red 40 at alpha 130 and
    // would come back as about 20.
    for (int i = 0; i < 6; ++i) s.pixels[i * 4] = static_cast<std::uint8_t>(i * 40), s.pixels[i * 4 + 3] = static_cast<std::uint8_t>(100 + i * 30);
    const fs::path file = scratch("round-trip.png");
    ASSERT_TRUE(stb.writePng(s, file, error)) << error;
    auto back = stb.decode(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixels, s.pixels);
    ASSERT_TRUE(stb.writePng(s, file, error, platform::render::PictureCodec::Channels::rgb)) << error;
    // The window's decoder reads this one, so the writer is not checked only against its own
    // reader. Pixel (1, 0) is the one written with i = 1.
    back = testing_support::pictures().decode(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->pixel(1, 0)[0], 40);
    EXPECT_EQ(back->pixel(1, 0)[3], 255) << "RGB drops the alpha";

    for (const fs::path& bad : {fs::path(TRELM_TEST_FIXTURES) / "Images/drawing/broken.png", scratch("absent.png"), fs::temp_directory_path()}) {
        // Without the clear, the message of one bad path would pass for the message of the next.
        error.clear();
        EXPECT_FALSE(stb.decode(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_FALSE(stb.writePng(s, "/nonexistent-folder/x.png", error));
    EXPECT_FALSE(stb.writePng(platform::render::Surface{}, file, error)) << "an empty frame";
}

TEST(StbFonts, TextTakesTheWindowsSizesAndInkOnTheSameFont) {
    auto& window = testing_support::fonts();
    ASSERT_TRUE(window.available()) << "install fonts-ipafont-gothic";
    // Both sides load the same font file, so a difference comes from the drawing code and not from
    // the font.
    platform::web::StbFonts stb(window.file()->path);
    ASSERT_TRUE(stb.available());
    for (int size : {16, 28, 40, 64}) {
        EXPECT_NEAR(stb.lineHeight(size), window.lineHeight(size), 1) << size;
        for (const char* line : {"ステージセレクト", "ねずみの住む研究所から脱出しよう。", "Stage 1: 3 keys", "漢字 and kana_x"}) {
            const int width = window.measure(line, size);
            // The tolerance is one percent of the width in whole pixels, but at least 2: a 250
            // pixel line may differ by 2, a 500 pixel line by 5.
            EXPECT_NEAR(stb.measure(line, size), width, std::max(2, width / 100)) << line << " at " << size;
            // Drawing starts at (10, 10), which leaves 30 spare columns to the right and 10 rows
            // below for ink that overshoots. The second mask must be copied while the first is
            // still blank.
            Texture ours(Texture::Kind::mask, width + 40, window.lineHeight(size) + 20), theirs = ours;
            stb.drawLine(line, size, ours, 10, 10);
            window.drawLine(line, size, theirs, 10, 10);
            const Ink a = inkOf(ours), b = inkOf(theirs);
            EXPECT_NEAR(a.left, b.left, 2) << line << " at " << size;
            EXPECT_NEAR(a.right, b.right, 3) << line << " at " << size;
            EXPECT_NEAR(a.top, b.top, 2) << line << " at " << size;
            EXPECT_NEAR(a.bottom, b.bottom, 2) << line << " at " << size;
            // Two blank masks would agree on every edge above, but here 0 / 0 is not a number and
            // fails.
            EXPECT_NEAR(static_cast<double>(a.coverage) / b.coverage, 1.0, 0.08) << line << " at " << size;
        }
    }
    EXPECT_EQ(stb.measure("", 40), 0);
}

TEST(StbFonts, AFontThatCannotBeReadIsReportedAndDrawsNothing) {
    platform::log::setEcho(false);
    platform::log::clear();
    const fs::path notAFont = scratch("not-a-font.ttf");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // font code opens the file.
    std::ofstream(notAFont) << "hello";
    for (const fs::path& file : {notAFont, scratch("absent.ttf")}) {
        platform::web::StbFonts fonts(file);
        EXPECT_FALSE(fonts.available()) << file;
        // The log is cleared only once, which is enough because each case looks for its own path.
        EXPECT_TRUE(testing_support::World::logged(file.string())) << file;
        EXPECT_EQ(fonts.measure("あ", 40), 0);
        Texture mask(Texture::Kind::mask, 40, 40);
        fonts.drawLine("あ", 40, mask, 0, 0);
        EXPECT_TRUE(std::all_of(mask.data.begin(), mask.data.end(), [](auto v) { return v == 0; }));
    }
}
