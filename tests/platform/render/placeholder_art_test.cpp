// What a placeholder looks like: the scene file's choices first, the rest
// derived from the picture's name.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/placeholder_art.hpp"

using platform::render::lookOf;
using platform::render::Shape;

namespace {

std::unique_ptr<platform::Image> image(std::string sprite, std::string shape = {}, std::string caption = {}) {
    auto img = std::make_unique<platform::Image>();
    img->sprite.path = std::move(sprite);
    img->placeholder.shape = std::move(shape);
    img->placeholder.caption = std::move(caption);
    return img;
}

}  // namespace

TEST(PlaceholderLook, MissingPicturesTakeShapeAndCaptionFromTheirName) {
    struct Case {
        const char* sprite;
        Shape shape;
        const char* caption;
    } cases[] = {
        {"Images/Stage/11_bg/bg_st11_1", Shape::box, "bg_st11_1"},
        {"Images/Stage/92_up/itm_key", Shape::ellipse, "itm_key"},
        {"Images/Stage/11/移動_st11_01_右", Shape::arrowRight, "移動_st11_01_右"},
        {"Images/Stage/11/移動_st11_01_左", Shape::arrowLeft, "移動_st11_01_左"},
        {"Images/UI/btn_hint", Shape::rounded, "btn_hint"},
        {"no_folder", Shape::box, "no_folder"},
    };
    for (auto& c : cases) {
        // The element's name is passed as well but must not show up: the caption comes from the
        // path, whole when it has no slash.
        auto look = lookOf(*image(c.sprite), "element", true);
        EXPECT_EQ(look.shape, c.shape) << c.sprite;
        EXPECT_EQ(look.caption, c.caption) << c.sprite;
        EXPECT_TRUE(look.border) << c.sprite;
    }
}

TEST(PlaceholderLook, TheSceneFilesChoicesWinAndTheColourTints) {
    auto img = image("Images/x/itm_key", "diamond", "鍵");
    img->placeholder.fill = platform::Color{1, 0.5f, 0, 1};
    img->color = {1, 1, 0.5f, 1};
    auto look = lookOf(*img, "element", true);
    EXPECT_EQ(look.shape, Shape::diamond);
    EXPECT_EQ(look.caption, "鍵");
    // Parts are scaled by 255 and rounded: 0.5 gives 127.5, so 128.
    EXPECT_EQ(look.fill, (platform::render::Rgb{255, 128, 0}));

    // Without a sprite: a plain image in its own colour, named only when the scene names it.
    auto plain = image("");
    plain->color = {0, 0.4f, 0.8f, 1};
    auto plainLook = lookOf(*plain, "panel", false);
    EXPECT_EQ(plainLook.fill, (platform::render::Rgb{0, 102, 204}));
    EXPECT_EQ(plainLook.caption, "");
    EXPECT_FALSE(plainLook.border);
}

TEST(PlaceholderLook, NamesGetStableDistinctLightColours) {
    using platform::render::colourFromName;
    EXPECT_EQ(colourFromName("bg_st11_1"), colourFromName("bg_st11_1"));
    const char* names[] = {"bg_st11_1", "bg_st11_2", "itm_key", "itm_driver", "移動_st11_01_右"};
    for (const char* a : names) {
        auto c = colourFromName(a);
        // The weights add up to 1000, so this is brightness from 0 to 255; the division drops the
        // fraction, which makes 141 the least that passes.
        EXPECT_GT((c.r * 299 + c.g * 587 + c.b * 114) / 1000, 140) << a << " is light enough for dark captions";
        for (const char* b : names) {
            // Compares pointers, not text: both loops walk the same array, so equal pointers mean
            // the same entry.
            if (a != b) EXPECT_NE(colourFromName(a), colourFromName(b)) << a << " / " << b;
        }
    }
}
