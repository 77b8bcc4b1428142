#pragma once
// select2: the stage-select screen. Five stage buttons; stage 1 is always
// open and each later stage opens once the stage before it is cleared. It
// runs on the stage shell, like a stage, with the item box and the hint
// button put away.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.hpp"
#include "platform/component.hpp"

class gamebase;

class select2 : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;

    struct ステージボタン {
        const char* spot;
        const char* lock;  // null: always open
        const char* flag;  // the clear flag that opens it
        const char* scene;
    };
    static constexpr ステージボタン ボタン[] = {
        {"透明_btn_slct_st_01", nullptr, nullptr, "st11"},
        {"透明_btn_slct_st_02", "btn_slct_st_02_0", "st1_ステジージクリアー", "st12"},
        {"透明_btn_slct_st_03", "btn_slct_st_03_0", "st2_ステジージクリアー", "st13"},
        {"透明_btn_slct_st_04", "btn_slct_st_04_0", "st3_ステジージクリアー", "st17"},
        {"透明_btn_slct_st_05", "btn_slct_st_05_0", "st4_ステジージクリアー", "st18"},
    };

    platform::Ref<gamebase> 基礎;
    std::shared_ptr<std::vector<std::string>> gameview順序s1{std::make_shared<std::vector<std::string>>(
        std::vector<std::string>{"bg_select_1"})};

    void setup();
    void 画面描画();
    // The handler of every stage button.
    void onTapステージ(SceneObject& me, const std::string& scene);

protected:
    void awake() override;
};
