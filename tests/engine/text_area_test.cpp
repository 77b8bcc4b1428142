// TextArea: the handle on a text holder.
#include <gtest/gtest.h>

#include "engine/text_area.hpp"
#include "platform/element.hpp"
#include "support/world.hpp"

using com::velkor::adv::TextArea;
using testing_support::World;

TEST(TextAreas, WriteIntoTheirFirstTextAndComplainWhenTheyHaveNone) {
    World w;
    w.load(R"(
element Canvas
  canvas
  element one
    TextArea
    element label
      text "old"
    element second
      text "other"
  element none
    TextArea
)");
    // The load alone logs both complaints, before settext is called: "one" has two children with a
    // Text, "none" has no child at all.
    EXPECT_TRUE(World::logged("エラー：テキストエリアの子に複数のTextがあります"));
    EXPECT_TRUE(World::logged("エラー：テキストエリアの子にTextがありません"));
    TextArea::Find("one")->settext("新しい\n行");
    EXPECT_EQ(w.element("label").get<platform::Text>()->text, "新しい\n行");
    EXPECT_EQ(w.element("second").get<platform::Text>()->text, "other");

    // Emptied so that the next match can come only from settext, not from the load's message about
    // the same holder.
    platform::log::clear();
    TextArea::Find("none")->settext("lost");
    EXPECT_TRUE(World::logged("テキストエリアの子にTextがありません"));
    EXPECT_EQ(TextArea::Find("label"), nullptr);
}
