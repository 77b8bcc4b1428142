#include "stages/st17.hpp"

#include <algorithm>

using stages::on;

namespace {

using enum stages::Op;
using enum stages::Standard;

// The dial lock opens at five turns forward and two back.
namespace lockCode {
constexpr int left = 5;
constexpr int right = 2;
}  // namespace lockCode

// ==== state keys ====================================================================
namespace key {
constexpr const char* scissors = "itm_scissors";
constexpr const char* magnet = "itm_magnet_u_1";
constexpr const char* bluntPencil = "itm_pencil_a_1";
constexpr const char* sharpPencil = "itm_pencil_a_2";
constexpr const char* bottomCabinet = "proc_st7_itm_pencil_a_2入力成功";  // unlocked with the sharpened pencil
constexpr const char* blowgun = "itm_fukiya_1";
constexpr const char* lineBySharpPencil = "proc_st7_itm_pencil_a_3入力成功";
constexpr const char* lineBySecondPencil = "proc_st7_itm_pencil_b_3入力成功";
constexpr const char* loadedBlowgun = "itm_fukiya_2";
constexpr const char* balloonPopped = "proc_st7_itm_fukiya_2入力成功";
constexpr const char* secondPencil = "itm_pencil_b";
constexpr const char* burstBalloon = "itm_bln_broken";
constexpr const char* string = "itm_himo";
constexpr const char* magnetOnString = "itm_magnet_u_2";
constexpr const char* smallKey = "itm_key_s";
constexpr const char* topCabinet = "proc_st7_itm_key_s入力成功";  // unlocked with the small key
constexpr const char* cheese = "itm_cheese";
constexpr const char* paperClip = "itm_paper_clip";
constexpr const char* circuitClosed = "proc_st7_itm_paper_clip入力成功";  // the dial is switched on
constexpr const char* pencilInDial = "proc_st7_itm_pencil_b入力成功";
// Opening the right cabinet and solving the dial are never stored: a
// continue shows the cabinet shut (until the scissors are taken) and the
// door shut, to be solved again.
constexpr const char* cleared = "st4_ステジージクリアー";
}  // namespace key

// ==== items =========================================================================
namespace item {
constexpr const char* scissors = "z_itm_scissors";
constexpr const char* magnet = "z_itm_magnet_u_1";
constexpr const char* bluntPencil = "z_itm_pencil_a_1";
constexpr const char* sharpPencil = "z_itm_pencil_a_2";  // kept by the bottom lock and the circuit
constexpr const char* blowgun = "z_itm_fukiya_1";
constexpr const char* loadedBlowgun = "z_itm_fukiya_2";
constexpr const char* secondPencil = "z_itm_pencil_b";  // kept by the circuit, used up by the dial
constexpr const char* burstBalloon = "z_itm_bln_broken";
constexpr const char* string = "z_itm_himo";
constexpr const char* magnetOnString = "z_itm_magnet_u_2";
constexpr const char* smallKey = "z_itm_key_s";
constexpr const char* cheese = "z_itm_cheese";
constexpr const char* paperClip = "z_itm_paper_clip";
}  // namespace item

const std::vector<stages::Item> items = {
    {item::scissors, "Images/Stage/92_up/itm_scissors"},
    {item::magnet, "Images/Stage/92_up/itm_magnet_u_1"},
    {item::bluntPencil, "Images/Stage/92_up/itm_pencil_a_1"},
    {item::sharpPencil, "Images/Stage/92_up/itm_pencil_a_2"},
    {item::blowgun, "Images/Stage/92_up/itm_fukiya_1"},
    {item::loadedBlowgun, "Images/Stage/92_up/itm_fukiya_2"},
    {item::secondPencil, "Images/Stage/92_up/itm_pencil_b"},
    {item::burstBalloon, "Images/Stage/92_up/itm_bln_broken"},
    {item::string, "Images/Stage/92_up/itm_himo"},
    {item::magnetOnString, "Images/Stage/92_up/itm_magnet_u_2"},
    {item::smallKey, "Images/Stage/92_up/itm_key_s"},
    {item::cheese, "Images/Stage/92_up/itm_cheese"},
    {item::paperClip, "Images/Stage/92_up/itm_paper_clip"},
};

// ==== spots =========================================================================
const std::vector<stages::Binding> bindings = {
    {"移動_st07_02_右", move},
    {"移動_st07_01_左", move},
    {"透明_bg_st07_1_1", zoom},
    {"透明_bg_st07_2_1", zoom},
    {"透明_st7_1_bb_1", zoom},
    {"透明_st7_1_nezu_1", on(&st17::onTap透明_st7_1_nezu_1)},
    {"透明_st7_1_nezu_2", pickUp},
    {"透明_st7_2_r_1", zoom},
    {"透明_st7_2_r_2", zoom},
    {"透明_st7_2_r_3", zoom},
    {"透明_st7_2_cabinet_b", zoom},
    {"透明_st7_2_cabinet_b2", pickUp},
    {"透明_st7_2_sharpener", on(&st17::onTap透明_st7_2_sharpener)},
    {"透明_st7_2_cabinet_b_lock", on(&st17::onTap透明_st7_2_cabinet_b_lock)},
    {"透明_st7_1_kairo_pp", on(&st17::onTap透明_st7_1_kairo_pp)},
    {"透明_st7_2_cabinet_t_1", zoom},
    {"透明_st7_2_cabinet_t_2", zoom},
    {"透明_st7_2_cabinet_t_3", zoom},
    {"透明_bg_st07_1_2", zoom},
    {"透明_st7_1_door_1", zoom},
    {"透明_st7_1_kairo", zoom},
    {"透明_bg_st07_1_3", zoom},
    {"透明_st7_1_bln_1", on(&st17::onTap透明_st7_1_bln_1)},
    {"透明_st7_1_door_2", on(&st17::onTap透明_st7_1_door_2)},
    {"透明_st7_1_door_3", pickUp},
    {"透明_bg_st07_2_2", zoom},
    {"透明_st7_2_l", zoom},
    {"透明_st7_2_suki", on(&st17::onTap透明_st7_2_suki)},
    {"透明_st7_2_cabinet_t_lock", on(&st17::onTap透明_st7_2_cabinet_t_lock)},
    {"透明_st7_2_cabinet_t_4", pickUp},
    {"透明_st7_2_cabinet_t_5", zoom},
    {"透明_st7_1_nezu_3", on(&st17::onTap透明_st7_1_nezu_3)},
    {"透明_st7_1_kairo_2", zoom},
    {"透明_st7_1_kairo_pp_2", on(&st17::onTap透明_st7_1_kairo_pp_2)},
    {"透明_st7_1_door_4", zoom},
    {"透明_st7_1_dial_1", on(&st17::onTap透明_st7_1_dial_1)},
    {"透明_st7_1_dial_2", on(&st17::onTap透明_st7_1_dial_2)},
    {"透明_st7_2_r_4", zoom},
    {"透明_st7_2_cabinet_r", on(&st17::onTap透明_st7_2_cabinet_r)},
    {"透明_st7_2_cabinet_r2", pickUp},
    {"透明_z_itm_fukiya_1", on(&st17::onTap透明_z_itm_fukiya_1)},
    {"透明_z_itm_bln_broken", combine},
    {"透明_z_itm_magnet_u_1", combine},
    {"透明_lock_st7_1", on(&st17::onTap透明_lock_st7_1)},
    {"透明_lock_st7_2", on(&st17::onTap透明_lock_st7_2)},
    {"透明_st7_1_door_5", stageClear},
    {"透明_bg_st07_new", newGame},
    {"透明_bg_st07_con", continueGame},
    {"HELPTESTボタン", hintButton},
};

const std::vector<stages::Arrow> arrows = {
    {"移動_st07_01_左", "bg_st07_2"},
    {"移動_st07_02_右", "bg_st07_1"},
};

const std::vector<stages::Zoom> zooms = {
    {"透明_bg_st07_1_1", "up_st7_1_bb"},
    {"透明_st7_1_bb_1", "up_st7_1_nezu"},
    {"透明_bg_st07_1_2", "up_st7_1_door"},
    {"透明_st7_1_door_1", "up_st7_1_kairo"},
    {"透明_st7_1_kairo", "up_st7_1_kairo_pp"},
    {"透明_st7_1_door_4", "up_st7_1_dial"},
    {"透明_st7_1_kairo_2", "up_st7_1_dial"},
    {"透明_bg_st07_1_3", "up_st7_1_bln"},
    {"透明_bg_st07_2_1", "up_st7_2_r"},
    {"透明_st7_2_r_1", "up_st7_2_sharpener"},
    {"透明_st7_2_r_2", "up_st7_2_cabinet_b"},
    {"透明_st7_2_cabinet_b", "up_st7_2_cabinet_b_lock"},
    {"透明_st7_2_r_3", "up_st7_2_cabinet_t"},
    {"透明_st7_2_cabinet_t_1", "up_st7_2_cabinet_t_l_1"},
    {"透明_st7_2_cabinet_t_2", "up_st7_2_cabinet_t_r_1"},
    {"透明_st7_2_cabinet_t_3", "up_st7_2_cabinet_t_lock"},
    {"透明_st7_2_cabinet_t_5", "up_st7_2_cabinet_t_l_2"},
    {"透明_st7_2_r_4", "up_st7_2_cabinet_r"},
    {"透明_bg_st07_2_2", "up_st7_2_l"},
    {"透明_st7_2_l", "up_st7_2_suki"},
};

const std::vector<stages::PickUp> pickUps = {
    {"透明_st7_2_cabinet_r2", item::scissors, key::scissors,
     {{disable, "透明_st7_2_cabinet_r2"}, {hide, "st7_2_cabinet_r_scissors"}, {hide, "st7_2_cabinet_r_close"},
      {hide, "st7_2_r_close_r"}, {hide, "obj_st07_2_close_r"}, {hide, "st7_2_r_scissors"}, {hide, "obj_st07_2_scissors"}}},
    // The pencil lying by the door in room 1 (obj_st07_1_pencil) is the
    // second one: it shows only once the balloon has popped, not here.
    {"透明_st7_1_nezu_2", item::bluntPencil, key::bluntPencil,
     {{disable, "透明_st7_1_nezu_2"}, {hide, "st7_1_nezu_pencil"}, {hide, "st7_1_bb_pencil"}, {hide, "obj_st07_1_bb_pencil"}}},
    {"透明_st7_2_cabinet_b2", item::blowgun, key::blowgun,
     {{disable, "透明_st7_2_cabinet_b2"}, {hide, "st7_2_cabinet_b_fukiya"}, {hide, "st7_2_r_fukiya"}, {hide, "obj_st07_2_fukiya"}}},
    {"透明_st7_1_door_3", item::burstBalloon, key::burstBalloon,
     {{disable, "透明_st7_1_door_3"}, {hide, "obj_st07_1_bln_2"}, {hide, "st7_1_door_bln"}}},
    {"透明_st7_2_cabinet_t_4", item::cheese, key::cheese,
     {{disable, "透明_st7_2_cabinet_t_4"}, {hide, "st7_2_cabinet_t_cheese"}, {hide, "st7_2_r_cheese"}, {hide, "obj_st07_2_cheese"}}},
};

// Both items go: the scissors cut the string off the burst balloon, the
// string is tied to the magnet.
const std::vector<stages::Combination> combinations = {
    {"透明_z_itm_bln_broken", item::burstBalloon, item::scissors, item::string, key::string, true},
    {"透明_z_itm_magnet_u_1", item::magnet, item::string, item::magnetOnString, key::magnetOnString, true},
};

// ==== new game and continue ===========================================================
const std::vector<std::string> resetList = {
    key::scissors,      key::magnet,       key::bluntPencil,  key::sharpPencil,        key::bottomCabinet,
    key::blowgun,       key::lineBySharpPencil, key::lineBySecondPencil, key::loadedBlowgun, key::balloonPopped,
    key::secondPencil,  key::burstBalloon, key::string,       key::magnetOnString,     key::smallKey,
    key::topCabinet,    key::cheese,       key::paperClip,    key::circuitClosed,      key::pencilInDial,
};

const std::vector<stages::RestoreRule> restoreRules = {
    // The door spot goes too: the pick-up left the cabinet open and empty,
    // and opening it again would offer scissors already taken.
    {key::scissors,
     {{give, item::scissors}, {disable, "透明_st7_2_cabinet_r2"}, {disable, "透明_st7_2_cabinet_r"},
      {hide, "st7_2_cabinet_r_scissors"}, {hide, "st7_2_cabinet_r_close"}, {hide, "st7_2_r_close_r"}, {hide, "obj_st07_2_close_r"},
      {hide, "st7_2_r_scissors"}, {hide, "obj_st07_2_scissors"}}},
    {key::magnet,
     {{give, item::magnet}, {disable, "透明_st7_1_nezu_1"}, {enable, "透明_st7_1_nezu_3"}, {hide, "st7_1_nezu_1"},
      {show, "st7_1_nezu_2"}, {hide, "st7_1_bb_nezu_1"}, {show, "st7_1_bb_nezu_2"}, {hide, "obj_st07_1_magnet"}}},
    {key::bluntPencil,
     {{give, item::bluntPencil}, {disable, "透明_st7_1_nezu_2"}, {hide, "st7_1_nezu_pencil"}, {hide, "st7_1_bb_pencil"},
      {hide, "obj_st07_1_bb_pencil"}}},
    {key::sharpPencil, {{take, item::bluntPencil}, {disable, "透明_st7_2_sharpener"}, {give, item::sharpPencil}}},
    {key::bottomCabinet,
     {{disable, "透明_st7_2_cabinet_b_lock"}, {disable, "透明_st7_2_cabinet_b"}, {hide, "st7_2_cabinet_b_close"},
      {hide, "st7_2_r_close_b"}, {hide, "obj_st07_2_close_b"}, {enable, "透明_st7_2_cabinet_b2"}, {hint}}},
    {key::blowgun,
     {{give, item::blowgun}, {disable, "透明_st7_2_cabinet_b2"}, {hide, "st7_2_cabinet_b_fukiya"}, {hide, "st7_2_r_fukiya"},
      {hide, "obj_st07_2_fukiya"}}},
    {key::lineBySharpPencil,
     {{disable, "透明_st7_1_kairo_pp"}, {enable, "透明_st7_1_kairo_pp_2"}, {show, "st7_1_kairo_pp_line"}, {show, "st7_1_kairo_line"},
      {show, "st7_1_door_line"}, {show, "obj_st07_1_line"}}},
    {key::lineBySecondPencil,
     {{disable, "透明_st7_1_kairo_pp"}, {enable, "透明_st7_1_kairo_pp_2"}, {show, "st7_1_kairo_pp_line"}, {show, "st7_1_kairo_line"},
      {show, "st7_1_door_line"}, {show, "obj_st07_1_line"}}},
    {key::loadedBlowgun, {{take, item::sharpPencil}, {take, item::blowgun}, {give, item::loadedBlowgun}}},
    {key::balloonPopped,
     {{take, item::loadedBlowgun}, {disable, "透明_st7_1_bln_1"}, {hide, "st7_1_bln_bln"}, {hide, "obj_st07_1_bln_1"},
      {show, "obj_st07_1_bln_2"}, {show, "obj_st07_1_pencil"}, {show, "st7_1_door_pencil"}, {show, "st7_1_door_bln"},
      {enable, "透明_st7_1_door_2"}, {hint}}},
    {key::secondPencil,
     {{give, item::secondPencil}, {disable, "透明_st7_1_door_2"}, {hide, "st7_1_door_pencil"}, {hide, "obj_st07_1_pencil"},
      {enable, "透明_st7_1_door_3"}}},
    {key::burstBalloon,
     {{give, item::burstBalloon}, {disable, "透明_st7_1_door_3"}, {hide, "obj_st07_1_bln_2"}, {hide, "st7_1_door_bln"}}},
    {key::string, {{take, item::scissors}, {take, item::burstBalloon}, {give, item::string}}},
    {key::magnetOnString, {{take, item::string}, {take, item::magnet}, {give, item::magnetOnString}}},
    {key::smallKey,
     {{take, item::magnetOnString}, {disable, "透明_st7_2_suki"}, {hide, "st7_2_l_key"}, {hide, "st7_2_suki_key"},
      {hide, "obj_st07_2_key"}, {give, item::smallKey}, {hint}}},
    {key::topCabinet,
     {{take, item::smallKey}, {disable, "透明_st7_2_cabinet_t_lock"}, {disable, "透明_st7_2_cabinet_t_1"},
      {hide, "st7_2_cabinet_t_close"}, {enable, "透明_st7_2_cabinet_t_4"}, {disable, "透明_st7_2_cabinet_t_2"},
      {enable, "透明_st7_2_cabinet_t_5"}, {hide, "st7_2_r_close_t"}, {hide, "obj_st07_2_close_t"}, {hint}}},
    {key::cheese,
     {{give, item::cheese}, {disable, "透明_st7_2_cabinet_t_4"}, {hide, "st7_2_cabinet_t_cheese"}, {hide, "st7_2_r_cheese"},
      {hide, "obj_st07_2_cheese"}}},
    {key::paperClip,
     {{give, item::paperClip}, {take, item::cheese}, {disable, "透明_st7_1_nezu_3"}, {hide, "st7_1_nezu_anm"},
      {hide, "st7_1_nezu_itm"}}},
    {key::circuitClosed,
     {{take, item::paperClip}, {disable, "透明_st7_1_kairo_pp_2"}, {disable, "透明_st7_1_door_1"}, {show, "st7_1_door_clip"},
      {show, "obj_st07_1_clip"}, {hide, "st7_1_dial_off"}, {hide, "st7_1_door_dial_off"}, {hide, "obj_st07_1_dial_off"},
      {enable, "透明_st7_1_door_4"}, {hint}}},
    // The lock itself is never stored: the dial is opened again with 透明_st7_1_dial_2.
    {key::pencilInDial,
     {{take, item::secondPencil}, {disable, "透明_st7_1_dial_1"}, {disable, "透明_st7_1_door_4"}, {show, "st7_1_dial_pencil"},
      {show, "st7_1_door_dial_pencil"}, {show, "obj_st07_1_dial_pencil"}, {enable, "透明_st7_1_dial_2"}}},
};

// ==== hints ===========================================================================
// The last holding rule wins: 7001 until the bottom cabinet opens, 7002
// until the balloon pops, 7003 until the key is fished out, 7004 (the first
// hint only) until the top cabinet opens, 7005 until the circuit is closed,
// then 7006.
const std::vector<stages::HintRule> hintRules = {
    {key::circuitClosed, true, "7006", true, true},
    {key::circuitClosed, false, "7005", true, true},
    {key::topCabinet, false, "7004", false, false},
    {key::smallKey, false, "7003", true, true},
    {key::balloonPopped, false, "7002", true, true},
    {key::bottomCabinet, false, "7001", true, true},
};

const stages::StageData stage4{
    .scene = "st17",
    .number = "4",
    .firstHint = "7001",
    .hintButton3 = true,
    .clearFlag = key::cleared,
    .clearText = "txt_clear_7",
    .exitSpot = "透明_st7_1_door_5",
    .views = {"bg_st07_0", "bg_st07_1", "bg_st07_2"},
    .bindings = bindings,
    .arrows = arrows,
    .zooms = zooms,
    .items = items,
    .pickUps = pickUps,
    .combinations = combinations,
    .refusals = {},
    .resetList = resetList,
    .restoreRules = restoreRules,
    .hintRules = hintRules,
};

// ==== room 2: the two cabinet locks ======================================================
const st17::CabinetLock bottomCabinet{
    .item = item::sharpPencil,
    .takesItem = false,
    .key = key::bottomCabinet,
    .disables = {"透明_st7_2_cabinet_b_lock", "透明_st7_2_cabinet_b"},
    .frames = {"st7_2_cabinet_b_lock_anm_01", "st7_2_cabinet_b_lock_anm_02", "st7_2_cabinet_b_lock_anm_03",
               "st7_2_cabinet_b_lock_anm_04"},
    .waits = {1, 1.3, 1.5, 1.8},
    .doorAjar = "st7_2_cabinet_b_anm",
    .closedDoor = "st7_2_cabinet_b_close",
    .closedInRooms = {"st7_2_r_close_b", "obj_st07_2_close_b"},
    .enables = {"透明_st7_2_cabinet_b2"},
};
const st17::CabinetLock topCabinet{
    .item = item::smallKey,
    .takesItem = true,
    .key = key::topCabinet,
    .disables = {"透明_st7_2_cabinet_t_lock", "透明_st7_2_cabinet_t_1", "透明_st7_2_cabinet_t_2"},
    .frames = {"st7_2_cabinet_t_lock_anm_01", "st7_2_cabinet_t_lock_anm_02", "st7_2_cabinet_t_lock_anm_03",
               "st7_2_cabinet_t_lock_anm_04"},
    .waits = {1.1, 1.1, 1.1, 2},
    .doorAjar = "st7_2_cabinet_t_anm",
    .closedDoor = "st7_2_cabinet_t_close",
    .closedInRooms = {"st7_2_r_close_t", "obj_st07_2_close_t"},
    .enables = {"透明_st7_2_cabinet_t_4", "透明_st7_2_cabinet_t_5"},
};

}  // namespace

