// Taps reach the topmost graphic that takes part in hit-testing and the
// nearest enabled button at or above it.
#include <gtest/gtest.h>

#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "support/world.hpp"

using testing_support::World;

namespace {

// Two canvases; "spot" sits at the centre of the screen under whatever a
// case puts over it.
constexpr std::string_view kScene = R"(
element Back
  canvas order=0
  element spot size=200,200
    image
    button
  element ghost size=200,200
    image color=#00000000
    button
  element cover size=200,200
    image
  element off_screen pos=2000,0 size=200,200
    image
    button
  element panel size=300,300
    image
    button
    element panel_child size=100,100
      image
      button enabled=false
element Front
  canvas order=1
  element front_spot pos=0,400 size=100,100
    image
    button
)";

struct Taps : ::testing::Test {
    World w;
    void SetUp() override { w.load(kScene); }
    platform::Element& e(const char* n) { return w.element(n); }
    // Reads the report of the tap it has just made, so `tapAtWorld` must have left one:
    // `lastClick()` is dereferenced without a check. A tap that finds no enabled button gives
    // "nothing".
    std::string receiverAt(platform::Vec2 world) {
        w.tapAtWorld(world);
        return w.rt().input().lastClick()->receiver();
    }
    // The spot serves only as a marker for the centre here; in the scene as loaded, the panel and
    // its child lie over it.
    platform::Vec2 centre() { return e("spot").worldRect().center(); }
};

}  // namespace

TEST_F(Taps, DisabledButtonsPassTheClickToTheNearestEnabledAncestor) {
    // panel is drawn last at the centre, its child on top of it.
    EXPECT_EQ(receiverAt(centre()), "panel");
    // With the child's button and the panel's both off, the climb ends at Back, which has no
    // button. The click does not drop through to the ghost or the spot below, though their buttons
    // are enabled: the topmost graphic alone decides which ancestors are asked.
    e("panel").get<platform::Button>()->setEnabled(false);
    EXPECT_EQ(receiverAt(centre()), "nothing");
}

