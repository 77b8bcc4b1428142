#pragma once
// st12: stage 2, a room seen from three walls. A pin, a stick, an oil can
// and tongs; the oiled box gives pliers, the cut wire opens two lockers
// (glue, a beaker); a stick with a pin pops the balloon for a match; the
// match opens the fridge's lower box for cheese, which sends the mouse away;
// at its place the beaker, the ice, the match and the tongs make a hot
// liquid that opens the right-hand device for the door's key.
#include "platform/routine.hpp"
#include "stages/stage_controller.hpp"

class st12 : public StageController {
public:
    st12();

    void onTap透明_z_itm_take(SceneObject& me);
    void onTap透明_z_itm_take_glue(SceneObject& me);
    platform::Routine onTap透明_st2_2_cabinet_1(SceneObject& me);
    platform::Routine onTap透明_st2_2_box_1(SceneObject& me);
    platform::Routine onTap透明_st2_3_wire_1(SceneObject& me);
    platform::Routine onTap透明_st2_3_locker_2(SceneObject& me);
    platform::Routine onTap透明_st2_3_locker_3(SceneObject& me);
    platform::Routine onTap透明_st2_2_bln_1(SceneObject& me);
    platform::Routine onTap透明_st2_3_fridge_l_z(SceneObject& me);
    platform::Routine onTap透明_st2_1_l_z_1(SceneObject& me);
    platform::Routine onTap透明_st2_1_plate_1(SceneObject& me);
    platform::Routine onTap透明_st2_1_l_z_2(SceneObject& me);
    platform::Routine onTap透明_st2_1_l_z_3(SceneObject& me);
    platform::Routine onTap透明_st2_1_l_z_4(SceneObject& me);
    platform::Routine onTap透明_st2_1_l_z_5(SceneObject& me);
    platform::Routine onTap透明_st2_1_tt_1(SceneObject& me);
    platform::Routine onTap透明_st2_2_keyhole(SceneObject& me);

    // A locker once the wire is cut: its key, spot, door (in the close-up and on the wall)
    // and the spot of what lies in it.
    struct Locker {
        const char* key;
        const char* spot;
        const char* door;
        const char* doorOnWall;
        const char* inside;
    };

    // Something set down at the mouse's place: the item, its key, its spot,
    // its pictures there (close-up, place, wall) and the spot that takes over.
    struct Placing {
        const char* item;
        const char* key;
        const char* spot;
        const char* inCloseUp;
        const char* atPlace;
        const char* onWall;
        const char* next;
        bool milestone;
    };

private:
    // The combinations of the item shown at `spot`, tried in the table's order.
    void combineAtSpot(SceneObject& me, const std::string& spot);
    platform::Routine open(Locker locker);
    platform::Routine place(Placing placing);
};