st17::st17() : StageController(stage4) {}

// ==== room 1: the mouse (up_st7_1_nezu) ====================================================

// Tapped, the mouse hands over its magnet.
platform::Routine st17::onTap透明_st7_1_nezu_1(SceneObject&) {
    closeDialogue();
    disable("透明_st7_1_nezu_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st7_1_nezu_1_anm_01");
    co_await wait(1.5);
    show("st7_1_nezu_1_anm_02");
    co_await wait(2.3);
    sound("get");
    give(item::magnet);
    setKey(key::magnet);
    disable("透明_st7_1_nezu_1");
    enable("透明_st7_1_nezu_3");
    hide("st7_1_nezu_1");
    show("st7_1_nezu_2");
    hide("st7_1_bb_nezu_1");
    show("st7_1_bb_nezu_2");
    hide("obj_st07_1_magnet");
    hide("st7_1_nezu_1_anm_01");
    hide("st7_1_nezu_1_anm_02");
    openCloseUp(item::magnet);
}

// The cheese for a paper clip.
platform::Routine st17::onTap透明_st7_1_nezu_3(SceneObject&) {
    closeDialogue();
    if (selected() != item::cheese) co_return;
    take(item::cheese);
    disable("透明_st7_1_nezu_3");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st7_1_nezu_anm");
    co_await wait(1.5);
    sound("nezu");
    show("st7_1_nezu_itm");
    co_await wait(2.5);
    sound("get");
    give(item::paperClip);
    setKey(key::paperClip);
    hide("st7_1_nezu_anm");
    hide("st7_1_nezu_itm");
    openCloseUp(item::paperClip);
}

