#pragma once
// GameView: one full-screen view. It sits at its authored position outside
// the visible area; showing it moves it to the centre of its container.
#include <string>

#include "platform/component.hpp"
#include "platform/geometry.hpp"
#include "platform/rect_transform.hpp"

namespace com::velkor::adv {

enum class 画面向き { 縦 = 0, 横 = 1 };

class GameView : public platform::Behaviour {
public:
    platform::Vec3 firstpos;
    platform::RectTransform* myRectTransform{nullptr};
    bool 動的な画面サイズ{false};
    std::string 管理Views名;
    画面向き 縦横{画面向き::縦};

    void show();
    void hide();

    void describe(platform::Fields& f) override;

protected:
    void awake() override;
};

}  // namespace com::velkor::adv
