#include "engine/item_box.hpp"

#include <algorithm>
#include <memory>

#include "engine/item_box_cell.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv::ui {
namespace {
constexpr const char* notAssigned = "エラー：割り当てられてないアイテムを削除しようとしました";
}

ItemBox* ItemBox::Find(std::string_view objname) {
    platform::Element* e = platform::Runtime::current().scenes().find(objname);
    return e ? e->get<ItemBox>() : nullptr;
}

void ItemBox::awake() {
    boxCells.clear();
    for (auto& child : element().children())
        if (auto* c = child->get<ItemBoxCell>()) boxCells.emplace_back(c);
}

void ItemBox::dropGoneCells() {
    std::erase_if(boxCells, [](auto& c) { return !c; });
    std::erase_if(割当表, [](auto& entry) { return !entry.second; });
}

void ItemBox::setitem(const std::string& itemname, const std::string& imgpath) {
    dropGoneCells();
    if (boxCells.empty()) {
        platform::log::error("アイテムボックスにセルがありません");
        return;
    }
    // A cell ignores an empty name or path; taking it in would leave the
    // table naming an empty cell.
    if (itemname.empty() || imgpath.empty()) {
        platform::log::error("エラー：アイテム名か画像パスが空です。name=" + itemname + " imgpath=" + imgpath);
        return;
    }
    if (!cell(boxCells.size() - 1)->empty()) {
        platform::log::error("アイテムがいっぱいです");
        return;
    }
    if (std::any_of(boxCells.begin(), boxCells.end(), [&](auto& c) { return c->アイテム名 == itemname; })) {
        platform::log::error("エラー：同一アイテムがsetitemされました。name=" + itemname);
        return;
    }
    // Shift every item one cell back, selection included.
    for (std::size_t i = boxCells.size() - 1; i-- > 0;) {
        ItemBoxCell& from = *cell(i);
        if (from.empty()) continue;
        ItemBoxCell& to = *cell(i + 1);
        to.アイテム削除();
        to.アイテムセット(from.アイテム名, from.アイテム画像パス);
        to.set選択状態(from._選択状態);
        割当表[to.アイテム名] = &to;
    }
    ItemBoxCell& front = *cell(0);
    front.アイテム削除();
    front.アイテムセット(itemname, imgpath);
    front.set選択状態(false);
    割当表[itemname] = &front;
}

void ItemBox::deleteitem(const std::string& itemname) {
    dropGoneCells();
    auto it = 割当表.find(itemname);
    if (it == 割当表.end()) {
        platform::log::error(notAssigned);
        return;
    }
    ItemBoxCell& held = *it->second;
    if (itemname == get選択中()) {
        held.set選択状態(false);
        選択中アイテム名.clear();
    }
    held.アイテム削除();
    割当表.erase(it);
    // Close the gap: the items stay packed from the front in their order.
    for (std::size_t i = 0; i + 1 < boxCells.size(); ++i) {
        ItemBoxCell& here = *cell(i);
        if (!here.empty()) continue;
        ItemBoxCell& next = *cell(i + 1);
        if (next.empty()) break;
        here.アイテムセット(next.アイテム名, next.アイテム画像パス);
        here.set選択状態(next._選択状態);
        割当表[here.アイテム名] = &here;
        next.アイテム削除();
    }
}

void ItemBox::onClick(ItemBoxCell& c) {
    if (c.empty()) return;
    const std::string name = c.アイテム名;
    if (c.get選択状態()) {
        if (Kicker k = onShowCallKicker) k(name);  // a copy: the kicker may replace itself
        return;
    }
    全選択解除();
    選択中アイテム名 = name;
    c.set選択状態(true);
    if (Kicker k = onSelectKicker) k(name);
}

bool ItemBox::is選択中(const std::string& itemname) const {
    auto it = 割当表.find(itemname);
    if (it == 割当表.end() || !it->second) {
        platform::log::error(notAssigned);
        return false;
    }
    return it->second->get選択状態();
}

void ItemBox::全選択解除() {
    選択中アイテム名.clear();
    for (auto& c : boxCells)
        if (c) c->set選択状態(false);
}

namespace {

// Owns what the routine is made from for as long as it runs: the maker (a
// coroutine lambda's captures live in the lambda) and the item's name (a
// routine that takes it by reference reads it on later frames).
platform::Routine runOwning(std::shared_ptr<ItemBox::RoutineMaker> maker, std::string name) { co_await (*maker)(name); }

}  // namespace

ItemBox::Kicker ItemBox::startingOnBox(RoutineMaker routine) {
    auto maker = std::make_shared<RoutineMaker>(std::move(routine));
    return [this, maker](const std::string& name) { startRoutine(runOwning(maker, name)); };
}

}  // namespace com::velkor::adv::ui