// ==== room 1: the balloon (up_st7_1_bln) ====================================================

// Out of reach but for the loaded blowgun; the second pencil and the burst
// balloon fall by the door.
platform::Routine st17::onTap透明_st7_1_bln_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::loadedBlowgun) {
        say("bg_altar_f届かない");
        co_return;
    }
    setKey(key::balloonPopped);
    take(item::loadedBlowgun);
    disable("透明_st7_1_bln_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st7_1_bln_anm_01");
    co_await wait(1);
    show("st7_1_bln_anm_02");
    co_await wait(1);
    show("st7_1_bln_anm_03");
    sound("pan");
    co_await wait(1);
    hide("st7_1_bln_anm_03");
    hide("st7_1_bln_anm_02");
    hide("st7_1_bln_anm_01");
    hide("st7_1_bln_bln");
    co_await wait(1.3);
    sound("progress");
    closeCloseUp();
    disable(閉じるボタン);
    hide("obj_st07_1_bln_1");
    show("obj_st07_1_bln_2");
    show("obj_st07_1_pencil");
    show("st7_1_door_pencil");
    show("st7_1_door_bln");
    enable("透明_st7_1_door_2");
    ヒント();
}

// ==== room 1: the door, its circuit and dial (up_st7_1_door) ======================================

// The second pencil; the burst balloon under it can be taken a moment later.
platform::Routine st17::onTap透明_st7_1_door_2(SceneObject&) {
    closeDialogue();
    sound("get");
    give(item::secondPencil);
    setKey(key::secondPencil);
    disable("透明_st7_1_door_2");
    hide("st7_1_door_pencil");
    hide("obj_st07_1_pencil");
    openCloseUp(item::secondPencil);
    co_await wait(0.7);
    enable("透明_st7_1_door_3");
}

