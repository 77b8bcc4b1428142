/*
 * Remembers where a view was laid out, registers it with a GameViews container under its element's
 * name, and moves it between that place and the anchored origin. Only the position changes: hiding
 * does not disable the element. awake must run before show or hide, since both use the transform
 * it stores.
 */
#include "engine/game_view.hpp"

#include "engine/game_views.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"

namespace com::velkor::adv {

void GameView::describe(platform::Fields& f) {
    f.field("管理Views名", 管理Views名);
    f.field("動的な画面サイズ", 動的な画面サイズ);
    f.add("縦横", [this](std::string_view v) -> std::string {
        if (v == "0" || v == "縦") return 縦横 = 画面向き::縦, "";
        if (v == "1" || v == "横") return 縦横 = 画面向き::横, "";
        return "expected 0 (縦) or 1 (横)";
    });
}

void GameView::awake() {
    myRectTransform = &element().rect();
    firstpos = {myRectTransform->anchoredPosition.x, myRectTransform->anchoredPosition.y, 0};
    // A given name decides alone: when it leads to no container, the parent is not tried and the
    // view stays unregistered.
    if (!管理Views名.empty()) {
        GameViews* views = GameViews::Find(管理Views名);
        if (!views) {
            platform::log::error("GameViewの登録中にエラー。GameViewsの名前が不正です");
            return;
        }
        views->regist(element().name(), *this);
        return;
    }
    platform::Element* parent = element().parent();
    GameViews* views = parent ? parent->get<GameViews>() : nullptr;
    if (!views) {
        platform::log::error("管理Views名が未指定のGameViewのParentにGameViewsが存在しません。name=" + element().name());
        return;
    }
    views->regist(element().name(), *this);
}

void GameView::show() { myRectTransform->anchoredPosition = {0, 0}; }
void GameView::hide() { myRectTransform->anchoredPosition = {firstpos.x, firstpos.y}; }

}  // namespace com::velkor::adv
