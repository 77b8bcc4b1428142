#pragma once
// st17: stage 4, two rooms and a door held by a six-position dial lock.
// Scissors, a magnet and a blunt pencil; the pencil sharpened opens the
// bottom cabinet and loads the blowgun that pops the balloon; the burst
// balloon's string on the magnet fishes a key out of the gap; the key opens
// the top cabinet's cheese, which the mouse trades for a paper clip; a
// pencil line and the clip switch the dial on, the second pencil turns it.
#include <array>
#include <vector>

#include "platform/routine.hpp"
#include "stages/stage_controller.hpp"

class st17 : public StageController {
public:
    st17();

    // Presses of the dial's first and second button since the lock was
    // last opened; 0 on every scene load, never saved.
    int input_st7_入力テキスト_L = 0;
    int input_st7_入力テキスト_R = 0;
    void ownFields(stages::StateFields& f) override {
        f.field(input_st7_入力テキスト_L);
        f.field(input_st7_入力テキスト_R);
    }

    platform::Routine onTap透明_st7_1_nezu_1(SceneObject& me);
    platform::Routine onTap透明_st7_1_nezu_3(SceneObject& me);
    platform::Routine onTap透明_st7_1_door_2(SceneObject& me);
    platform::Routine onTap透明_st7_1_kairo_pp(SceneObject& me);
    platform::Routine onTap透明_st7_1_kairo_pp_2(SceneObject& me);
    platform::Routine onTap透明_st7_1_dial_1(SceneObject& me);
    void onTap透明_st7_1_dial_2(SceneObject& me);
    platform::Routine onTap透明_lock_st7_1(SceneObject& me);
    platform::Routine onTap透明_lock_st7_2(SceneObject& me);
    platform::Routine onTap透明_st7_1_bln_1(SceneObject& me);
    platform::Routine onTap透明_st7_2_sharpener(SceneObject& me);
    platform::Routine onTap透明_st7_2_cabinet_b_lock(SceneObject& me);
    platform::Routine onTap透明_st7_2_cabinet_t_lock(SceneObject& me);
    platform::Routine onTap透明_st7_2_cabinet_r(SceneObject& me);
    platform::Routine onTap透明_st7_2_suki(SceneObject& me);
    platform::Routine onTap透明_z_itm_fukiya_1(SceneObject& me);

    // One of the two cabinet locks in room 2: the item it needs (and whether
    // the lock keeps it), its key, the spots it puts out of use, its four
    // frames and their waits, the door ajar, the closed door in the
    // cabinet's close-up and in the furniture's close-up and the room view,
    // and the spots the open cabinet offers.
    struct CabinetLock {
        const char* item;
        bool takesItem;
        const char* key;
        std::vector<const char*> disables;
        std::array<const char*, 4> frames;
        std::array<double, 4> waits;
        const char* doorAjar;
        const char* closedDoor;
        std::vector<const char*> closedInRooms;
        std::vector<const char*> enables;
    };

private:
    platform::Routine unlockCabinet(const CabinetLock& lock);
    // Turns the dial one position (+1 forward, -1 back); false when no
    // position picture is shown, so nothing turns.
    bool turnDial(int by);
    // Counts one turn of a dial towards its number.
    static void countTurn(int& count, int code);
    // The dial lock's check, started by each press.
    platform::Routine lock_st7();
};
