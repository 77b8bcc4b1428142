// The driver's commands on the item box "アイテムボックス": selecting an item
// and opening its close-up with real taps on the page arrows and the
// cells, and expecting what the box holds and which item is selected.
#include "driver/shell_commands.hpp"

#include <cmath>

#include "engine/item_box.hpp"
#include "engine/many_item_box.hpp"
#include "platform/element.hpp"
#include "platform/text_util.hpp"

namespace driver {
namespace {

using Args = std::vector<std::string>;
using com::velkor::adv::ui::ItemBox;
using com::velkor::adv::ui::ItemBoxCell;
using com::velkor::adv::ui::manyItemBox;

constexpr const char* kBox = "アイテムボックス";
// "-" stands for none: an empty box, no item selected.
constexpr std::string_view none = "-";
// A page slide takes 12 frames and one more; anything far beyond is stuck.
constexpr int kSlideFrameLimit = 120;

ItemBox* itemBox(Driver& d) {
    platform::Element* e = d.element(kBox);
    return e ? e->get<ItemBox>() : nullptr;
}

std::string noBox() { return std::string("no item box \"") + kBox + "\""; }

// The items from the front of the box, as "A,B" ("-" for none).
std::string contents(const ItemBox& box) {
    std::string out;
    for (const auto& cell : box.boxCells)
        if (cell && !cell->empty()) out += (out.empty() ? "" : ",") + cell->アイテム名;
    return out.empty() ? std::string(none) : out;
}

ItemBoxCell* cellOf(const ItemBox& box, const std::string& item, int& index) {
    for (std::size_t i = 0; i < box.boxCells.size(); ++i)
        if (ItemBoxCell* c = box.boxCells[i].get(); c && c->アイテム名 == item) {
            index = static_cast<int>(i);
            return c;
        }
    return nullptr;
}

// Runs frames until the strip stands at the page it slides to.
std::string waitForSlide(Driver& d, const manyItemBox& box) {
    const float target = static_cast<float>(box.アイテム初期位置 - box.アイテム6個幅 * box.アイテムpos);
    for (int i = 0; i < kSlideFrameLimit; ++i) {
        platform::Element* strip = d.element(kBox);
        if (!strip) return noBox();
        if (std::abs(strip->rect().anchoredPosition.x - target) < 0.01f) return {};
        d.frame();
    }
    return "the item box did not reach page " + std::to_string(box.アイテムpos + 1) + " in " +
           std::to_string(kSlideFrameLimit) + " frames";
}

// Pages the box with its arrows to the page holding the cell.
std::string pageTo(Driver& d, manyItemBox& box, int index) {
    const int page = index / manyItemBox::cellsPerPage;
    while (box.アイテムpos != page) {
        const char* arrow = box.アイテムpos < page ? "アイテム右ボタン" : "アイテム左ボタン";
        platform::Element* e = d.element(arrow);
        if (!e) return std::string("\"") + arrow + "\" not found";
        const int before = box.アイテムpos;
        if (std::string error = tapElement(d, *e); !error.empty()) return error;
        if (box.アイテムpos == before) return std::string("tapping ") + arrow + " did not page the item box";
        if (std::string error = waitForSlide(d, box); !error.empty()) return error;
    }
    return {};
}

// Makes the item the selected one; answers its cell through `cell`.
std::string selectItem(Driver& d, const std::string& item, ItemBoxCell*& cell) {
    ItemBox* box = itemBox(d);
    if (!box) return noBox();
    int index = 0;
    cell = cellOf(*box, item, index);
    if (!cell) return "\"" + item + "\" is not in the item box (it holds " + contents(*box) + ")";
    if (auto* paged = dynamic_cast<manyItemBox*>(box))
        if (std::string error = pageTo(d, *paged, index); !error.empty()) return error;
    if (cell->get選択状態()) return {};
    if (std::string error = tapElement(d, cell->element()); !error.empty()) return error;
    if (box->選択中アイテム名 != item) return "tapping the cell of \"" + item + "\" did not select it";
    return {};
}

std::string select(Driver& d, const Args& a) {
    ItemBoxCell* cell = nullptr;
    return selectItem(d, a[0], cell);
}

// A tap on the selected item asks the game for its close-up.
std::string inspect(Driver& d, const Args& a) {
    ItemBoxCell* cell = nullptr;
    if (std::string error = selectItem(d, a[0], cell); !error.empty()) return error;
    return tapElement(d, cell->element());
}

std::string expectItems(Driver& d, const Args& a) {
    ItemBox* box = itemBox(d);
    if (!box) return noBox();
    std::string want;
    if (a[0] != none)
        for (const std::string& item : platform::splitList(a[0])) want += (want.empty() ? "" : ",") + item;
    if (want.empty()) want = none;
    const std::string got = contents(*box);
    if (got != want) return "the item box holds " + got + ", not " + want;
    return {};
}

std::string expectSelected(Driver& d, const Args& a) {
    ItemBox* box = itemBox(d);
    if (!box) return noBox();
    const std::string got = box->選択中アイテム名.empty() ? std::string(none) : box->選択中アイテム名;
    if (got != a[0]) return "the selected item is " + got + ", not " + a[0];
    return {};
}

}  // namespace

void addShellCommands(Driver& d) {
    d.add({"select", "select ITEM", 1, 1, select});
    d.add({"inspect", "inspect ITEM", 1, 1, inspect});
    d.add({"expect items", "expect items A,B,…", 1, 1, expectItems});
    d.add({"expect selected", "expect selected ITEM", 1, 1, expectSelected});
    addDialogueCommands(d);
}

}  // namespace driver
