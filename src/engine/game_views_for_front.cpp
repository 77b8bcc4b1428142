/*
 * Adds a stack of names to the one-at-a-time container. showTop pushes a name, a plain show
 * empties the stack first, and hide pops the top and shows what lies below. After showTop of A and
 * then B, hide moves B away and brings A back.
 */
#include "engine/game_views_for_front.hpp"

#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv {

GameViewsForFront* GameViewsForFront::Find(std::string_view objname) {
    platform::Element* e = platform::Runtime::current().scenes().find(objname);
    return e ? e->get<GameViewsForFront>() : nullptr;
}

void GameViewsForFront::showTop(const std::string& name) {
    views.push_back(name);
    GameViews::show(name, false);
}

void GameViewsForFront::show(const std::string& name, bool force) {
    views.clear();
    GameViews::show(name, force);
}

void GameViewsForFront::show(int num) {
    views.clear();
    GameViews::show(num);
}

void GameViewsForFront::_show() {
    表示中か = true;
    GameViews::_show();
}

void GameViewsForFront::hide() {
    表示中か = false;
    if (!views.empty()) views.pop_back();
    GameViews::hide();
    // The base show is called because the override would clear the stack. It runs _show, which
    // sets 表示中か to true again.
    if (!views.empty()) GameViews::show(views.back(), false);
}

void GameViewsForFront::hide_force() {
    // With the stack emptied first, hide finds nothing to reopen.
    views.clear();
    hide();
}

std::string GameViewsForFront::toString() const {
    std::string out;
    int i = 0;
    for (auto it = views.rbegin(); it != views.rend(); ++it, ++i) out += "重なったview[" + std::to_string(i) + "]" + *it + "\n";
    return out;
}

void GameViewsForFront::dump() const { platform::log::info(toString()); }

}  // namespace com::velkor::adv