// The circuit's gap (up_st7_1_kairo_pp): a line from whichever pencil comes
// first, which stays in the box; the clip is for after the line.
platform::Routine st17::onTap透明_st7_1_kairo_pp(SceneObject&) {
    closeDialogue();
    const std::string pencil = selected();
    if (pencil == item::paperClip) {
        say("bg_altar_f先にやることがありそうだ");
        co_return;
    }
    if (isSet(key::lineBySharpPencil) || isSet(key::lineBySecondPencil)) co_return;
    const bool sharp = pencil == item::sharpPencil;
    if (!sharp && pencil != item::secondPencil) co_return;
    setKey(sharp ? key::lineBySharpPencil : key::lineBySecondPencil);
    const char* frame1 = sharp ? "st7_1_kairo_pp_anm_a_01" : "st7_1_kairo_pp_anm_b_01";
    const char* frame2 = sharp ? "st7_1_kairo_pp_anm_a_02" : "st7_1_kairo_pp_anm_b_02";
    disable("透明_st7_1_kairo_pp");
    disable(閉じるボタン);
    co_await wait(0.7);
    show(frame1);
    co_await wait(1.3);
    show(frame2);
    co_await wait(1.3);
    hide(frame1);
    hide(frame2);
    for (const char* line : {"st7_1_kairo_pp_line", "st7_1_kairo_line", "st7_1_door_line", "obj_st07_1_line"}) show(line);
    co_await wait(1.8);
    sound("progress");
    closeCloseUp();
    enable("透明_st7_1_kairo_pp_2");
}

