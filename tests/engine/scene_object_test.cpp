// SceneObject: finding, showing, tapping, binding, fading and pictures.
#include <gtest/gtest.h>

#include "engine/scene_object.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "support/world.hpp"

using com::velkor::adv::SceneObject;
using testing_support::World;

namespace {

// A panel with a child at two depths, each with a graphic and a button.
constexpr std::string_view kPanel = R"(
element Canvas
  canvas
  element panel size=400,400
    image
    button
    SceneObject
    element child size=200,200
      image
      button
      SceneObject
      element grandchild size=100,100
        image
        button
        SceneObject
  element other pos=0,500 size=100,100
    image
    SceneObject
)";

// Gives each test three views of an element by name: the SceneObject with its own flags, the
// Image, and the Button. Most checks here compare the flags with what reached the components.
// img() and btn() dereference the lookup, so the element must have that component; "other" starts
// without a button.
struct SceneObjects : ::testing::Test {
    World w;
    void SetUp() override { w.load(kPanel); }
    SceneObject& o(const char* n) { return w.object(n); }
    platform::Image& img(const char* n) { return *w.element(n).get<platform::Image>(); }
    platform::Button& btn(const char* n) { return *w.element(n).get<platform::Button>(); }
};

}  // namespace

// Hiding and showing pass down to the descendants' graphics, but showing has to skip an object
// whose own flag says hidden. The grandchild is marked first, so its flag is false before the
// panel's round trip.
TEST_F(SceneObjects, ShowingAParentKeepsChildrenMarkedHiddenHiddenAtEveryDepth) {
    o("grandchild").set表示可(false);
    o("panel").set表示可(false);
    EXPECT_FALSE(img("panel").enabled());
    EXPECT_FALSE(img("child").enabled());
    o("panel").set表示可(true);
    EXPECT_TRUE(img("panel").enabled());
    EXPECT_TRUE(img("child").enabled());
    EXPECT_FALSE(img("grandchild").enabled());
    EXPECT_TRUE(o("child")._表示可) << "children's own flags are untouched";
}

// The grandchild's own flag is never set here. It stays untappable only because the walk down from
// the panel stops at the child.
TEST_F(SceneObjects, MakingAParentTappableKeepsChildrenMarkedUntappableUntappable) {
    o("child").setタップ可(false);
    o("panel").setタップ可(false);
    o("panel").setタップ可(true);
    EXPECT_TRUE(btn("panel").enabled());
    EXPECT_FALSE(btn("child").enabled());
    EXPECT_FALSE(btn("grandchild").enabled()) << "the whole subtree of a child marked untappable";
    // The graphic stops taking taps along with the button.
    EXPECT_FALSE(img("child").raycastTarget);
}

TEST_F(SceneObjects, FlagsAreTheObjectsOwnRecordAndForceReappliesThem) {
    // Already false: nothing happens, even though the graphics are enabled.
    o("other").set表示可(false);
    // Changes the graphic without the object knowing, so the flag says hidden while the image is
    // enabled. The two calls that follow differ only in the force argument: false leaves this
    // mismatch, true repairs it.
    img("other").setEnabled(true);
    o("other").set表示可(false, false);
    EXPECT_TRUE(img("other").enabled());
    o("other").set表示可(false, true);
    EXPECT_FALSE(img("other").enabled());
}

TEST_F(SceneObjects, SetActiveActsOnlyOnTheSidesThatDiffer) {
    // Hidden but tappable already counts as not active: nothing changes.
    o("other").set表示可(false);
    o("other").setアクティブ(false);
    EXPECT_TRUE(o("other")._タップ可);

    // Shown but untappable: making it active changes only the tap side.
    o("panel").setタップ可(false);
    img("panel").setEnabled(false);  // would be re-enabled if the show side acted
    o("panel").setアクティブ(true);
    EXPECT_TRUE(o("panel")._タップ可);
    EXPECT_FALSE(img("panel").enabled());
    // Active means shown and tappable together, as far as the object's own flags go; the image
    // itself is still disabled at this point.
    EXPECT_TRUE(o("panel").getアクティブ());
}

TEST_F(SceneObjects, HiddenUntappableAndRestoredSpotsAsTapsSeeThem) {
    int taps = 0;
    o("other").onClick([&](SceneObject&) { ++taps; });
    w.tap("other");
    o("other").set表示可(false);
    w.tap("other");
    o("other").set表示可(true);
    o("other").setタップ可(false);
    w.tap("other");
    o("other").setアクティブ(true);
    w.tap("other");
    // Only the first and last taps count. The second meets a hidden object and the third an
    // untappable one.
    EXPECT_EQ(taps, 2);
}

