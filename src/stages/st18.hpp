#pragma once
// st18: stage 5, the last stage. Four walls in a ring. Two magnets from the
// whiteboard open the lower cabinet's lock (positions 1 and 3) for a finger
// piece; cheese from a file buys a seal from the mouse; the seal on the kite,
// flown by the fan facing right, opens the monitor and its remote. The toy
// train goes on the windmill with the finger on it; standing in the
// elevator, the remote runs the fan facing left: the windmill sends the
// train, its finger presses the elevator button and the elevator goes down
// to the exit. The fan's direction (st8_12_fan_r shown) and whether the
// player is in the elevator (the marker 透明_st8_4_ev_1 shown) live only in
// the pictures.
#include "platform/routine.hpp"
#include "stages/stage_controller.hpp"

class st18 : public StageController {
public:
    st18();

    // room 1: the elevator button, the windmill and the train
    platform::Routine onTap透明_st8_1_button_train_00(SceneObject& me);
    platform::Routine onTap透明_st8_1_button_train_01(SceneObject& me);
    void onTap透明_st8_1_r_1(SceneObject& me);
    void onTap透明_st8_1_train(SceneObject& me);
    // the fan between rooms 1 and 2
    void onTap透明_bg_st08_2_3(SceneObject& me);
    platform::Routine onTap透明_st8_12_fan_1(SceneObject& me);
    platform::Routine onTap透明_st8_12_fan_2(SceneObject& me);
    platform::Routine onTap透明_st8_12_fan_push_1(SceneObject& me);
    platform::Routine onTap透明_st8_12_fan_push_2(SceneObject& me);
    // room 2: the kite
    void onTap透明_st8_2_kite_z(SceneObject& me);
    // room 3: whiteboard, mouse, cabinet and its magnet lock
    platform::Routine onTap透明_st8_3_wbl_z(SceneObject& me);
    platform::Routine onTap透明_st8_3_nezu_2(SceneObject& me);
    platform::Routine onTap透明_st8_3_cabinet_t(SceneObject& me);
    void onTap透明_lock_st8_0(SceneObject& me);
    platform::Routine placeFirstMagnet(int position);
    platform::Routine placeSecondMagnet(int position);
    // room 4: the elevator, and the remote's button
    void onTap透明_st8_4_ev_out(SceneObject& me);
    platform::Routine onTap透明_z_itm_remo(SceneObject& me);

    // An item stuck on at a spot (the finger on the train, the seal on the
    // kite): the spot, and the pictures of the item wherever that place is drawn.
    struct Sticking {
        const char* item;
        const char* key;
        const char* spot;
        const std::vector<const char*>& pictures;
    };

private:
    platform::Routine lock_st8();
    void stickOn(const Sticking& s);

    // A run's frame, and over it its version with the finger on the train
    // (the seal on the kite) once that is so; hiding a frame hides both.
    void showFrame(const char* frame);
    void hideFrame(const char* frame);
    void hideKiteFrames();

    // The machinery's building blocks, each a run of close-ups and frames.
    void openDuringRun(const std::string& closeUp);
    enum class Facing { left, right };
    // Turns the fan to face that way.
    platform::Routine turnFan(Facing to);
    // Switches the fan's turn and push spots for one way it faces on or off.
    void fanControls(Facing facing, bool on);
    platform::Routine blowLeft();
    platform::Routine blowRight();
    platform::Routine remoteStartsFanLeft();
    platform::Routine windmillAlone();
    platform::Routine windmillWithTrain();
    platform::Routine trainWithoutFinger();
    platform::Routine trainWithFinger();
    platform::Routine emptyElevator(double after);
    platform::Routine kiteAndCamera();
    platform::Routine monitorShowsKite();
    platform::Routine monitorReadsSeal();
    void trainBackOnWindmill();
    void fingerTrainBackOnWindmill();
};