// The paper clip closes the circuit: the dial lights up.
platform::Routine st17::onTap透明_st7_1_kairo_pp_2(SceneObject&) {
    closeDialogue();
    if (selected() != item::paperClip) co_return;
    take(item::paperClip);
    setKey(key::circuitClosed);
    disable("透明_st7_1_kairo_pp_2");
    disable("透明_st7_1_door_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    for (const char* clip : {"st7_1_kairo_pp_clip", "st7_1_kairo_clip", "st7_1_door_clip", "obj_st07_1_clip"}) show(clip);
    co_await wait(1.8);
    closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1.8);
    switchCloseUp("up_st7_1_dial");
    disable(閉じるボタン);
    co_await wait(1.5);
    sound("true");
    for (const char* dark : {"st7_1_dial_off", "st7_1_door_dial_off", "obj_st07_1_dial_off"}) hide(dark);
    co_await wait(0.5);
    enable(閉じるボタン);
    enable("透明_st7_1_door_4");
    ヒント();
}

// The second pencil is the dial's knob, once the dial has power.
platform::Routine st17::onTap透明_st7_1_dial_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::secondPencil || !isSet(key::circuitClosed)) co_return;
    take(item::secondPencil);
    setKey(key::pencilInDial);
    disable("透明_st7_1_dial_1");
    disable("透明_st7_1_door_4");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st7_1_dial_anm");
    co_await wait(1);
    for (const char* knob : {"st7_1_dial_pencil", "st7_1_door_dial_pencil", "obj_st07_1_dial_pencil"}) show(knob);
    co_await wait(2);
    // The pencil going in is a frame: only the pencil set in the dial stays,
    // as a continue shows it.
    hide("st7_1_dial_anm");
    closeCloseUp();
    openCloseUp("lock_st7");
    sound("progress");
    enable("透明_st7_1_dial_2");
}

