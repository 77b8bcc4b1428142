#pragma once
// gamefront_hint: the hint screen. Three hint buttons for the hint id the
// stage passes in; each hint is unlocked, in order, by watching an advert
// (a rewarded video, or the incentive web advert), and stays unlocked.
// The advert's callbacks only hand their work to the next frame.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene_object.hpp"
#include "platform/component.hpp"

class gamefront;

enum class ヒント種類 { ヒント1 = 0, ヒント2 = 1, ヒント3 = 2 };

// The kind's name, which makes its storage key: "1001" + "ヒント2".
std::string_view 名前(ヒント種類 kind);

class gamefront_hint : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;

    platform::Ref<gamefront> 親;
    std::string 表示中のヒント名;
    // Work handed over by an advert's callback, run on the next frame.
    std::function<void()> proc;
    bool 広告報酬実行中{false};

    void setup(gamefront& parent);

    // The stored unlock flags: 1 unlocked, 0 (or absent) locked.
    static int ヒント状況取得(const std::string& id, ヒント種類 kind);
    static std::array<int, 3> ヒント状況取得(const std::string& id);
    static std::array<std::string, 3> ヒント内容取得(const std::string& id);
    static void ヒント開放(const std::string& id, ヒント種類 kind);

    void ヒント画面表示(const std::string& id);
    void ヒント画面描画(const std::string& id, ヒント種類 kind);
    void onTapヒントボタン(SceneObject& me, ヒント種類 kind);
    void 動画広告報酬(const std::string& id, ヒント種類 kind);
    void AAA広告報酬(const std::string& id, ヒント種類 kind);
    void onFinishインセンティブ(const std::string& id, ヒント種類 kind);

protected:
    void update() override;

private:
    void 広告報酬(const std::string& id, ヒント種類 kind, bool incentive);
};
