#pragma once
// gamefront: the overlay screens over a stage, all views of the one view
// set "UIViews" (showing one hides the others): the in-stage menu, the
// hint screen's frame, the screens between stages, the all-clear screen
// and a how-to screen; with the review, bug-report, home and stage-select
// buttons, and the rectangle advert of some of these screens.
#include <functional>
#include <string>

#include "engine/game_views.hpp"
#include "engine/scene_object.hpp"
#include "platform/component.hpp"
#include "platform/routine.hpp"

class gamefront_hint;

class gamefront : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;

    platform::Ref<com::velkor::adv::GameViews> UIViews;
    platform::Ref<gamefront_hint> ヒント画面;
    // Run when the menu or the hint screen is closed; the stage shell sets it.
    std::function<void()> onゲーム画面復帰;
    // The joint tap was taken (once per stage scene).
    bool 押した{false};

    void setup();

    void メニュー画面表示();
    platform::Routine playメニュー画面表示();
    void ジョイント待ち画面表示();
    void ジョイント待ち画面表示_2();
    void ジョイント画面表示();
    void オールクリア画面表示();
    platform::Routine playオールクリア画面表示();
    void howto表示();
    void レクタングル表示();
    void レクタングル非表示();

    platform::Routine onTapジョイント表示(SceneObject& me);
    void onTapホームボタン(SceneObject& me);
    void onTapバグ報告(SceneObject& me);
    void onTapレビューボタン(SceneObject& me);
    void onTap閉じるボタンinメニュー(SceneObject& me);
    void onTapSelectボタン(SceneObject& me);
    void onTapNext(SceneObject& me);
    void onTapリトライ(SceneObject& me);
    void onTapリトライ_2(SceneObject& me);
    void onTaphowto閉じるボタン(SceneObject& me);

protected:
    void awake() override { setup(); }

private:
    void show(const std::string& view);
    platform::Routine playhowto表示();
};