TEST_F(SceneObjects, BindingAgainReplacesTheHandlerButKeepsSceneListeners) {
    std::vector<std::string> calls;
    btn("panel").onClick.persistent.push_back({"nobody", "ring"});  // logs its miss, stays bound
    o("panel").onClick([&](SceneObject&) { calls.push_back("first"); });
    // The values after the handler are stored with the binding and passed on each tap, so 7 and
    // "!" come out as "second 7!".
    o("panel").onClick([&](SceneObject&, int n, std::string s) { calls.push_back("second " + std::to_string(n) + s); }, 7,
                       std::string("!"));
    // Taps near the panel's corner, because its middle is covered by the child and the grandchild,
    // which have buttons of their own.
    w.tapAtWorld(w.element("panel").worldRect().min + platform::Vec2{10, 10});
    EXPECT_EQ(calls, (std::vector<std::string>{"second 7!"}));
    EXPECT_EQ(btn("panel").onClick.persistent.size(), 1u);
    // One runtime listener after two bindings: the second took the place of the first and was not
    // added beside it.
    EXPECT_EQ(btn("panel").onClick.runtimeListenerCount(), 1u);
    EXPECT_TRUE(o("panel").getOnClick());
}

TEST_F(SceneObjects, CoroutineBindingsStartANewRoutineOnEveryTap) {
    int started = 0, finished = 0;
    o("other").onClickCoroutine([&](SceneObject&) -> platform::Routine {
        ++started;
        co_await platform::seconds(1);
        ++finished;
    });
    w.tap("other");
    w.tap("other");
    EXPECT_EQ(started, 2);
    // The second tap neither cancels the first routine nor waits for it.
    EXPECT_EQ(w.rt().routines().alive(), 2u);
    // One second at 30 frames per second, enough for both waits to end.
    w.frames(30);
    EXPECT_EQ(finished, 2);
}

TEST_F(SceneObjects, ARoutinesArgumentsOutliveARebindingOfItsSpot) {
    std::string heard;
    // The handler takes the word by reference, so the routine's frame doesn't own the text.
    // Something else has to keep the stored argument alive until the routine has finished.
    o("other").onClickCoroutine(
        [&](SceneObject&, const std::string& word) -> platform::Routine {
            co_await platform::nextFrame();
            heard = word;
        },
        std::string("最初の言葉、バッファより長い文字列"));
    // Starts the routine, which stops at nextFrame before it has read the word.
    w.tap("other");
    o("other").onClick([](SceneObject&) {});  // the binding holding the argument is gone
    w.frames();
    EXPECT_EQ(heard, "最初の言葉、バッファより長い文字列");
}

// onClick must create the missing button itself, so callers can bind any SceneObject without
// preparing its element.
TEST_F(SceneObjects, BindingGivesAButtonToAnElementWithout) {
    EXPECT_EQ(w.element("other").get<platform::Button>(), nullptr);
    o("other").onClick([](SceneObject&) {});
    EXPECT_NE(w.element("other").get<platform::Button>(), nullptr);
}

