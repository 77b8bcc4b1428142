/*
 * Lists the moves that can be tried from the world's present state, each as script lines: spot
 * taps, item selections and close-ups, reading the dialogue, and leaving to continue. Spots,
 * cells, arrows and the menu button are judged by a hit test at their centre, so whatever covers
 * them takes their move away. boxChoiceIn sums up the item box, and movesIn uses that summary to
 * offer as few item moves as the state allows. midSequenceMovesIn takes no summary and offers
 * every reachable item.
 */
#include "explore/moves.hpp"

#include <algorithm>
#include <set>
#include <string_view>

#include "driver/driver.hpp"
#include "engine/item_box.hpp"
#include "engine/item_box_cell.hpp"
#include "engine/many_item_box.hpp"
#include "engine/scene_object.hpp"
#include "explore/world.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/input.hpp"
#include "shell/gamebase.hpp"
#include "stages/stage_controller.hpp"

namespace explore {
namespace {

using com::velkor::adv::SceneObject;
using com::velkor::adv::ui::ItemBox;

// Buttons of the shell that are not moves of the puzzle (or are made by a
// move of their own: the menu leads to the continue, the dialogue buttons
// to reading it through, the item cells and arrows to selecting).
const std::set<std::string, std::less<>> kNotMoves = {
    "HELPボタン",   "HELPTESTボタン", "ECボタン",       "DEBUGボタン",    "DEBUGスクロール", "クリアボタン",
    "セリフ送りボタン", "セリフ閉じるボタン", "タッチ不可カバー", "アイテム右ボタン", "アイテム左ボタン",
};

// A tap at the element's centre would click it (or a button inside it).
bool takesTap(World& world, platform::Element& e) {
    const auto& rt = world.runtime();
    const platform::Vec2 centre = e.worldRect().center();
    // A centre outside the screen cannot be tapped, even if part of the element is visible.
    if (!rt.screen().containsPixel(rt.screen().toScreen(centre))) return false;
    platform::Element* hit = platform::hitTest(world.runtime().scenes(), centre);
    if (!hit) return false;
    platform::Button* button = platform::clickTarget(*hit);
    // The button that would get the click must lie within this element; a hit on something in
    // front of it leads to another button or none.
    return button && button->element().isInside(e);
}

ItemBox* box(World& world) {
    platform::Element* e = world.shellElement("アイテムボックス");
    return e ? e->get<ItemBox>() : nullptr;
}

// The items a tap selects (after paging the box with its arrows), front first.
std::vector<std::string> reachableItems(World& world) {
    std::vector<std::string> out;
    ItemBox* b = box(world);
    if (!b || !b->element().activeInHierarchy()) return out;
    const auto* paged = dynamic_cast<com::velkor::adv::ui::manyItemBox*>(b);
    for (std::size_t i = 0; i < b->boxCells.size(); ++i) {
        auto* cell = b->boxCells[i].get();
        if (!cell || cell->empty()) continue;
        // Integer division turns the cell's index into its page: the first cellsPerPage cells are
        // page 0, the next ones page 1.
        const int page = static_cast<int>(i) / com::velkor::adv::ui::manyItemBox::cellsPerPage;
        platform::Element* reach = &cell->element();
        // An item on another page is judged by the arrow towards it, not by its own cell. From
        // page 0, an item on page 2 counts when the right arrow takes a tap.
        if (paged && page != paged->アイテムpos)
            reach = world.shellElement(page > paged->アイテムpos ? "アイテム右ボタン" : "アイテム左ボタン");
        if (reach && takesTap(world, *reach)) out.push_back(cell->アイテム名);
    }
    return out;
}

}  // namespace

BoxChoice boxChoiceIn(World& world) {
    BoxChoice choice;
    ItemBox* b = box(world);
    if (!b) return choice;
    choice.items = itemsInBox(world);
    choice.selected = b->選択中アイテム名;
    // Stops here for an empty box, since the smallest name below is dereferenced and needs at
    // least one item.
    if (choice.items.empty()) return choice;
    // The smallest name represents the whole set, so the choice does not depend on the order in
    // the box: for "rope", "key" it is "key", at index 1.
    const auto kept = std::min_element(choice.items.begin(), choice.items.end());
    choice.kept = *kept;
    if (const auto* paged = dynamic_cast<com::velkor::adv::ui::manyItemBox*>(b)) {
        choice.page = paged->アイテムpos;
        choice.keptPage = static_cast<int>(kept - choice.items.begin()) / com::velkor::adv::ui::manyItemBox::cellsPerPage;
    }
    // Both lists run through the cells from front to back and skip empty ones, so they are equal
    // only when no item is out of reach.
    choice.everyItemReachable = reachableItems(world) == choice.items;
    // With a kicker set, selecting may do more than change the selection, so the items cannot
    // stand in for one another.
    choice.selectingIsPure = !b->onSelectKicker;
    return choice;
}

std::vector<std::string> itemsInBox(World& world) {
    std::vector<std::string> out;
    if (ItemBox* b = box(world))
        for (const auto& cell : b->boxCells)
            if (cell && !cell->empty()) out.push_back(cell->アイテム名);
    return out;
}

namespace {

// A tap on every enabled spot whose centre takes it.
void spotTaps(World& world, std::vector<Move>& moves) {
    // The kept list holds candidates only, whether or not they are active or have a tap bound.
    // What can change from move to move is tested in the loop below, on each call.
    const Objects& bound = world.boundObjects.get(world.runtime(), [&] {
        Objects out;
        for (const std::string& name : world.scenes())
            if (platform::Scene* scene = world.runtime().scenes().findLoaded(name))
                for (const auto& root : scene->roots())
                    root->forEach(
                        [&](platform::Element& e) {
                            if (auto* o = e.get<SceneObject>(); o && !kNotMoves.count(e.name())) out.emplace_back(&e, o);
                        },
                        false);
        return out;
    });
    // The object's own flags and binding are tested first, so the hit test runs only for spots
    // that could react.
    for (auto [e, o] : bound)
        if (o->getアクティブ() && o->getOnClick() && e->activeInHierarchy() && takesTap(world, *e))
            moves.push_back({{"tap " + e->name()}, e->name()});
}

// False while there is no controller or no 基礎 yet, so no reading move is offered then.
bool dialogueOpen(World& world) {
    StageController* stage = world.controller();
    return stage && stage->基礎 && stage->基礎->セリフ表示中;
}

}  // namespace

// Leaving goes through the menu button, so a missing, covered or off-screen button rules it out.
bool canLeave(World& world) {
    platform::Element* menu = world.shellElement("HELPボタン");
    return menu && takesTap(world, *menu);
}

// The box summary must describe this same state, as the item moves rest on it. An empty box adds
// no item moves in any branch.
std::vector<Move> movesIn(World& world, const BoxChoice& box) {
    std::vector<Move> moves;
    spotTaps(world, moves);
    if (box.oneClass()) {
        // Selecting is no move within the class; each item's close-up is.
        for (const std::string& item : box.items) moves.push_back({{"inspect " + item}, {}, true});
    } else if (!box.selected.empty() || !box.everyItemReachable || !box.selectingIsPure) {
        // The selected item is offered for its close-up and the others for selecting: with "key"
        // selected and "rope" beside it, this gives "inspect key" and "select rope".
        for (const std::string& item : reachableItems(world))
            moves.push_back({{(item == box.selected ? "inspect " : "select ") + item}, {}, true});
    } else if (!box.items.empty()) {
        // Nothing selected: whichever item is selected, the state is the class's.
        moves.push_back({{"select " + box.kept}, {}, true});
    }
    if (dialogueOpen(world)) moves.push_back({{"read-dialogue"}});
    if (canLeave(world)) moves.push_back({world.leaveAndContinueLines(), {}, true, 0});
    return moves;
}

// Unlike movesIn, this treats no two items as equal: each reachable one gets a close-up, and each
// one not yet selected a selection as well. With "key" selected and "rope" beside it, that makes
// three moves.
std::vector<Move> midSequenceMovesIn(World& world) {
    std::vector<Move> moves;
    spotTaps(world, moves);
    const ItemBox* b = box(world);
    // Without a box the name is empty; the loop below then has no items to compare it with.
    const std::string selected = b ? b->選択中アイテム名 : std::string();
    for (const std::string& item : reachableItems(world)) {
        if (item != selected) moves.push_back({{"select " + item}, {}, true});
        moves.push_back({{"inspect " + item}, {}, true});
    }
    if (dialogueOpen(world)) moves.push_back({{"read-dialogue"}});
    // Leaving here uses its own lines and passes on storedFrom(), where movesIn passes 0.
    if (canLeave(world))
        moves.push_back({world.leaveMidSequenceLines(), {}, true, world.storedFrom()});
    return moves;
}

}  // namespace explore
