#pragma once
// st11: stage 1, two rooms and a door that a button device on a table
// opens. Empty balloon, string, water at the tap, the scale twice for
// cheese and a ruler, a flat red balloon from the top cabinet blown up at
// the gas, a yellow balloon from the mouse for the cheese; both balloons on
// the string and tied to the device, and the door stays open.
#include "platform/routine.hpp"
#include "stages/stage_controller.hpp"

class st11 : public StageController {
public:
    st11();

    platform::Routine onTap透明_s1_1_cabinet_t(SceneObject& me);
    platform::Routine onTap透明_st1_1_gas_z(SceneObject& me);
    platform::Routine onTap透明_s1_1_tap_1(SceneObject& me);
    platform::Routine onTap透明_st1_2_scale_1(SceneObject& me);
    platform::Routine onTap透明_st1_2_scale_2(SceneObject& me);
    platform::Routine onTap透明_st1_1_nezu(SceneObject& me);
    platform::Routine onTap透明_st1_1_button(SceneObject& me);
    platform::Routine onTap透明_st1_1_button_b(SceneObject& me);
    platform::Routine onTap透明_st1_1_button_2(SceneObject& me);
    platform::Routine onTap透明_st1_1_button_2b(SceneObject& me);

    // The device's lever frames and its pair of spots (press, tie) for a
    // number of balloons tied.
    struct Device {
        const char* frame1;
        const char* frame2;
        const char* frame3;
        const char* press;
        const char* tie;
    };

    // A weighing: its spot and key, the pan and dial pictures, the
    // cupboard's door and inside, what lies in it and the spot to take it,
    // the scale spot that answers again (or none), and the same cupboard
    // in room 2's view: open, its shelf, what lies on it.
    struct Weighing {
        const char* spot;
        const char* key;
        const char* pan;
        const char* dial;
        const char* doorLeaf;
        const char* inside;
        const char* shelf;
        const char* thing;
        const char* thingSpot;
        const char* again;
        const char* roomOpen;
        const char* roomShelf;
        const char* roomThing;
    };

private:
    platform::Routine weigh(Weighing w);
    platform::Routine press(Device d);
    platform::Routine raiseAndLower(Device d);
    platform::Routine doorOpensAndShuts(Device d);
};
