#pragma once
// st13: stage 3, two room views and a door opened by two colour devices.
// In room 2 the colour-button box, once it has its battery, opens the right
// cabinet at code 110 (cheese); the battery comes back out for the right
// lamp. In room 1 the mouse trades the cheese for the lever's switch, and
// the colour-lamp device opens the drawer (screwdriver) at display 2100 and
// the door at 1230, the latter with a flask of water on its stand. The
// screwdriver frees the right tap's cap (the bear's missing eye, which opens
// the lower cabinet with the flask) and its handle (the left tap's, where the
// flask is filled).
#include "platform/routine.hpp"
#include "stages/stage_controller.hpp"

class st13 : public StageController {
public:
    st13();

    // ---- room 2: the colour-button box ----
    platform::Routine onTap透明_st3_2_pro_z_1(SceneObject& me);
    platform::Routine onTap透明_st3_2_pro_z_2(SceneObject& me);
    platform::Routine onTap透明_st3_2_pro_r(SceneObject& me);
    platform::Routine onTap透明_st3_2_pro_g(SceneObject& me);
    platform::Routine onTap透明_st3_2_pro_b(SceneObject& me);
    platform::Routine onTap透明_st3_2_pro_z_3(SceneObject& me);
    void onTap透明_st3_2_pro_z_4(SceneObject& me);
    // ---- room 2: taps, sink and bear ----
    platform::Routine onTap透明_st3_2_tap_r_1(SceneObject& me);
    platform::Routine onTap透明_st3_2_tap_r_2(SceneObject& me);
    platform::Routine onTap透明_st3_2_tap_l_1(SceneObject& me);
    platform::Routine onTap透明_st3_2_sink_l_2(SceneObject& me);
    platform::Routine onTap透明_st3_2_bear_1(SceneObject& me);
    // ---- room 1: the mouse ----
    platform::Routine onTap透明_st3_1_nezu_1(SceneObject& me);
    // ---- room 1: the colour-lamp device ----
    platform::Routine onTap透明_st3_1_pro_l_z_1(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_4(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_5(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_6(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_l_z_2(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_l_z_3(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_r_z_1(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_r_z_2(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_l_z_2a(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_l_z_3a(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_4a(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_5a(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_6a(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_7a(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_8a(SceneObject& me);
    platform::Routine onTap透明_st3_1_pro_9a(SceneObject& me);
    platform::Routine onTap透明_st3_1_stand_1(SceneObject& me);

    // A lamp of the device: its pictures and its phase-2 spots, red, green,
    // blue, and its pictures as the desk and the room show it, lit with it.
    struct Lamp {
        const char* lit[3];
        const char* spot[3];
        const char* seen[3][2];
    };

private:
    // The box: its lamp code follows its buttons; 110 opens the right cabinet.
    platform::Routine pressBoxButton(const char* button);
    platform::Routine chk_color();
    void showCode(int code);

    // The lamp device. Its whole state is which of its pictures are shown.
    void 初期化();
    int litColour(const Lamp& lamp);
    void light(const Lamp& lamp, int colour);
    void showDisplay();
    void openDoorIfAnswered();
    platform::Routine lightLeftPhase1(int colour);
    platform::Routine lightPhase2(const Lamp& lamp, int colour);
    platform::Routine moveLever(bool toPosition2, const char* spot, const char* next, bool phase2);
    platform::Routine lock_st3_2100();
    platform::Routine lock_st3_1230();
};