// ==== the dial lock (lock_st7) ================================================================
// Open: the first button pressed exactly 5 times and the second exactly 2,
// in any order, since the lock was last opened. The dial then stands 3
// positions on from where it started.

constexpr std::array<const char*, 6> dialPositions = {"lock_st7_1", "lock_st7_2", "lock_st7_3",
                                                      "lock_st7_4", "lock_st7_5", "lock_st7_6"};

// Reopening the lock starts the count again, with the dial at position 1.
void st17::onTap透明_st7_1_dial_2(SceneObject&) {
    closeDialogue();
    openCloseUp("lock_st7");
    input_st7_入力テキスト_L = 0;
    input_st7_入力テキスト_R = 0;
    show(dialPositions[0]);
    for (std::size_t i = 1; i < dialPositions.size(); ++i) hide(dialPositions[i]);
}

platform::Routine st17::onTap透明_lock_st7_1(SceneObject&) {
    sound("push");
    closeDialogue();
    countTurn(input_st7_入力テキスト_L, lockCode::left);
    if (turnDial(+1)) startRoutine(lock_st7());
    co_return;
}

platform::Routine st17::onTap透明_lock_st7_2(SceneObject&) {
    sound("push");
    closeDialogue();
    countTurn(input_st7_入力テキスト_R, lockCode::right);
    if (turnDial(-1)) startRoutine(lock_st7());
    co_return;
}

