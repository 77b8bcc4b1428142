// Scene files: what they build, and how they fail.
#include <gtest/gtest.h>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "support/world.hpp"

using testing_support::World;

// Most tests here write a small scene as text, load it into a World and look the built elements up
// by name to check their components and flags. The last one hands broken text straight to
// parseSceneText and checks the error it returns instead. In the text, indentation decides
// ownership: a component line belongs to the element it is indented under, and an element indented
// under another is its child. Each test has its own World, so no scene leaks into the next.
TEST(SceneFiles, BuildElementsWithTheirRectanglesLooksAndFields) {
    World w;
    w.load(R"(
# comment
element Canvas
  canvas order=3
  element frame anchors=0,0,1,0.5 size=-40,-20 pivot=0,1 pos=10,-5
    image sprite=Images/none color=#ff000080 shape=ellipse caption="赤い 風船"
    button onclick=Canvas.ring
    element label
      text "一行目\n二行目" size=20 align=left color=#00ff00
    element spots inactive
      GameView 管理Views名=Views 縦横=1
)");
    // The rectangle is written as its lower left and upper right corners, with y growing upwards.
    // Across, the width is 640 - 40 = 600, so x runs from 10 to 610. Upwards, the height is 692 -
    // 20 = 672 and the top edge is 692 - 5 = 687, which puts the bottom at 15.
    auto& frame = w.element("frame");
    // The anchors span the lower half of the 640 x 1384 screen; the size is
    // 40 x 20 less; the top-left pivot sits 10 right of and 5 below the
    // anchors' top-left corner (0, 692).
    EXPECT_EQ(frame.worldRect(), (platform::Rect{{10, 15}, {610, 687}}));
    auto* img = frame.get<platform::Image>();
    EXPECT_EQ(img->sprite.path, "Images/none");
    EXPECT_FLOAT_EQ(img->color.r, 1);
    // The last two of the eight digits are the alpha: 80 in hexadecimal is 128 of 255.
    EXPECT_NEAR(img->color.a, 128 / 255.0, 1e-6);
    EXPECT_EQ(img->placeholder.caption, "赤い 風船");
    EXPECT_EQ(img->placeholder.shape, "ellipse");
    EXPECT_FALSE(img->placeholder.fill) << "no fill= given";
    // The size is asserted, not just expected, because the next line indexes the first listener.
    ASSERT_EQ(frame.get<platform::Button>()->onClick.persistent.size(), 1u);
    EXPECT_EQ(frame.get<platform::Button>()->onClick.persistent[0].method, "ring");
    // The scene is a raw string, so the parser receives a backslash and an n, and has to turn them
    // into the line break itself.
    auto* text = w.element("label").get<platform::Text>();
    EXPECT_EQ(text->text, "一行目\n二行目");
    EXPECT_EQ(text->fontSize, 20);
    EXPECT_EQ(w.element("Canvas").get<platform::Canvas>()->sortingOrder, 3);
    EXPECT_EQ(w.rt().scenes().find("spots"), nullptr) << "inactive elements are not found";
}

TEST(SceneFiles, APlaceholdersFillIsItsOwnColour) {
    World w;
    w.load("element Canvas\n  canvas\n  element a\n    image fill=#ff8000 color=#ffffff80\n");
    auto* img = w.element("a").get<platform::Image>();
    // fill is empty unless the scene gives one, so this must hold before it is dereferenced below.
    ASSERT_TRUE(img->placeholder.fill);
    EXPECT_NEAR(img->placeholder.fill->g, 128 / 255.0, 1e-6);
    EXPECT_NEAR(img->color.a, 128 / 255.0, 1e-6) << "the tint stays apart";
}

TEST(SceneFiles, AuthoredHiddenAndUntappableSetTheSubtreeAndTheObjectsFlags) {
    World w;
    w.load(R"(
element Canvas
  canvas
  element panel hidden
    image
    SceneObject
    element child
      image
      button
      SceneObject
  element lock untappable
    image
    button
    SceneObject
)");
    auto& panel = w.object("panel");
    // The flag belongs to the one object that was authored hidden. The child keeps its own flag
    // true, yet its image is off because the parent's state reaches down the subtree.
    EXPECT_FALSE(panel._表示可);
    EXPECT_TRUE(w.object("child")._表示可);
    EXPECT_FALSE(w.element("child").get<platform::Image>()->enabled());
    panel.set表示可(true, false);  // possible because the flag started false
    EXPECT_TRUE(w.element("child").get<platform::Image>()->enabled());

    auto& lock = w.object("lock");
    EXPECT_FALSE(lock._タップ可);
    EXPECT_FALSE(w.element("lock").get<platform::Button>()->enabled());
    EXPECT_FALSE(w.element("lock").get<platform::Image>()->raycastTarget);
}

TEST(SceneFiles, MistakesFailWithTheFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Lines count from 1, so a fault in the indented second line reports 2. The mistakes cover
    // components, fields, values, flags, indentation and quoting.
    const Case cases[] = {
        {"element A\n  Nobody\n", "test.scene:2: unknown component \"Nobody\""},
        {"element A\n  GameView nothing=1\n", "test.scene:2: GameView: unknown field \"nothing\""},
        {"element A\n  GameView 縦横=sideways\n", "test.scene:2: GameView: expected 0 (縦) or 1 (横)"},
        {"element A pos=1\n", "test.scene:1: pos takes two numbers"},
        {"element A\n\timage\n", "test.scene:2: tabs are not allowed"},
        {"element A\n  text \"open\n", "test.scene:2: unterminated quoted text"},
        {"image\n", "test.scene:1: \"image\" must be indented under an element"},
        {"element A sideways\n", "test.scene:1: unknown element flag \"sideways\""},
        {"element A\n  image color=red\n", "test.scene:2: color takes #rrggbb"},
        {"element A\n  button onclick=nothing\n", "test.scene:2: onclick takes ELEMENT.METHOD"},
        {"element\n", "test.scene:1: element needs a name"},
        {"element A\n  image shape=star\n", "test.scene:2: unknown shape \"star\""},
        {"element A\n  image fill=orange\n", "test.scene:2: fill takes #rrggbb"},
    };
    World w;
    for (const auto& c : cases) {
        // The kinds come from the World, which is how GameView and its fields are known although
        // no scene is loaded.
        auto r = platform::parseSceneText(c.text, "test.scene", "t", -1, w.rt().kinds());
        EXPECT_EQ(r.scene, nullptr) << c.text;
        // rfind with position 0 can match only at the start, so the message must begin with the
        // expected text but may go on after it.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << "got: " << r.error;
    }
}
