/*
 * Switches between registered views by keeping two names, the current and the previous one. step
 * and both show overloads check that the target is registered before they change anything, so a
 * refused call leaves names and index as they were. They then move the current name to the
 * previous one, store the new name and call _show, which hides by the one and shows by the other.
 */
#include "engine/game_views.hpp"

#include <algorithm>

#include "engine/game_view.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv {

GameViews* GameViews::Find(std::string_view objname) {
    platform::Element* e = platform::Runtime::current().scenes().find(objname);
    return e ? e->get<GameViews>() : nullptr;
}

void GameViews::regist(const std::string& name, GameView& g) {
    if (holds(name)) {
        platform::log::error("同一名のGameViewを登録しようとしました。name=" + name);
        return;
    }
    views.emplace(name, &g);
}

void GameViews::showNext() { step(true); }
void GameViews::showBefore() { step(false); }

void GameViews::step(bool forward) {
    const auto& order = *順番;
    if (order.empty()) {
        platform::log::info("順序が指定されていません");
        return;
    }
    const int last = static_cast<int>(order.size()) - 1;
    // With three names, going forward from 2 wraps to 0 and going back from 0 wraps to 2.
    int index = forward ? (現在の順番 + 1 == static_cast<int>(order.size()) ? 0 : 現在の順番 + 1)
                        : (現在の順番 == 0 ? last : 現在の順番 - 1);
    // A stale index (the order was replaced by a shorter one) starts the ring again.
    if (index < 0 || index > last) index = 0;
    const std::string name = order[index];
    if (!holds(name)) {
        platform::log::info("存在しないGameViewを呼びました name=" + name);
        return;
    }
    現在の順番 = index;
    前回のview名 = 現在のview名;
    現在のview名 = name;
    _show();
}

void GameViews::show(const std::string& name, bool force) {
    if (name == 現在のview名) return;
    if (!holds(name)) {
        platform::log::info("存在しないGameViewを呼びました name=" + name);
        return;
    }
    const auto& order = *順番;
    if (!order.empty()) {
        auto it = std::find(order.begin(), order.end(), name);
        // Without force, a name outside the order is still shown but the index stays, so showNext
        // goes on from the old place.
        if (it != order.end()) 現在の順番 = static_cast<int>(it - order.begin());
        else if (force) 現在の順番 = 0;
        else platform::log::info("順番中に存在しないViewを呼びましていますよ？ name=" + name);
    }
    前回のview名 = 現在のview名;
    現在のview名 = name;
    _show();
}

void GameViews::show(int num) {
    if (num == 現在の順番) return;
    const auto& order = *順番;
    if (num < 0 || num >= static_cast<int>(order.size())) {
        platform::log::info("指定した番号が不正です num=" + std::to_string(num));
        return;
    }
    const std::string name = order[num];
    if (!holds(name)) {
        platform::log::info("存在しないGameViewを呼びました name=" + name);
        return;
    }
    現在の順番 = num;
    前回のview名 = 現在のview名;
    現在のview名 = name;
    _show();
}

void GameViews::hide() {
    前回のview名 = 現在のview名;
    // Emptying the current name lets show open the same view again, past its early return. The
    // index is kept.
    現在のview名 = "";
    _hide();
}

void GameViews::_show() {
    // Hiding must come first: in a ring of one name, previous and current are the same view, and
    // the reverse order would leave it hidden.
    _hide();
    if (auto it = views.find(現在のview名); it != views.end() && it->second) it->second->show();
    if (onShow) onShow(現在のview名);
}

void GameViews::_hide() {
    if (auto it = views.find(前回のview名); it != views.end() && it->second) it->second->hide();
    if (onHide) onHide(前回のview名);
}

// Changes the names only: no view moves, no callback runs and the index stays.
void GameViews::set表示中のView名(const std::string& s) {
    前回のview名 = 現在のview名;
    現在のview名 = s;
}

}  // namespace com::velkor::adv
