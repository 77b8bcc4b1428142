// The item box, through a scene: the paged box of 18 cells with its arrows.
#include <gtest/gtest.h>

#include "engine/item_box.hpp"
#include "engine/many_item_box.hpp"
#include "engine/scene_object.hpp"
#include "support/world.hpp"

using com::velkor::adv::SceneObject;
using com::velkor::adv::ui::ItemBox;
using com::velkor::adv::ui::ItemBoxCell;
using com::velkor::adv::ui::manyItemBox;
using testing_support::World;

namespace {

// Builds a scene of 18 cells and two arrow buttons from text, loads it into a new World for each
// test, and drives the box through setitem, deleteitem, slides and taps. The fixture finds the box
// by its element name, then reads results back from the cells, from the 割当表 table and from the
// arrows. contents() and selectedCells() hold expectations of their own, so calling either also
// checks that what is drawn agrees with what is recorded. SetUp has to load the scene and run one
// frame before a test looks at the arrows.
constexpr int kCells = 18;

// Indentation is nesting here. The cells are appended four spaces deep, inside the box element, so
// they move with it when it slides.
std::string boxScene() {
    std::string s = R"(
element Canvas
  canvas
  element アイテムボックス pos=-263,-600 size=527,88 pivot=0,0.5
    manyItemBox
)";
    for (int i = 0; i < kCells; ++i) {
        // Cells stand 88 apart: cell0 at -220, cell5 at -220 + 440 = 220, cell17 at 1276.
        s += "    element cell" + std::to_string(i) + " pos=" + std::to_string(-220 + 88 * i) + ",0 size=80,80\n";
        s += "      image color=#202020\n      button\n      ItemBoxCell\n";
        s += "      element 枠通常 size=80,80\n        image color=#888888\n";
        s += "      element 枠選択状態 size=80,80\n        image color=#ffcc00\n";
        s += "      element アイテム画像 size=70,70 hidden\n        image\n";
    }
    // Back at two spaces, the arrows are siblings of the box and stay put during a slide. Each
    // needs a SceneObject because arrow() finds it by that type.
    s += R"(
  element アイテム右ボタン pos=300,-600 size=30,80
    image
    button
    SceneObject
  element アイテム左ボタン pos=-300,-600 size=30,80
    image
    button
    SceneObject
)";
    return s;
}

// Drops the first two characters of the name: "z_itm_a" gives "Images/Stage/92_up/itm_a". A name
// shorter than two characters would make substr throw.
std::string pathOf(const std::string& item) { return "Images/Stage/92_up/" + item.substr(2); }

struct Box : ::testing::Test {
    World w;
    manyItemBox* box{nullptr};
    void SetUp() override {
        w.load(boxScene());
        // The cast gives null both when nothing is found and when the box is of another type. The
        // fatal check on the next line then keeps the test body from running on a null box.
        box = dynamic_cast<manyItemBox*>(ItemBox::Find("アイテムボックス"));
        ASSERT_NE(box, nullptr);
        w.frames(1);  // start(): the arrows are drawn once
    }
    ItemBoxCell& cell(int i) { return *w.element("cell" + std::to_string(i)).get<ItemBoxCell>(); }
    // Items go in one at a time and each takes the front, so give({a, b, c}) leaves [c, b, a].
    void give(std::initializer_list<std::string> items) {
        for (auto& i : items) box->setitem(i, pathOf(i));
    }
    // The cells' items from the front up to the first empty cell, and
    // checks that the rest are empty and the table agrees.
    std::vector<std::string> contents() {
        std::vector<std::string> out;
        int i = 0;
        for (; i < kCells && !cell(i).empty(); ++i) {
            out.push_back(cell(i).アイテム名);
            EXPECT_EQ(box->割当表[cell(i).アイテム名].get(), &cell(i));
            EXPECT_EQ(cell(i).アイテム画像パス, pathOf(cell(i).アイテム名));
            EXPECT_TRUE(cell(i).アイテム画像->enabled());
        }
        // Goes on from where the first loop stopped, so a gap is caught: with cell2 empty and an
        // item in cell3, the first loop ends at 2 and this one fails at 3.
        for (; i < kCells; ++i) {
            EXPECT_TRUE(cell(i).empty()) << "cell" << i;
            EXPECT_FALSE(cell(i).アイテム画像->enabled()) << "cell" << i;
        }
        // Equal sizes rule out a table entry left behind for an item that no longer has a cell.
        EXPECT_EQ(box->割当表.size(), out.size());
        return out;
    }
    // Which cells draw as selected, checked against both frames.
    std::vector<int> selectedCells() {
        // A list rather than one index, so that two cells drawn as selected at once would show up
        // in the comparison.
        std::vector<int> out;
        for (int i = 0; i < kCells; ++i) {
            EXPECT_EQ(cell(i).枠選択状態->enabled(), cell(i).get選択状態());
            EXPECT_EQ(cell(i).枠通常->enabled(), !cell(i).get選択状態());
            if (cell(i).get選択状態()) out.push_back(i);
        }
        return out;
    }
    bool arrow(const char* name) { return SceneObject::Find(name)->getアクティブ(); }
};