TEST_F(SceneObjects, AlphaReachesTheSubtreesGraphicsButNotTheirObjectsRecords) {
    img("child").color = {0.2f, 0.4f, 0.6f, 1};
    o("panel").setアルファ(0.5f);
    EXPECT_FLOAT_EQ(img("grandchild").color.a, 0.5f);
    // Only the alpha is replaced; the child's red, green and blue stay as they were set.
    EXPECT_EQ(img("child").color, (platform::Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_FLOAT_EQ(o("child")._アルファ, 1);
    // The colour's alpha of 0.25 goes to the graphics, while _アルファ keeps the 0.5 given to setアルファ.
    o("panel").setColor({1, 0, 0, 0.25f});
    EXPECT_FLOAT_EQ(o("panel")._アルファ, 0.5f) << "setColor leaves the record alone";
}

TEST_F(SceneObjects, AFadeEndsOnTheFirstFrameBelowTheThresholdAtExactlyItsEnd) {
    auto& panel = o("panel");
    panel.startRoutine(panel.フェード(1, 0, 1));
    int frames = 0;
    // The limit of 100 keeps a fade that never ends from hanging the test; the frame count below
    // would then fail.
    while (w.rt().routines().alive() > 0 && frames < 100) {
        w.frames();
        ++frames;
    }
    // At 30 frames per second alpha is 1 - n/30: below 0.01 only at n = 30.
    EXPECT_EQ(frames, 30);
    // Exactly zero, not merely under the threshold: the fade has to set its end value as it stops.
    EXPECT_EQ(panel._アルファ, 0.0f);
    EXPECT_EQ(img("grandchild").color.a, 0.0f);
}

TEST_F(SceneObjects, AFadeOfNoDurationJumpsToItsEnd) {
    auto& panel = o("panel");
    // startRoutine runs the routine up to its first wait. With a duration of 0 there is none, so
    // the fade is over before any frame has run.
    panel.startRoutine(panel.フェード(0.3f, 0.8f, 0));
    EXPECT_FLOAT_EQ(panel._アルファ, 0.8f);
    EXPECT_EQ(w.rt().routines().alive(), 0u);
}

TEST_F(SceneObjects, ObserverFadesEmitOneThenCompleteAfterTheFade) {
    auto& panel = o("panel");
    std::vector<std::string> heard;
    platform::Observable<int>::fromRoutine([&](platform::Observer<int> obs) { return panel.フェードアウト(obs, 0.5f); })
        .subscribe([&](int v) { heard.push_back("next " + std::to_string(v)); }, [&] { heard.push_back("done"); });
    // Half a second is 15 frames at 30 per second. After 14 nothing may be heard, and after 16
    // both signals must have arrived, with the value before the completion.
    w.frames(14);
    EXPECT_TRUE(heard.empty());
    w.frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"next 1", "done"}));
    EXPECT_EQ(panel._アルファ, 0.0f);
}

TEST_F(SceneObjects, SetImageNamesThePictureWithItsPivotAtTheCorner) {
    o("other").set画像("Images/Stage/92_up/itm_ito");
    EXPECT_EQ(img("other").sprite.path, "Images/Stage/92_up/itm_ito");
    EXPECT_EQ(img("other").sprite.pivot, (platform::Vec2{0, 0}));
}

TEST_F(SceneObjects, MovingSetsTheAnchoredPosition) {
    // Each setter changes one axis and keeps the other: 12 first, then -3, leaves {12, -3}.
    o("other").setX(12);
    o("other").setY(-3);
    EXPECT_EQ(w.element("other").rect().anchoredPosition, (platform::Vec2{12, -3}));
    o("other").setPosition({1, 2});
    EXPECT_EQ(w.element("other").rect().anchoredPosition, (platform::Vec2{1, 2}));
}

TEST(SceneObjectFind, FindsActiveElementsAndCachesWhatItFoundUntilReset) {
    World w;
    w.load(kPanel);
    // The cache switch is static and outlives this test's World, so it is turned off again at the
    // end for the tests that follow.
    SceneObject::キャッシュをする = true;
    platform::Element& other = w.element("other");
    other.setActive(false);
    EXPECT_EQ(SceneObject::Find("other"), nullptr) << "inactive: not found, and the miss is not cached";
    other.setActive(true);
    // This hit is what fills the cache; the lookup after the next deactivation can only succeed
    // through it.
    SceneObject* found = SceneObject::Find("other");
    ASSERT_NE(found, nullptr);
    other.setActive(false);
    EXPECT_EQ(SceneObject::Find("other"), found) << "cached: found while inactive";
    // With the cache emptied, the same lookup goes back to the scene, where the inactive element
    // doesn't count.
    SceneObject::キャッシュリセット();
    EXPECT_EQ(SceneObject::Find("other"), nullptr);

    EXPECT_EQ(SceneObject::Find("Canvas"), nullptr) << "an element without a SceneObject";
    EXPECT_EQ(SceneObject::Find("nobody"), nullptr);
    SceneObject::キャッシュをする = false;
}

TEST(SceneObjectFind, ACachedObjectWhoseElementWasDestroyedIsLookedUpAgain) {
    World w;
    w.load(kPanel);
    SceneObject::キャッシュをする = true;
    ASSERT_NE(SceneObject::Find("other"), nullptr);
    platform::destroy(w.element("other"));
    // The element is gone after this frame, but its cache entry was never reset. Find has to
    // notice that the entry is dead and search again, and that search finds nothing.
    w.frames();
    EXPECT_EQ(SceneObject::Find("other"), nullptr);
    SceneObject::キャッシュをする = false;
}
