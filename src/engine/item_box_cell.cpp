/*
 * Ties a cell's stored item to what is drawn, and passes taps on to the box. awake looks up the
 * parent box, the button and the three images; after that the box fills, clears and selects the
 * cell through its methods. Missing images are tolerated, so the item's name and the selection
 * flag stay right even when nothing can be drawn.
 */
#include "engine/item_box_cell.hpp"

#include "engine/item_box.hpp"
#include "engine/pictures.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::adv::ui {
namespace {

// The image of the first element of that name under the cell.
platform::Image* imageNamed(platform::Element& cell, std::string_view name) {
    platform::Image* found = nullptr;
    cell.visit([&](platform::Element& e) {
        // A matching element without an image leaves found null, so the search goes on to the next
        // one of that name.
        if (!found && &e != &cell && e.name() == name) found = e.get<platform::Image>();
    });
    if (!found) platform::log::error("ItemBoxCell " + cell.name() + " has no image \"" + std::string(name) + "\"");
    return found;
}

}  // namespace

void ItemBoxCell::awake() {
    platform::Element* parent = element().parent();
    アイテムボックス全体 = parent ? parent->get<ItemBox>() : nullptr;
    if (!アイテムボックス全体) platform::log::error("ItemBoxCell " + element().name() + " is not inside an ItemBox");
    アイテムボタン = element().get<platform::Button>();
    // Adding a button when there is none lets the listener below be attached without a null test.
    if (!アイテムボタン) アイテムボタン = &element().add<platform::Button>();
    枠選択状態 = imageNamed(element(), "枠選択状態");
    枠通常 = imageNamed(element(), "枠通常");
    アイテム画像 = imageNamed(element(), "アイテム画像");
    // This has to follow the image lookups, or the frames would not be set to match the flag.
    set選択状態(false);
    アイテムボタン->onClick.addListener([this] { onClickアイテムボタン(); });
}

void ItemBoxCell::onClickアイテムボタン() {
    if (ItemBox* box = アイテムボックス全体.get()) box->onClick(*this);
}

void ItemBoxCell::set選択状態(bool v) {
    if (枠選択状態) 枠選択状態->setEnabled(v);
    if (枠通常) 枠通常->setEnabled(!v);
    _選択状態 = v;
}

void ItemBoxCell::アイテムセット(const std::string& name, const std::string& imgpath) {
    if (name.empty() || imgpath.empty()) return;
    アイテム名 = name;
    アイテム画像パス = imgpath;
    if (!アイテム画像) return;
    アイテム画像->setEnabled(true);
    アイテム画像->sprite = wholePicture(imgpath);
}

void ItemBoxCell::アイテム削除() {
    アイテム名.clear();
    アイテム画像パス.clear();
    if (アイテム画像) {
        アイテム画像->setEnabled(false);
        アイテム画像->sprite = {};
    }
    // Clearing also deselects, so a box moving an item into a cleared cell sets the selection
    // after this call.
    set選択状態(false);
}

std::string ItemBoxCell::toString() const {
    return "[ItemBoxCell: go=" + element().name() + " アイテム名=" + アイテム名 + " アイテム画像パス=" + アイテム画像パス +
           " 選択状態=" + (_選択状態 ? "True" : "False");
}

}  // namespace com::velkor::adv::ui