using Items = std::vector<std::string>;

// The steps share one box and each builds on the one before, so they can't be reordered or dropped
// singly. Together they take from the middle, the back, the front, and finally the only item left.
TEST_F(Box, NewestItemTakesTheFrontAndRemovalClosesTheGap) {
    struct Step {
        char op;  // '+' give, '-' take
        std::string item;
        Items after;
    };
    const std::vector<Step> steps{
        {'+', "z_itm_a", {"z_itm_a"}},
        {'+', "z_itm_b", {"z_itm_b", "z_itm_a"}},
        {'+', "z_itm_c", {"z_itm_c", "z_itm_b", "z_itm_a"}},
        {'-', "z_itm_b", {"z_itm_c", "z_itm_a"}},
        {'-', "z_itm_a", {"z_itm_c"}},  // the last one: nothing to close
        {'+', "z_itm_d", {"z_itm_d", "z_itm_c"}},
        {'-', "z_itm_d", {"z_itm_c"}},  // the front one
        {'-', "z_itm_c", {}},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(std::string(1, s.op) + s.item);
        if (s.op == '+') give({s.item});
        else box->deleteitem(s.item);
        EXPECT_EQ(contents(), s.after);
    }
    // contents() only checks that an empty cell's picture is disabled; this checks that its path
    // is cleared too.
    EXPECT_EQ(cell(0).アイテム画像->sprite.path, "");
}

// Selection belongs to the item's name and not to the cell's index, so the selected cell must
// change as items shift: 2, then 3 after a gift, then 2 again after a removal.
TEST_F(Box, SelectionFollowsItsItemThroughShiftsAndGaps) {
    give({"z_itm_a", "z_itm_b", "z_itm_c"});  // [c, b, a]
    std::vector<std::string> selected, shown;
    box->onSelect([&](const std::string& n) { selected.push_back(n); });
    box->onShowCall([&](const std::string& n) { shown.push_back(n); });

    w.tap("cell2");  // a
    EXPECT_EQ(box->選択中アイテム名, "z_itm_a");
    EXPECT_EQ(selectedCells(), (std::vector<int>{2}));
    give({"z_itm_d"});  // [d, c, b, a]: a moves back, still selected
    EXPECT_EQ(box->選択中アイテム名, "z_itm_a");
    EXPECT_EQ(selectedCells(), (std::vector<int>{3}));
    EXPECT_TRUE(box->is選択中("z_itm_a"));
    box->deleteitem("z_itm_c");  // [d, b, a]: a moves forward, still selected
    EXPECT_EQ(selectedCells(), (std::vector<int>{2}));

    w.tap("cell2");  // the selected item again: its close-up; the selection stays
    w.tap("cell5");  // an empty cell: nothing
    EXPECT_EQ(shown, Items{"z_itm_a"});
    EXPECT_EQ(box->選択中アイテム名, "z_itm_a");
    w.tap("cell0");  // another item takes the selection
    // Only two entries: neither the shifts nor the second tap on the selected item called the
    // select handler again.
    EXPECT_EQ(selected, (Items{"z_itm_a", "z_itm_d"}));
    EXPECT_EQ(selectedCells(), (std::vector<int>{0}));
    EXPECT_FALSE(box->is選択中("z_itm_a"));

    box->deleteitem("z_itm_d");  // the selected one: nothing is selected
    EXPECT_EQ(box->選択中アイテム名, "");
    EXPECT_TRUE(selectedCells().empty());
    EXPECT_EQ(contents(), (Items{"z_itm_b", "z_itm_a"}));

    // cell1 holds z_itm_a now, since the box is [b, a] after the removal.
    w.tap("cell1");
    box->全選択解除();
    EXPECT_EQ(box->get選択中(), "");
    EXPECT_TRUE(selectedCells().empty());
}