TEST(TapsFallThrough, ElementsThatDoNotTakePartInHitTesting) {
    using Arrange = std::function<void(World&)>;
    // The child has to leave hit-testing together with its parent. If panel_child could still be
    // hit at the centre, the second case would never get down to the ghost.
    auto offPanel = [](World& w) { w.element("panel").setActive(false); };
    auto hideCover = [](World& w) { w.element("cover").get<platform::Image>()->setEnabled(false); };
    // Only the graphic's `raycastTarget` changes; the ghost's button stays enabled. A button whose
    // graphic takes no part is not found by a tap at that point.
    auto ghostOff = [](World& w) { w.element("ghost").get<platform::Image>()->raycastTarget = false; };
    struct Case {
        const char* what;
        std::vector<Arrange> arrange;
        const char* receiver;
    };
    const Case cases[] = {
        {"an inactive panel lets the tap reach the cover, which has no button", {offPanel}, "nothing"},
        {"a disabled (hidden) cover lets it reach the fully transparent ghost", {offPanel, hideCover}, "ghost"},
        {"a ghost that takes no part lets it reach the spot", {offPanel, hideCover, ghostOff}, "spot"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh world, because its arrangements would otherwise carry over
        // into the next one.
        World w;
        w.load(kScene);
        for (auto& a : c.arrange) a(w);
        w.tapAtWorld(w.element("spot").worldRect().center());
        EXPECT_EQ(w.rt().input().lastClick()->receiver(), c.receiver) << c.what;
    }
}

TEST_F(Taps, HigherCanvasesAreHitFirstAndOffScreenElementsNever) {
    auto front = e("front_spot").worldRect().center();
    e("panel").rect().sizeDelta = {640, 2000};  // the back canvas now covers that point too
    EXPECT_EQ(receiverAt(front), "front_spot");
    // The order -1 puts Front below Back's 0, so the same point now answers with the panel that
    // was covered before.
    e("Front").get<platform::Canvas>()->sortingOrder = -1;
    EXPECT_EQ(receiverAt(front), "panel");

    platform::Vec2 outside{e("off_screen").worldRect().center()};
    // Makes sure that the point really is outside the screen. The element there has an image and
    // an enabled button, so "nothing" comes from the position and not from a lack of something to
    // hit.
    EXPECT_FALSE(w.rt().screen().containsPixel(w.rt().screen().toScreen(outside)));
    EXPECT_EQ(receiverAt(outside), "nothing");
}

TEST_F(Taps, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    int clicks = 0;
    e("panel").get<platform::Button>()->onClick.addListener([&] { ++clicks; });
    auto& input = w.rt().input();
    input.press(w.rt().screen().toScreen(centre()));
    // The panel is 300 high here and reaches 150 from the centre, while front_spot lies 400 away,
    // so the release is off the panel. Both events are queued before the one frame that follows.
    input.release(w.rt().screen().toScreen(e("front_spot").worldRect().center()));
    w.frames();
    EXPECT_EQ(clicks, 0);
    w.tapAtWorld(centre());
    EXPECT_EQ(clicks, 1);
}

TEST(TapLayout, ScreenPixelsMapIntoTheLayoutFittedWholeAndTheBarsTakeNoTap) {
    struct Case {
        const char* shape;
        platform::Screen screen;
        float scale;
        platform::Vec2 topLeft;  // where the layout's top-left corner lies, in pixels
        platform::Vec2 inBar;    // a pixel of a bar
    };
    // The scale is the smaller of width/640 and height/1384, and the space left over is split
    // evenly. For 320x1000 that is min(0.5, 0.72) = 0.5; the layout is then 692 pixels high and
    // (1000 - 692) / 2 = 154 remain above it.
    const Case cases[] = {
        {"the reference's own", {640, 1384}, 1, {0, 0}, {-1, 10}},
        {"tall: bars above and below", {320, 1000}, 0.5f, {0, 154}, {160, 150}},
        {"square: bars left and right", {692, 692}, 0.5f, {186, 0}, {180, 300}},
        {"wide", {1920, 1038}, 0.75f, {720, 0}, {1900, 500}},
    };
    for (const Case& c : cases) {
        const platform::Screen& s = c.screen;
        EXPECT_FLOAT_EQ(s.scale(), c.scale) << c.shape;
        EXPECT_EQ(s.layoutToScreen({0, 0}), c.topLeft) << c.shape;
        // World y grows upwards and pixel y downwards, so the layout's top-left pixel is the
        // world's (0, 1384).
        EXPECT_EQ(s.toWorld(c.topLeft), (platform::Vec2{0, 1384})) << c.shape;
        const platform::Vec2 bottomRight = c.topLeft + platform::Vec2{640, 1384} * c.scale;
        EXPECT_EQ(s.toWorld(bottomRight), (platform::Vec2{640, 0})) << c.shape;
        EXPECT_EQ(s.toScreen({640, 0}), bottomRight) << c.shape;
        EXPECT_TRUE(s.containsPixel(c.topLeft)) << c.shape;
        EXPECT_FALSE(s.containsPixel(bottomRight)) << c.shape << ": the area ends before it";
        EXPECT_FALSE(s.containsPixel(c.inBar)) << c.shape;
    }
}

TEST_F(Taps, ATapInABarReachesNothingEvenOverAnElementReachingIntoIt) {
    w.rt().setScreen({1280, 1384});  // bars of 320 pixels on both sides
    e("panel").rect().sizeDelta = {2000, 2000};  // the back canvas's button reaches past the layout
    auto& input = w.rt().input();
    // At scale 1 the area covers x from 320 to 960, so 100 is in the left bar and 1200 in the
    // right. The panel spans 640 ± 1000 and covers both, which leaves the bar as the only reason
    // for no hit.
    for (const float x : {100.0f, 1200.0f}) {
        // Without this, the second pixel could be judged by the report of the first.
        input.forgetLastClick();
        input.press({x, 700});
        input.release({x, 700});
        w.frames();
        // A default report stands in when there is none, so a tap in a bar may leave no click at
        // all.
        EXPECT_EQ(input.lastClick().value_or(platform::ClickReport{}).receiver(), "nothing") << x;
    }
    w.tapAtWorld(centre());
    EXPECT_EQ(input.lastClick()->receiver(), "panel") << "the area itself still takes taps";
}