// Past its number a count never comes back, so it stops one past it: the
// lock tells that from its number as well as any larger count, and a
// player turning the dial for ever cannot overflow it.
void st17::countTurn(int& count, int code) { count = std::min(count + 1, code + 1); }

bool st17::turnDial(int by) {
    const int n = static_cast<int>(dialPositions.size());
    for (int i = 0; i < n; ++i) {
        if (!isShown(dialPositions[i])) continue;
        hide(dialPositions[i]);
        show(dialPositions[(i + by + n) % n]);
        return true;
    }
    return false;
}

// Past its number a counter never comes back, so the lock stays shut until
// it is opened again. Whichever close-up the lock was opened from, the door
// opens on its own close-up, where the exit is; there is no way back but out.
platform::Routine st17::lock_st7() {
    if (input_st7_入力テキスト_L != lockCode::left || input_st7_入力テキスト_R != lockCode::right) co_return;
    disable(閉じるボタン);
    co_await wait(1);
    sound("true");
    co_await wait(1.5);
    switchCloseUp("up_st7_1_door");
    disable(閉じるボタン);
    co_await wait(1.3);
    hide("st7_1_door_close");
    co_await wait(0.5);
    enable("透明_st7_1_door_5");
}

// ==== room 2: the sharpener (up_st7_2_sharpener) ================================================

platform::Routine st17::onTap透明_st7_2_sharpener(SceneObject&) {
    static constexpr std::array<const char*, 12> frames = {
        "st7_2_sharpener_anm_01", "st7_2_sharpener_anm_02", "st7_2_sharpener_anm_03", "st7_2_sharpener_anm_04",
        "st7_2_sharpener_anm_05", "st7_2_sharpener_anm_06", "st7_2_sharpener_anm_07", "st7_2_sharpener_anm_08",
        "st7_2_sharpener_anm_09", "st7_2_sharpener_anm_10", "st7_2_sharpener_anm_11", "st7_2_sharpener_anm_12"};
    closeDialogue();
    if (selected() != item::bluntPencil) co_return;
    take(item::bluntPencil);
    disable("透明_st7_2_sharpener");
    disable(閉じるボタン);
    co_await wait(0.7);
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        show(frames[i]);
        co_await wait(0.7);
    }
    show(frames.back());
    co_await wait(2);
    sound("get");
    give(item::sharpPencil);
    setKey(key::sharpPencil);
    for (const char* frame : frames) hide(frame);
    openCloseUp(item::sharpPencil);
}