// The first tap selects and the second starts the routine, which waits a frame before using its
// name. In that frame the item is deleted, so both the closure and the name must be kept alive by
// something other than the cell.
TEST_F(Box, CloseUpRoutinesRunOnTheBox) {
    give({"z_itm_a"});
    std::vector<std::string> heard;
    const std::string prefix = "shown ";  // captured: the maker must outlive the routine
    // A coroutine lambda's captures live in the closure object, and n is a reference. The
    // routine's own frame therefore holds neither prefix nor the text of the name.
    box->onShowCallCoroutine([&heard, prefix](const std::string& n) -> platform::Routine {
        co_await platform::nextFrame();
        heard.push_back(prefix + n);
    });
    w.tap("cell0");
    EXPECT_EQ(box->選択中アイテム名, "z_itm_a");
    w.tap("cell0");
    EXPECT_TRUE(w.rt().routines().anyAliveOwnedBy(box));
    EXPECT_TRUE(heard.empty());
    box->deleteitem("z_itm_a");  // the name the routine was given outlives the item
    // A string this long needs its own allocation, which may reuse memory just freed. A name left
    // dangling would then be likely to read wrong.
    give({"z_itm_long_name_that_takes_the_heap"});
    w.frames(1);
    EXPECT_EQ(heard, Items{"shown z_itm_a"});
}

TEST_F(Box, RefusalsLeaveTheBoxUnchanged) {
    give({"z_itm_a", "z_itm_b"});
    struct Case {
        std::function<void()> act;
        std::string error;
    };
    const std::vector<Case> cases{
        {[&] { box->setitem("z_itm_a", "Images/x"); }, "エラー：同一アイテムがsetitemされました。name=z_itm_a"},
        {[&] { box->deleteitem("z_itm_zz"); }, "エラー：割り当てられてないアイテムを削除しようとしました"},
        {[&] { EXPECT_FALSE(box->is選択中("z_itm_zz")); }, "エラー：割り当てられてないアイテムを削除しようとしました"},
        {[&] { box->setitem("", "Images/x"); }, "エラー：アイテム名か画像パスが空です"},
        {[&] { box->setitem("z_itm_c", ""); }, "エラー：アイテム名か画像パスが空です"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.error);
        // Cleared before each act, so the single line expected below can only come from this case.
        platform::log::clear();
        c.act();
        ASSERT_EQ(platform::log::lines().size(), 1u);
        EXPECT_EQ(platform::log::lines()[0].level, platform::log::Level::error);
        // rfind with position 0 looks only at the start, so this is a prefix test. The logged text
        // may go on after it.
        EXPECT_EQ(platform::log::lines()[0].text.rfind(c.error, 0), 0u);
        EXPECT_EQ(contents(), (Items{"z_itm_b", "z_itm_a"}));
    }
}

TEST_F(Box, AFullBoxRefusesMore) {
    Items all;
    for (int i = 0; i < kCells; ++i) {
        // Inserted at the front to mirror the box, so the list ends up as z_itm_17 down to
        // z_itm_0.
        all.insert(all.begin(), "z_itm_" + std::to_string(i));
        give({all.front()});
    }
    give({"z_itm_extra"});
    EXPECT_TRUE(World::logged("アイテムがいっぱいです"));
    EXPECT_EQ(contents(), all);
}

