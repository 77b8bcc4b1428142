// PNG files and fonts through SDL's libraries, without a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/log.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

namespace fs = std::filesystem;
using testing_support::World;

namespace {

// Makes the folder but not the file, so "absent.png" stays missing. Making it again when it exists
// is no error.
fs::path scratch(const char* name) {
    fs::path dir = fs::temp_directory_path() / "trelm-media-test";
    fs::create_directories(dir);
    return dir / name;
}

}  // namespace

TEST(SdlPictures, WhatIsWrittenReadsBackTheSameAndBadFilesAreErrors) {
    auto& codec = testing_support::pictures();
    platform::render::Surface s(3, 2);
    for (int i = 0; i < 6; ++i) {
        std::uint8_t* p = s.pixels.data() + i * 4;
        // Each pixel gets its own red, blue and alpha, and all values fit a byte: for i = 5 they
        // are 200, 250 and 250. Swapped channels or colours multiplied by alpha would not read
        // back the same.
        p[0] = static_cast<std::uint8_t>(i * 40), p[1] = 200, p[2] = static_cast<std::uint8_t>(255 - i), p[3] = static_cast<std::uint8_t>(100 + i * 30);
    }
    std::string error;
    const fs::path file = scratch("round-trip.png");
    ASSERT_TRUE(codec.writePng(s, file, error)) << error;
    auto back = codec.decode(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, s.pixels);

    struct Bad {
        const char* what;
        fs::path file;
    } bad[] = {
        {"not a PNG", fs::path(TRELM_TEST_FIXTURES) / "Images/drawing/broken.png"},
        {"no such file", scratch("absent.png")},
        {"a folder", fs::temp_directory_path()},
    };
    for (auto& b : bad) {
        // Emptied each time, or a message left by the case before would pass for this one's.
        error.clear();
        EXPECT_FALSE(codec.decode(b.file, error)) << b.what;
        EXPECT_FALSE(error.empty()) << b.what;
    }
    error.clear();
    EXPECT_FALSE(codec.writePng(s, "/nonexistent-folder/x.png", error));
    EXPECT_FALSE(error.empty());
    // The path is one that could be written a moment ago, so it is the surface without pixels that
    // is refused.
    EXPECT_FALSE(codec.writePng(platform::render::Surface{}, file, error)) << "an empty frame";
}

TEST(SdlFonts, AJapaneseFontIsFoundAndDrawsKanaKanjiAndLatin) {
    auto& fonts = testing_support::fonts();
    // Stops here without a font, since everything below measures or draws with one.
    ASSERT_TRUE(fonts.available()) << "install fonts-ipafont-gothic";
    for (char32_t c : {U'あ', U'ア', U'鍵', U'A', U'。'}) EXPECT_TRUE(fonts.covers(c)) << static_cast<unsigned>(c);
    EXPECT_GT(fonts.measure("あいう", 40), fonts.measure("あ", 40));
    EXPECT_GE(fonts.lineHeight(40), 40);
    platform::render::Texture mask(platform::render::Texture::Kind::mask, 200, 60);
    fonts.drawLine("漢字 and kana", 40, mask, 0, 10);
    int ink = 0;
    // Counts the texels more than half covered. The text needs over 300 of the mask's 200 x 60 =
    // 12000, which a few stray dots would not give.
    for (auto v : mask.data) ink += v > 128;
    EXPECT_GT(ink, 300);
}

TEST(SdlFonts, AFontFileThatCannotBeOpenedIsReportedAndTheFoundFontServes) {
    platform::log::setEcho(false);
    platform::log::clear();
    const fs::path notAFont = scratch("not-a-font.ttf");
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // SdlFonts tries the file.
    std::ofstream(notAFont) << "hello";
    platform::sdl::SdlFonts fonts(notAFont.string());
    EXPECT_TRUE(World::logged("cannot open the font " + notAFont.string()));
    EXPECT_TRUE(fonts.available());
    // The font in use must come from another file, not merely be reported as available.
    EXPECT_NE(fonts.file()->path, notAFont);
}