// ==== room 2: the cabinets (up_st7_2_r) ==========================================================

platform::Routine st17::onTap透明_st7_2_cabinet_b_lock(SceneObject&) { co_await unlockCabinet(bottomCabinet); }
platform::Routine st17::onTap透明_st7_2_cabinet_t_lock(SceneObject&) { co_await unlockCabinet(topCabinet); }

// The lock turns in its close-up, then the door swings open in the cabinet's.
platform::Routine st17::unlockCabinet(const CabinetLock& lock) {
    closeDialogue();
    if (selected() != lock.item) co_return;
    if (lock.takesItem) take(lock.item);
    setKey(lock.key);
    for (const char* spot : lock.disables) disable(spot);
    disable(閉じるボタン);
    co_await wait(0.7);
    show(lock.frames[0]);
    co_await wait(lock.waits[0]);
    show(lock.frames[1]);
    co_await wait(lock.waits[1]);
    sound("unlock");
    show(lock.frames[2]);
    co_await wait(lock.waits[2]);
    show(lock.frames[3]);
    show(lock.doorAjar);
    co_await wait(lock.waits[3]);
    closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1.5);
    sound("progress");
    hide(lock.closedDoor);
    hide(lock.doorAjar);
    for (const char* door : lock.closedInRooms) hide(door);
    // The lock's frames go with its close-up, as a continue shows it: the top
    // cabinet's keyhole can still be looked at once the cabinet is open.
    for (const char* frame : lock.frames) hide(frame);
    co_await wait(0.5);
    enable(閉じるボタン);
    for (const char* spot : lock.enables) enable(spot);
    ヒント();
}

// The right cabinet's door opens by hand; the scissors are inside.
platform::Routine st17::onTap透明_st7_2_cabinet_r(SceneObject&) {
    closeDialogue();
    disable("透明_st7_2_cabinet_r");
    co_await wait(0.1);
    hide("st7_2_cabinet_r_close");
    hide("st7_2_r_close_r");
    hide("obj_st07_2_close_r");
    co_await wait(0.5);
    enable("透明_st7_2_cabinet_r2");
}

// ==== room 2: the gap (up_st7_2_suki) ============================================================

// Too narrow for a hand; the magnet on its string fishes the key out.
platform::Routine st17::onTap透明_st7_2_suki(SceneObject&) {
    closeDialogue();
    if (selected() != item::magnetOnString) {
        say("bg_altar_f狭くて手が入らない");
        co_return;
    }
    take(item::magnetOnString);
    disable("透明_st7_2_suki");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st7_2_suki_anm_01");
    co_await wait(1.1);
    show("st7_2_suki_anm_02");
    co_await wait(1.1);
    show("st7_2_suki_anm_03");
    co_await wait(1.1);
    show("st7_2_suki_anm_04");
    co_await wait(1.1);
    show("st7_2_suki_anm_05");
    co_await wait(2.5);
    sound("get");
    give(item::smallKey);
    setKey(key::smallKey);
    hide("st7_2_l_key");
    hide("st7_2_suki_key");
    hide("obj_st07_2_key");
    for (const char* frame : {"st7_2_suki_anm_01", "st7_2_suki_anm_02", "st7_2_suki_anm_03", "st7_2_suki_anm_04",
                              "st7_2_suki_anm_05"})
        hide(frame);
    openCloseUp(item::smallKey);
    ヒント();
}

// ==== the blowgun's close-up (z_itm_fukiya_1) ======================================================

// The sharpened pencil goes in as the dart.
platform::Routine st17::onTap透明_z_itm_fukiya_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::sharpPencil) co_return;
    take(item::sharpPencil);
    take(item::blowgun);
    disable("透明_z_itm_fukiya_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    hide("z_itm_fukiya_1_anm_00");
    show("z_itm_fukiya_1_anm_01");
    co_await wait(1);
    hide("z_itm_fukiya_1_anm_01");
    show("z_itm_fukiya_1_anm_02");
    co_await wait(1);
    hide("z_itm_fukiya_1_anm_02");
    show("z_itm_fukiya_1_anm_03");
    co_await wait(1);
    hide("z_itm_fukiya_1_anm_03");
    show("z_itm_fukiya_1_anm_04");
    co_await wait(2.5);
    sound("get");
    give(item::loadedBlowgun);
    setKey(key::loadedBlowgun);
    switchCloseUp(item::loadedBlowgun);
}