// A page is six cells. The right arrow depends on items beyond the current page: with seven items
// it shows on page 0, but not on page 1, which covers cells 6 to 11.
TEST_F(Box, ArrowsShowWhereMoreItemsLie) {
    EXPECT_FALSE(arrow("アイテム右ボタン"));
    EXPECT_FALSE(arrow("アイテム左ボタン"));
    for (int i = 0; i < 6; ++i) give({"z_itm_" + std::to_string(i)});
    EXPECT_FALSE(arrow("アイテム右ボタン"));  // six fill page 0 exactly
    give({"z_itm_6"});
    EXPECT_TRUE(arrow("アイテム右ボタン"));

    box->アイテム右スライド();
    EXPECT_EQ(box->アイテムpos, 1);
    EXPECT_FALSE(arrow("アイテム右ボタン"));
    EXPECT_TRUE(arrow("アイテム左ボタン"));
    // Sliding on works although the right arrow is hidden: the page is limited by the number of
    // cells, not by the items held.
    box->アイテム右スライド();
    box->アイテム右スライド();  // page 2 is the last
    EXPECT_EQ(box->アイテムpos, 2);
    // Long enough for the slides to finish. Two pages of 527 from the start at -263 give -263 -
    // 1054 = -1317.
    w.frames(20);
    EXPECT_FLOAT_EQ(w.element("アイテムボックス").rect().anchoredPosition.x, -1317);

    // Taking items out keeps the page: only the way back is offered.
    for (int i = 0; i < 7; ++i) box->deleteitem("z_itm_" + std::to_string(i));
    EXPECT_EQ(box->アイテムpos, 2);
    EXPECT_FALSE(arrow("アイテム右ボタン"));
    EXPECT_TRUE(arrow("アイテム左ボタン"));
    // From page 2 the first two calls reach page 0 and the third has to stay there.
    box->アイテム左スライド();
    box->アイテム左スライド();
    box->アイテム左スライド();
    EXPECT_EQ(box->アイテムpos, 0);
    EXPECT_FALSE(arrow("アイテム左ボタン"));
}

TEST_F(Box, APageSlideTakesTwelveFramesAtAnyFrameRate) {
    for (int rate : {30, 24, 60}) {
        SCOPED_TRACE(rate);
        w.rt().setFrameRate(rate);
        // A reference into the element's rect, so each later read of x sees the current position
        // and the assignment below moves the box.
        auto& x = w.element("アイテムボックス").rect().anchoredPosition.x;
        box->アイテムpos = 0;
        x = box->アイテム初期位置;
        const float from = x;
        // Worked out before the slide is started, because the slide changes アイテムpos. With the page
        // at 0 this is one page width left of the start.
        const float to = box->アイテム初期位置 - box->アイテム6個幅 * (box->アイテムpos + 1);
        box->アイテム右スライド();
        // One position now and eleven from the loop make the twelve steps. seen[k - 1] is
        // therefore the position after step k.
        std::vector<float> seen{x};  // the first step is taken at once
        for (int f = 0; f < 11; ++f) {
            w.frames(1);
            seen.push_back(x);
        }
        for (int k = 1; k <= 12; ++k) EXPECT_NEAR(seen[k - 1], from + (to - from) * k / 12.0f, 1e-3) << "step " << k;
        // Exact equality, unlike the steps above: rounding gathered on the way must not remain in
        // the final position.
        EXPECT_EQ(seen.back(), to);  // exactly there on the twelfth
        w.frames(1);
        EXPECT_EQ(x, to);
        EXPECT_TRUE(w.rt().routines().anyAliveOwnedBy(box)) << "the routine ends a frame after arriving";
        // This last frame also leaves no slide running when the next frame rate begins.
        w.frames(1);
        EXPECT_FALSE(w.rt().routines().anyAliveOwnedBy(box));
    }
}

TEST_F(Box, CellsDescribeThemselves) {
    give({"z_itm_ito"});
    EXPECT_EQ(cell(0).toString(), "[ItemBoxCell: go=cell0 アイテム名=z_itm_ito アイテム画像パス=Images/Stage/92_up/itm_ito 選択状態=False");
}

}  // namespace
