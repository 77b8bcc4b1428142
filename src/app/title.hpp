#pragma once
// title: the title screen. A new-game button, two links to the maker's
// pages and the own-apps panel, which may open by itself once a run.
#include <string>

#include "app/webview_with_easy_margin.hpp"
#include "platform/component.hpp"
#include "platform/routine.hpp"

namespace com::velkor::adv {
class GameViews;
class SceneObject;
}  // namespace com::velkor::adv

class title : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;

    static inline thread_local bool 自社広告自動表示済み{false};

    com::velkor::adv::GameViews* Views{nullptr};
    platform::Ref<com::velkor::WebviewWithEasyMargin> 自社広告webview;
    // The element whose rectangle the own-apps page covers.
    std::string webviewのサイズ指定用{"自社広告エリア"};

    void show自社広告表示();
    void onTapnewgame(SceneObject& me);
    void onTapベルコルアプリ(SceneObject& me);
    void onTapベルコルライン(SceneObject& me);
    void onTap自社広告閉じる(SceneObject& me);

    void describe(platform::Fields& f) override { f.field("webviewのサイズ指定用", webviewのサイズ指定用); }

protected:
    void start() override;

private:
    platform::Routine startUp();
    void hideOwnApps();
};
