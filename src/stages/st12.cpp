/*
 * Runs one room of a puzzle game from tables handed to StageController, plus handlers for taps
 * that depend on the selected item or play a sequence. The bindings table gives each spot either a
 * generic operation, with its data in the arrow, zoom, pick-up or combination rows, or a handler
 * defined here. A typical handler checks the selected item, sets a state key, updates the
 * inventory, plays pictures across co_await waits and enables the next spot near the end. The keys
 * are the shared state: the hint rules choose from them and the restore rules rebuild the room
 * from them. The lasting effects of a stored step are therefore written twice, in its handler or
 * row and in its restore rule, and the two must stay in step.
 */
#include "stages/st12.hpp"

#include <algorithm>

using stages::on;

namespace {

using enum stages::Op;
using enum stages::Standard;

// ==== state keys ====================================================================
namespace key {
// The keys from here down to doorKey each have an entry in resetList and a rule in restoreRules. A
// new key needs both: without the first it would carry over into a new game, without the second a
// continue would not show its effect.
constexpr const char* pin = "itm_pin_st2";
constexpr const char* oiler = "itm_oiler_st2";
constexpr const char* boxOiled = "proc_st2_oiler_1入力成功";  // the box is open
constexpr const char* pliers = "itm_pench_st2";
constexpr const char* tongs = "itm_tong_st2";
constexpr const char* wireCut = "proc_st2_itm_pench_1入力成功";
constexpr const char* leftLocker = "proc_st2_locker_l入力成功";
constexpr const char* rightLocker = "proc_st2_locker_r入力成功";
constexpr const char* glue = "itm_glue_st2";
constexpr const char* beaker = "itm_beaker_st2";
constexpr const char* stick = "itm_take_st2";
constexpr const char* stickWithGlue = "itm_take_glue_st2";
constexpr const char* pinWithGlue = "itm_pin_glue_st2";
// The stick with a pin, by the way it was made.
constexpr const char* stickPinFromStickGlueAndPin = "itm_take_pin_1_st2";
// The three routes end in the same item but use up different ones, so each needs its own key. Here
// the restore rule takes the glued pin and the glued stick; the route above takes the plain pin
// and the glued stick, and the one below the plain stick and the glued pin. With a single shared
// key the rule could not tell which leftovers to remove.
constexpr const char* stickPinFromBothGlued = "itm_take_pin_2_st2";
constexpr const char* stickPinFromStickAndPinGlue = "itm_take_pin_3_st2";
constexpr const char* balloonPopped = "proc_st2_take_pin_1入力成功";
constexpr const char* match = "itm_match_st2";
constexpr const char* ice = "itm_ice_st2";
constexpr const char* fridgeBoxOpen = "proc_st2_itm_match_3入力成功";
constexpr const char* cheese = "itm_cheese_st2";
constexpr const char* mouseFed = "proc_st2_itm_cheese_1入力成功";  // the mouse has left its place
constexpr const char* beakerSetDown = "proc_st2_itm_beaker_1入力成功";
constexpr const char* iceInBeaker = "proc_st2_itm_ice_1入力成功";
constexpr const char* iceMelted = "proc_st2_itm_match_1入力成功";
constexpr const char* liquid = "itm_liq_st2";
constexpr const char* devicePoured = "proc_st2_itm_liq_1入力成功";  // the device is open
// The key used on the door is not stored: a continue gives it back and shows the door shut.
constexpr const char* doorKey = "itm_key_st2";
// This is the one key left out of resetList, so resetting the room's progress through that list
// does not touch the record that the stage was cleared. It reaches the controller as clearFlag.
constexpr const char* cleared = "st2_ステジージクリアー";
}  // namespace key

// ==== items =========================================================================
namespace item {
constexpr const char* pin = "z_itm_pin";
constexpr const char* oiler = "z_itm_oiler";
constexpr const char* pliers = "z_itm_pench";
constexpr const char* tongs = "z_itm_tong";
constexpr const char* glue = "z_itm_glue";  // never used up
constexpr const char* beaker = "z_itm_beaker";
constexpr const char* stick = "z_itm_take";
constexpr const char* stickWithGlue = "z_itm_take_glue";
constexpr const char* pinWithGlue = "z_itm_pin_glue";
constexpr const char* stickWithPin = "z_itm_take_pin";
constexpr const char* match = "z_itm_match";  // kept at the fridge and the mouse, used up on the ice
constexpr const char* ice = "z_itm_ice";
constexpr const char* cheese = "z_itm_cheese";
constexpr const char* liquid = "z_itm_liq";
constexpr const char* doorKey = "z_itm_key";
}  // namespace item

// Every name in the item namespace has a row here. The stick with a pin has a single row although
// three combinations produce it, because those differ only in their keys.
const std::vector<stages::Item> items = {
    {item::pin, "Images/Stage/92_up/itm_pin"},
    {item::oiler, "Images/Stage/92_up/itm_oiler"},
    {item::pliers, "Images/Stage/92_up/itm_pench"},
    {item::tongs, "Images/Stage/92_up/itm_tong"},
    {item::glue, "Images/Stage/92_up/itm_glue"},
    {item::beaker, "Images/Stage/92_up/itm_beaker"},
    {item::stick, "Images/Stage/92_up/itm_take"},
    {item::stickWithGlue, "Images/Stage/92_up/itm_take_glue"},
    {item::pinWithGlue, "Images/Stage/92_up/itm_pin_glue"},
    {item::stickWithPin, "Images/Stage/92_up/itm_take_pin"},
    {item::match, "Images/Stage/92_up/itm_match"},
    {item::ice, "Images/Stage/92_up/itm_ice"},
    {item::cheese, "Images/Stage/92_up/itm_cheese"},
    {item::liquid, "Images/Stage/92_up/itm_liq"},
    {item::doorKey, "Images/Stage/92_up/itm_key"},
};

// ==== spots =========================================================================
const std::vector<stages::Binding> bindings = {
    {"移動_st02_01_右", move},
    {"移動_st02_01_左", move},
    {"移動_st02_03_右", move},
    {"移動_st02_02_左", move},
    {"透明_bg_st02_2_1", zoom},
    {"透明_st2_2_l_1", zoom},
    {"透明_st2_2_l_2", zoom},
    {"透明_st2_2_l_3", zoom},
    {"透明_st2_2_keiji", pickUp},
    {"透明_st2_2_cabinet_1", on(&st12::onTap透明_st2_2_cabinet_1)},
    {"透明_st2_2_cabinet_2", pickUp},
    {"透明_st2_2_box_1", on(&st12::onTap透明_st2_2_box_1)},
    {"透明_st2_2_box_2", pickUp},
    {"透明_bg_st01_2_1", zoom},
    {"透明_bg_st01_2_2", zoom},
    {"透明_st2_3_clock", pickUp},
    {"透明_st2_3_locker_1", zoom},
    {"透明_st2_3_wire_1", on(&st12::onTap透明_st2_3_wire_1)},
    {"透明_st2_3_locker_2", on(&st12::onTap透明_st2_3_locker_2)},
    {"透明_st2_3_locker_3", on(&st12::onTap透明_st2_3_locker_3)},
    {"透明_st2_3_locker_2a", pickUp},
    {"透明_st2_3_locker_3a", pickUp},
    {"透明_bg_st02_1_1", zoom},
    {"透明_st2_1_bb", zoom},
    {"透明_st2_1_bb_z", pickUp},
    {"透明_z_itm_take", on(&st12::onTap透明_z_itm_take)},
    {"透明_z_itm_take_glue", on(&st12::onTap透明_z_itm_take_glue)},
    {"透明_z_itm_pin", combine},
    {"透明_bg_st02_2_2", zoom},
    {"透明_st2_2_bln_1", on(&st12::onTap透明_st2_2_bln_1)},
    {"透明_bg_st02_2_3", zoom},
    {"透明_st2_2_floor_match", pickUp},
    {"透明_bg_st01_2_3", zoom},
    {"透明_st2_3_fridge_1", zoom},
    {"透明_st2_3_fridge_2", zoom},
    {"透明_st2_3_fridge_h_ice", pickUp},
    {"透明_st2_3_fridge_l_z", on(&st12::onTap透明_st2_3_fridge_l_z)},
    {"透明_st2_3_fridge_l", zoom},
    {"透明_st2_3_fridge_l2", zoom},
    {"透明_st2_3_fridge_l_box", pickUp},
    {"透明_bg_st02_1_2", zoom},
    {"透明_st2_1_l_1a", zoom},
    {"透明_st2_1_l_1", zoom},
    {"透明_st2_1_l_2", zoom},
    {"透明_st2_1_l_z_1", on(&st12::onTap透明_st2_1_l_z_1)},
    {"透明_st2_1_plate_1", on(&st12::onTap透明_st2_1_plate_1)},
    {"透明_st2_1_l_z_2", on(&st12::onTap透明_st2_1_l_z_2)},
    {"透明_st2_1_l_z_3", on(&st12::onTap透明_st2_1_l_z_3)},
    {"透明_st2_1_l_z_4", on(&st12::onTap透明_st2_1_l_z_4)},
    {"透明_st2_1_l_z_5", on(&st12::onTap透明_st2_1_l_z_5)},
    {"透明_bg_st02_1_3", zoom},
    {"透明_st2_1_r_1", zoom},
    {"透明_st2_1_tt_1", on(&st12::onTap透明_st2_1_tt_1)},
    {"透明_st2_1_r_2", pickUp},
    {"透明_st2_2_door", zoom},
    {"透明_bg_st02_2_4", zoom},
    {"透明_st2_2_keyhole", on(&st12::onTap透明_st2_2_keyhole)},
    {"透明_st2_2_door_2", stageClear},
    {"透明_bg_st02_new", newGame},
    {"透明_bg_st02_con", continueGame},
    {"HELPTESTボタン", hintButton},
};

// Wall 1 is the hub: its right arrow leads to wall 2 and its left arrow to wall 3, and those two
// lead back to wall 1 only. Going from wall 3 to wall 2 therefore takes two moves.
const std::vector<stages::Arrow> arrows = {
    {"移動_st02_01_右", "bg_st02_2"},
    {"移動_st02_01_左", "bg_st02_3"},
    {"移動_st02_03_右", "bg_st02_1"},
    {"移動_st02_02_左", "bg_st02_1"},
};

// Two places have a pair of zoom spots, and handlers swap which of the pair is enabled. Both
// 透明_st2_1_l_1 and 透明_st2_1_l_1a open the mouse's place, but the second has no squeak and takes
// over once the mouse has left. In the fridge, 透明_st2_3_fridge_l opens the frozen view and
// 透明_st2_3_fridge_l2 goes straight to the opened box.
const std::vector<stages::Zoom> zooms = {
    {"透明_bg_st02_1_1", "up_st2_1_bb"},
    {"透明_st2_1_bb", "up_st2_1_bb_z"},
    {"透明_bg_st02_1_2", "up_st2_1_l"},
    {"透明_st2_1_l_1", "up_st2_1_l_z", "nezu"},  // the mouse squeaks
    {"透明_st2_1_l_1a", "up_st2_1_l_z"},
    {"透明_st2_1_l_2", "up_st2_1_plate"},
    {"透明_bg_st02_1_3", "up_st2_1_r"},
    {"透明_st2_1_r_1", "up_st2_1_tt"},
    {"透明_bg_st02_2_1", "up_st2_2_l"},
    {"透明_st2_2_l_1", "up_st2_2_keiji"},
    {"透明_st2_2_l_2", "up_st2_2_box"},
    {"透明_st2_2_l_3", "up_st2_2_cabinet"},
    {"透明_bg_st02_2_4", "up_st2_2_door"},
    {"透明_st2_2_door", "up_st2_2_keyhole"},
    {"透明_bg_st01_2_1", "up_st2_3_clock"},
    {"透明_bg_st01_2_2", "up_st2_3_locker"},
    {"透明_st2_3_locker_1", "up_st2_3_wire"},
    {"透明_bg_st01_2_3", "up_st2_3_fridge"},
    {"透明_st2_3_fridge_1", "up_st2_3_fridge_h"},
    {"透明_st2_3_fridge_2", "up_st2_3_fridge_l"},
    {"透明_st2_3_fridge_l", "up_st2_3_fridge_l_z"},
    {"透明_st2_3_fridge_l2", "up_st2_3_fridge_l_box"},
    {"透明_bg_st02_2_2", "up_st2_2_bln"},
    {"透明_bg_st02_2_3", "up_st2_2_floor"},
};

// One object can be drawn in several views, so a row hides its picture in each: the pin is hidden
// in its own close-up, in the wider close-up and on the wall. The restore rule for the same key
// repeats these effects and adds the give, so a picture added here belongs there too.
const std::vector<stages::PickUp> pickUps = {
    {"透明_st2_2_keiji", item::pin, key::pin,
     {{disable, "透明_st2_2_keiji"}, {hide, "st2_2_keiji_pin"}, {hide, "st2_2_l_pin"}, {hide, "obj_st02_2_pin"}}},
    {"透明_st2_2_cabinet_2", item::oiler, key::oiler,
     {{disable, "透明_st2_2_cabinet_2"}, {hide, "st2_2_cabinet_oiler"}, {hide, "st2_2_l_oiler"}, {hide, "obj_st02_2_oiler"}}},
    {"透明_st2_2_box_2", item::pliers, key::pliers, {{disable, "透明_st2_2_box_2"}, {hide, "st2_2_box_pench"}}},
    {"透明_st2_3_clock", item::tongs, key::tongs,
     {{disable, "透明_st2_3_clock"}, {hide, "st2_3_clock_tong"}, {hide, "obj_st02_3_tong"}}},
    {"透明_st2_3_locker_2a", item::glue, key::glue,
     {{disable, "透明_st2_3_locker_2a"}, {hide, "st2_3_locker_glue"}, {hide, "obj_st02_3_glue"}}},
    {"透明_st2_3_locker_3a", item::beaker, key::beaker,
     {{disable, "透明_st2_3_locker_3a"}, {hide, "st2_3_locker_beaker"}, {hide, "obj_st02_3_beaker"}}},
    {"透明_st2_1_bb_z", item::stick, key::stick,
     {{disable, "透明_st2_1_bb_z"}, {hide, "st2_1_bb_z_take"}, {hide, "st2_1_bb_take"}, {hide, "obj_st02_1_take"}}},
    {"透明_st2_2_floor_match", item::match, key::match,
     {{disable, "透明_st2_2_floor_match"}, {hide, "st2_2_floor_match"}, {hide, "obj_st02_2_match"}}},
    {"透明_st2_3_fridge_h_ice", item::ice, key::ice, {{disable, "透明_st2_3_fridge_h_ice"}, {hide, "st2_3_fridge_h_ice"}}},
    {"透明_st2_3_fridge_l_box", item::cheese, key::cheese,
     {{disable, "透明_st2_3_fridge_l_box"}, {hide, "st2_3_fridge_l_box_cheese"}}},
    {"透明_st2_1_r_2", item::doorKey, key::doorKey, {{disable, "透明_st2_1_r_2"}, {hide, "st2_1_r_key"}, {hide, "obj_st02_1_key"}}},
};

// Glue on the pin or the stick, and the pin on the stick: three ways to the
// same stick with a pin, each with its own key. The glue stays in the box.
// A spot with several rows tries them in this order.
const std::vector<stages::Combination> combinations = {
    {"透明_z_itm_pin", item::pin, item::glue, item::pinWithGlue, key::pinWithGlue},
    {"透明_z_itm_take", item::stick, item::glue, item::stickWithGlue, key::stickWithGlue},
    {"透明_z_itm_take", item::stick, item::pinWithGlue, item::stickWithPin, key::stickPinFromStickAndPinGlue, true},
    {"透明_z_itm_take_glue", item::stickWithGlue, item::pin, item::stickWithPin, key::stickPinFromStickGlueAndPin, true},
    {"透明_z_itm_take_glue", item::stickWithGlue, item::pinWithGlue, item::stickWithPin, key::stickPinFromBothGlued, true},
};

// ==== new game and continue ===========================================================
const std::vector<std::string> resetList = {
    key::pin, key::oiler, key::boxOiled, key::pliers, key::tongs, key::wireCut, key::leftLocker,
    key::rightLocker, key::glue, key::beaker, key::stick, key::stickWithGlue, key::pinWithGlue,
    key::stickPinFromStickGlueAndPin, key::stickPinFromBothGlued, key::stickPinFromStickAndPinGlue,
    key::balloonPopped, key::match, key::ice, key::fridgeBoxOpen, key::cheese, key::mouseFed,
    key::beakerSetDown, key::iceInBeaker, key::iceMelted, key::liquid, key::devicePoured, key::doorKey,
};

// The cabinet's door is not stored: with the oil can still inside, a continue shows it shut.
const std::vector<stages::RestoreRule> restoreRules = {
    {key::pin,
     {{disable, "透明_st2_2_keiji"}, {hide, "st2_2_keiji_pin"}, {hide, "st2_2_l_pin"}, {hide, "obj_st02_2_pin"}, {give, item::pin}}},
    {key::oiler,
     {{disable, "透明_st2_2_cabinet_2"}, {hide, "st2_2_cabinet_oiler"}, {hide, "st2_2_l_oiler"}, {hide, "obj_st02_2_oiler"},
      {disable, "透明_st2_2_cabinet_1"}, {hide, "st2_2_cabinet_close"}, {hide, "st2_2_l_cabinet_close"},
      {hide, "obj_st02_2_cabinet_close"}, {give, item::oiler}}},
    {key::boxOiled,
     {{take, item::oiler}, {disable, "透明_st2_2_box_1"}, {hide, "st2_2_box_close"}, {show, "st2_2_l_box_open"},
      {show, "obj_st02_2_box_open"}, {enable, "透明_st2_2_box_2"}, {hint}}},
    {key::pliers, {{disable, "透明_st2_2_box_2"}, {hide, "st2_2_box_pench"}, {give, item::pliers}}},
    {key::tongs, {{disable, "透明_st2_3_clock"}, {hide, "st2_3_clock_tong"}, {hide, "obj_st02_3_tong"}, {give, item::tongs}}},
    {key::wireCut,
     {{take, item::pliers}, {disable, "透明_st2_3_wire_1"}, {disable, "透明_st2_3_locker_1"}, {hide, "st2_3_locker_wire"},
      {hide, "obj_st02_3_wire"}, {show, "st2_3_locker_close_r"}, {show, "st2_3_locker_close_l"},
      {enable, "透明_st2_3_locker_2"}, {enable, "透明_st2_3_locker_3"}, {hint}}},
    {key::leftLocker,
     {{disable, "透明_st2_3_locker_2"}, {hide, "st2_3_locker_close_l"}, {hide, "obj_st02_3_locker_l"}, {enable, "透明_st2_3_locker_2a"}}},
    {key::rightLocker,
     {{disable, "透明_st2_3_locker_3"}, {hide, "st2_3_locker_close_r"}, {hide, "obj_st02_3_locker_r"}, {enable, "透明_st2_3_locker_3a"}}},
    {key::glue, {{disable, "透明_st2_3_locker_2a"}, {hide, "st2_3_locker_glue"}, {hide, "obj_st02_3_glue"}, {give, item::glue}}},
    {key::beaker,
     {{disable, "透明_st2_3_locker_3a"}, {hide, "st2_3_locker_beaker"}, {hide, "obj_st02_3_beaker"}, {give, item::beaker}}},
    {key::stick,
     {{disable, "透明_st2_1_bb_z"}, {hide, "st2_1_bb_z_take"}, {hide, "st2_1_bb_take"}, {hide, "obj_st02_1_take"},
      {give, item::stick}}},
    {key::stickWithGlue, {{take, item::stick}, {give, item::stickWithGlue}}},
    {key::pinWithGlue, {{take, item::pin}, {give, item::pinWithGlue}}},
    {key::stickPinFromStickGlueAndPin, {{take, item::pin}, {take, item::stickWithGlue}, {give, item::stickWithPin}}},
    {key::stickPinFromBothGlued, {{take, item::pinWithGlue}, {take, item::stickWithGlue}, {give, item::stickWithPin}}},
    {key::stickPinFromStickAndPinGlue, {{take, item::stick}, {take, item::pinWithGlue}, {give, item::stickWithPin}}},
    {key::balloonPopped,
     {{take, item::stickWithPin}, {disable, "透明_st2_2_bln_1"}, {disable, "透明_bg_st02_2_2"}, {show, "obj_st02_2_match"},
      {hide, "obj_st02_2_bln"}, {enable, "透明_bg_st02_2_3"}, {hint}}},
    {key::match,
     {{disable, "透明_st2_2_floor_match"}, {hide, "st2_2_floor_match"}, {hide, "obj_st02_2_match"}, {give, item::match}}},
    {key::ice, {{disable, "透明_st2_3_fridge_h_ice"}, {hide, "st2_3_fridge_h_ice"}, {give, item::ice}}},
    {key::fridgeBoxOpen,
     {{disable, "透明_st2_3_fridge_l_z"}, {disable, "透明_st2_3_fridge_l"}, {hide, "st2_3_fridge_l_ice"}, {hide, "st2_3_fridge_l_box_anm"},
      {enable, "透明_st2_3_fridge_l_box"}, {enable, "透明_st2_3_fridge_l2"}, {hint}}},
    {key::cheese, {{disable, "透明_st2_3_fridge_l_box"}, {hide, "st2_3_fridge_l_box_cheese"}, {give, item::cheese}}},
    {key::mouseFed,
     {{take, item::cheese}, {disable, "透明_st2_1_plate_1"}, {disable, "透明_st2_1_l_1"}, {disable, "透明_st2_1_l_2"},
      {hide, "st2_1_l_nezu"}, {hide, "st2_1_l_z_nezu"}, {hide, "obj_st02_1_nezu"}, {enable, "透明_st2_1_l_1a"},
      {disable, "透明_st2_1_l_z_1"}, {enable, "透明_st2_1_l_z_2"}, {hint}}},
    {key::beakerSetDown,
     {{take, item::beaker}, {disable, "透明_st2_1_l_z_2"}, {show, "st2_1_l_z_beaker"}, {show, "st2_1_l_beaker"},
      {show, "obj_st02_1_beaker"}, {enable, "透明_st2_1_l_z_3"}, {hint}}},
    {key::iceInBeaker,
     {{take, item::ice}, {disable, "透明_st2_1_l_z_3"}, {show, "st2_1_l_z_ice"}, {show, "st2_1_l_ice"},
      {show, "obj_st02_1_ice"}, {enable, "透明_st2_1_l_z_4"}}},
    {key::iceMelted,
     {{take, item::match}, {disable, "透明_st2_1_l_z_4"}, {hide, "st2_1_l_z_ice"}, {hide, "st2_1_l_ice"},
      {hide, "obj_st02_1_ice"}, {show, "st2_1_l_z_liq"}, {show, "st2_1_l_liq"}, {show, "obj_st02_1_liq"},
      {enable, "透明_st2_1_l_z_5"}}},
    {key::liquid,
     {{take, item::tongs}, {disable, "透明_st2_1_l_z_5"}, {hide, "st2_1_l_liq"}, {hide, "st2_1_l_z_liq"},
      {hide, "obj_st02_1_liq"}, {give, item::liquid}, {hide, "obj_st02_1_beaker"}, {hide, "st2_1_l_beaker"},
      {hide, "st2_1_l_z_beaker"}}},
    {key::devicePoured,
     {{take, item::liquid}, {disable, "透明_st2_1_tt_1"}, {disable, "透明_st2_1_r_1"}, {hide, "st2_1_r_close"},
      {hide, "st2_1_r_anm"}, {show, "obj_st02_1_tt"}, {show, "obj_st02_1_key"}, {enable, "透明_st2_1_r_2"}, {hint}}},
    {key::doorKey, {{give, item::doorKey}, {disable, "透明_st2_1_r_2"}, {hide, "st2_1_r_key"}, {hide, "obj_st02_1_key"}}},
};

// ==== hints ===========================================================================
// The last holding rule wins, so the id is that of the earliest milestone
// not yet reached: 2001 until the box is oiled, … 2007 until the liquid is
// poured, then 2008. From 2007 on only the first hint button is shown.
const std::vector<stages::HintRule> hintRules = {
    {key::devicePoured, true, "2008", false, false},
    {key::devicePoured, false, "2007", false, false},
    {key::beakerSetDown, false, "2006", true, false},
    {key::mouseFed, false, "2005", true, false},
    {key::fridgeBoxOpen, false, "2004", true, false},
    {key::balloonPopped, false, "2003", true, true},
    {key::wireCut, false, "2002", true, true},
    {key::boxOiled, false, "2001", true, true},
};

// The tables must stay defined above this object: within one source file, namespace-scope objects
// are initialised in order of definition, and the initialisers below read them. In restoreRules,
// the rule that gives an item stands before any rule that takes it. For example, pin gives the
// pin, pinWithGlue swaps it for the glued pin, and stickPinFromBothGlued takes that in turn. Keep
// that order when adding rules. The firstHint value agrees with hintRules, where a room with no
// key set ends on 2001.
const stages::StageData stage2{
    .scene = "st12",
    .number = "2",
    .firstHint = "2001",
    .hintButton3 = true,
    .clearFlag = key::cleared,
    .clearText = "txt_clear_2",
    .exitSpot = "透明_st2_2_door_2",
    .views = {"bg_st02_0", "bg_st02_1", "bg_st02_2", "bg_st02_3"},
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

// ==== the lockers and the mouse's place ===============================================
constexpr st12::Locker leftLocker{key::leftLocker, "透明_st2_3_locker_2", "st2_3_locker_close_l", "obj_st02_3_locker_l",
                                   "透明_st2_3_locker_2a"};
// The two lockers do not depend on each other and can be opened in either order after the wire is
// cut. The inside spot of the left one is the glue's pick-up, that of the right one the beaker's.
constexpr st12::Locker rightLocker{key::rightLocker, "透明_st2_3_locker_3", "st2_3_locker_close_r", "obj_st02_3_locker_r",
                                    "透明_st2_3_locker_3a"};

// The two placings form a chain: the next spot of this one, 透明_st2_1_l_z_3, is the spot of the ice
// below, whose next spot is 透明_st2_1_l_z_4, where the match is used. The last field is true here
// because a hint rule watches beakerSetDown.
constexpr st12::Placing beakerAtPlace{item::beaker, key::beakerSetDown, "透明_st2_1_l_z_2", "st2_1_l_z_beaker",
                                      "st2_1_l_beaker", "obj_st02_1_beaker", "透明_st2_1_l_z_3", true};
// The last field is false because no hint rule looks at iceInBeaker, so setting this key cannot
// change the hint id.
constexpr st12::Placing iceInBeaker{item::ice, key::iceInBeaker, "透明_st2_1_l_z_3", "st2_1_l_z_ice",
                                    "st2_1_l_ice", "obj_st02_1_ice", "透明_st2_1_l_z_4", false};

}  // namespace

// The base class receives stage2 from this file's static data. An st12 constructed during the
// static initialisation of another source file could run before stage2 is filled, so create it
// only after start-up.
st12::st12() : StageController(stage2) {}

// ==== item close-ups: the stick ===========================================================

void st12::onTap透明_z_itm_take(SceneObject& me) { combineAtSpot(me, "透明_z_itm_take"); }
void st12::onTap透明_z_itm_take_glue(SceneObject& me) { combineAtSpot(me, "透明_z_itm_take_glue"); }

// The row is chosen by two values, the item in the close-up (through its spot) and the item
// selected in the inventory. With the plain stick shown and the glued pin selected, the glue row
// fails on the selected item and the next row matches, giving the stick with a pin under key
// stickPinFromStickAndPinGlue.
void st12::combineAtSpot(SceneObject& me, const std::string& spot) {
    const std::string with = selected();
    // Each pair of spot and selected item occurs once in the table, so the first match is also the
    // sole one. If a second row with the same pair were added, it would never be reached from
    // here.
    auto row = std::find_if(combinations.begin(), combinations.end(),
                            [&](const stages::Combination& c) { return c.spot == spot && c.with == with; });
    // An item without a row, or no matching selection, changes no state. A plain pin on the plain
    // stick ends here, since one of the two has to carry glue first.
    if (row == combinations.end()) {
        closeDialogue();
        return;
    }
    onTapCombination(me, *row);
}

// ==== wall 2: the cabinet and the box (up_st2_2_l) ==========================================

// The cabinet's door swings open; not stored.
platform::Routine st12::onTap透明_st2_2_cabinet_1(SceneObject&) {
    // Disabling the spot before the first wait keeps a second tap from starting the same sequence
    // again. The oil can's spot is enabled last, 0.4 seconds later, when the door's picture is
    // gone from the close-up, the wider view and the wall.
    disable("透明_st2_2_cabinet_1");
    co_await wait(0.1);
    hide("st2_2_cabinet_close");
    hide("st2_2_l_cabinet_close");
    hide("obj_st02_2_cabinet_close");
    co_await wait(0.3);
    enable("透明_st2_2_cabinet_2");
}

// The clasp is rusted shut until it is oiled.
platform::Routine st12::onTap透明_st2_2_box_1(SceneObject&) {
    // An earlier message is put away before the item check, because the branch below may put up a
    // new one. A wrong item returns before any key, item or spot is touched, so the player can try
    // again.
    closeDialogue();
    if (selected() != item::oiler) {
        sound("lock");
        say("bg_altar_f留め金が動かない");
        co_return;
    }
    // The key is set ahead of the 4.7 seconds of waits that follow, so the step counts as done
    // from the tap on. If the sequence is cut short, the restore rule for boxOiled supplies the
    // finished state: oil can gone, box open, pliers within reach.
    setKey(key::boxOiled);
    take(item::oiler);
    disable("透明_st2_2_box_1");
    // The close button is off for the whole sequence, so the player cannot leave the close-up
    // while later steps still show and hide its pictures.
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st2_2_box_anm_01");
    co_await wait(1);
    show("st2_2_box_anm_02");
    co_await wait(1);
    show("st2_2_box_anm_03");
    co_await wait(1.5);
    sound("progress");
    // The three animation pictures are laid over the closed box and are removed together with it,
    // 4.2 seconds after the tap. The wider view and the wall get their open-box pictures at the
    // same moment, so the views agree when the player zooms out.
    hide("st2_2_box_close");
    show("st2_2_l_box_open");
    show("obj_st02_2_box_open");
    hide("st2_2_box_anm_01");
    hide("st2_2_box_anm_02");
    hide("st2_2_box_anm_03");
    co_await wait(0.5);
    enable("透明_st2_2_box_2");
    enable(閉じるボタン);
    // The call comes after its key is set. With boxOiled set and wireCut not, the last holding
    // rule gives 2002 instead of 2001.
    ヒント();
}

// ==== wall 3: the lockers (up_st2_3_locker, up_st2_3_wire) ======================================

// The pliers cut the wire that binds both lockers.
platform::Routine st12::onTap透明_st2_3_wire_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::pliers) co_return;
    setKey(key::wireCut);
    take(item::pliers);
    disable("透明_st2_3_wire_1");
    // This spot is the only zoom into the wire close-up, so disabling it makes that view
    // unreachable afterwards. That is why the four wire pictures shown below need no hiding at the
    // end.
    disable("透明_st2_3_locker_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st2_3_wire_anm_01");
    co_await wait(1);
    show("st2_3_wire_anm_02");
    co_await wait(1);
    show("st2_3_wire_anm_03");
    co_await wait(1);
    show("st2_3_wire_anm_04");
    // The bound lockers are one picture in the wider view. It is replaced by two separate closed
    // doors, because each locker later hides its own door.
    hide("st2_3_locker_wire");
    hide("obj_st02_3_wire");
    show("st2_3_locker_close_r");
    show("st2_3_locker_close_l");
    enable("透明_st2_3_locker_2");
    enable("透明_st2_3_locker_3");
    co_await wait(2);
    closeCloseUp();
    // The rest of the sequence runs in the view behind the wire close-up, so the close button is
    // turned off there as well and comes back half a second later.
    disable(閉じるボタン);
    sound("progress");
    co_await wait(0.5);
    enable(閉じるボタン);
    ヒント();
}

platform::Routine st12::onTap透明_st2_3_locker_2(SceneObject&) { co_await open(leftLocker); }
platform::Routine st12::onTap透明_st2_3_locker_3(SceneObject&) { co_await open(rightLocker); }

// The locker is taken by value, so the coroutine keeps its own copy across the waits. With a
// reference, a temporary argument could be gone after the first suspension. The strings inside are
// literals and last for the whole program. The spot for the contents is enabled after the door is
// hidden, so nothing can be picked through a closed door.
platform::Routine st12::open(Locker locker) {
    setKey(locker.key);
    disable(locker.spot);
    co_await wait(0.1);
    hide(locker.door);
    hide(locker.doorOnWall);
    co_await wait(0.3);
    enable(locker.inside);
}

// ==== wall 2: the balloon (up_st2_2_bln) =====================================================

// Out of reach by hand; the stick with a pin pops it and the match falls to the floor.
platform::Routine st12::onTap透明_st2_2_bln_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::stickWithPin) {
        say("bg_altar_f届かない");
        co_return;
    }
    setKey(key::balloonPopped);
    take(item::stickWithPin);
    disable("透明_st2_2_bln_1");
    // The balloon's only zoom goes off together with its tap spot, so this close-up is not opened
    // again and its five animation pictures can stay as they are.
    disable("透明_bg_st02_2_2");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st2_2_bln_anm_01");
    co_await wait(1);
    show("st2_2_bln_anm_02");
    co_await wait(1);
    sound("pan");
    show("st2_2_bln_anm_03");
    co_await wait(1);
    show("st2_2_bln_anm_04");
    co_await wait(1);
    show("st2_2_bln_anm_05");
    // The wall behind the close-up is updated while it is still covered: the match appears on the
    // floor and the balloon goes, ready for when the view closes two seconds later.
    show("obj_st02_2_match");
    hide("obj_st02_2_bln");
    co_await wait(2);
    sound("progress");
    closeCloseUp();
    // This zoom leads to the floor close-up where the match is picked up. It is enabled after the
    // popping sequence, so the match cannot be reached before the balloon has burst.
    enable("透明_bg_st02_2_3");
    ヒント();
}

// ==== wall 3: the fridge (up_st2_3_fridge_l_z) =================================================

// The match thaws the lower box open; the match stays in the box.
platform::Routine st12::onTap透明_st2_3_fridge_l_z(SceneObject&) {
    closeDialogue();
    if (selected() != item::match) co_return;
    // No take follows, and the restore rule for fridgeBoxOpen has none either, because the same
    // match is needed later to melt the ice. Taking it here would leave the room unsolvable.
    setKey(key::fridgeBoxOpen);
    disable("透明_st2_3_fridge_l_z");
    // The zoom to the frozen view is retired here and 透明_st2_3_fridge_l2 replaces it at the end,
    // so later visits skip the thawing view.
    disable("透明_st2_3_fridge_l");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st2_3_fridge_l_z_anm_01");
    co_await wait(1);
    sound("unlock");
    show("st2_3_fridge_l_z_anm_02");
    hide("st2_3_fridge_l_ice");
    co_await wait(1.5);
    // The view changes to the inside of the box, where a covering picture stays for one more
    // second before it is hidden. The cheese's spot is enabled half a second after that.
    switchCloseUp("up_st2_3_fridge_l_box");
    disable(閉じるボタン);
    co_await wait(1);
    sound("progress");
    hide("st2_3_fridge_l_box_anm");
    co_await wait(0.5);
    enable(閉じるボタン);
    enable("透明_st2_3_fridge_l_box");
    enable("透明_st2_3_fridge_l2");
    ヒント();
}

// ==== wall 1: the mouse and its plate (up_st2_1_l, up_st2_1_l_z, up_st2_1_plate) ===================

// Before the cheese the match only makes the mouse talk; the match stays in the box.
platform::Routine st12::onTap透明_st2_1_l_z_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::match) co_return;
    // This reaction changes no progress: it sets no key and uses no item. The spot is off just for
    // the 2.7 seconds it lasts, which stops overlapping runs, and is then enabled again so it can
    // be repeated.
    disable("透明_st2_1_l_z_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    sound("nezu");
    show("st2_1_l_z_nezu_talk");
    co_await wait(1.5);
    hide("st2_1_l_z_nezu_talk");
    co_await wait(0.5);
    enable(閉じるボタン);
    enable("透明_st2_1_l_z_1");
}

// The mouse eats the cheese and leaves its place.
platform::Routine st12::onTap透明_st2_1_plate_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::cheese) co_return;
    take(item::cheese);
    setKey(key::mouseFed);
    disable("透明_st2_1_plate_1");
    disable(閉じるボタン);
    // Both zooms of the mouse's area and the spot for its talk go off with the plate. They belong
    // to the state with the mouse present, and the restore rule for mouseFed disables the same
    // ones.
    disable("透明_st2_1_l_1");
    disable("透明_st2_1_l_2");
    disable("透明_st2_1_l_z_1");
    co_await wait(0.7);
    show("st2_1_plate_cheese");
    co_await wait(1.5);
    // The sequence moves between close-ups by itself: the mouse's place, then the plate, and
    // finally the wider view, about ten seconds after the tap. The close button is disabled again
    // after each openCloseUp, since more waits follow in the new view.
    openCloseUp("up_st2_1_l_z");
    disable(閉じるボタン);
    co_await wait(1);
    show("st2_1_l_z_nezu_anm_01");
    co_await wait(1);
    show("st2_1_l_z_nezu_anm_02");
    co_await wait(1);
    show("st2_1_l_z_nezu_anm_03");
    co_await wait(1.5);
    sound("nezu");
    openCloseUp("up_st2_1_plate");
    show("st2_1_plate_anm_01");
    disable(閉じるボタン);
    co_await wait(1);
    show("st2_1_plate_anm_02");
    co_await wait(1);
    // The mouse's place is opened again later for the beaker, so its animation pictures have to be
    // cleared, unlike those of views that are never revisited. The list also removes the mouse
    // itself from the place, the wider view and the wall, the three pictures named in the restore
    // rule.
    for (const char* picture : {"st2_1_plate_anm_02", "st2_1_plate_anm_01", "st2_1_plate_cheese", "st2_1_l_nezu",
                                "st2_1_l_z_nezu", "obj_st02_1_nezu", "st2_1_l_z_nezu_anm_01", "st2_1_l_z_nezu_anm_02",
                                "st2_1_l_z_nezu_anm_03"})
        hide(picture);
    co_await wait(1.5);
    switchCloseUp("up_st2_1_l");
    // The quiet zoom replaces the squeaking one, and 透明_st2_1_l_z_2 replaces the talk spot, so the
    // next tap at the mouse's place expects the beaker.
    enable("透明_st2_1_l_1a");
    enable("透明_st2_1_l_z_2");
    ヒント();
}

// ==== wall 1: the mouse's place (up_st2_1_l_z) ==================================================

platform::Routine st12::onTap透明_st2_1_l_z_2(SceneObject&) { co_await place(beakerAtPlace); }
platform::Routine st12::onTap透明_st2_1_l_z_3(SceneObject&) { co_await place(iceInBeaker); }

// The beaker, then the ice in it; anything else is not yet what the place needs.
platform::Routine st12::place(Placing p) {
    closeDialogue();
    if (selected() != p.item) {
        say("bg_altar_f先にやることがありそうだ");
        co_return;
    }
    // Item, key and spot change together before the wait. For the beaker this takes z_itm_beaker,
    // sets beakerSetDown and turns off 透明_st2_1_l_z_2; half a second later 透明_st2_1_l_z_3 goes on
    // and asks for the ice. Having one live spot at a time enforces the order of beaker, ice and
    // match.
    take(p.item);
    setKey(p.key);
    disable(p.spot);
    disable(閉じるボタン);
    show(p.inCloseUp);
    show(p.atPlace);
    show(p.onWall);
    co_await wait(0.5);
    enable(閉じるボタン);
    enable(p.next);
    // For the beaker the hint id moves from 2006 to 2007.
    if (p.milestone) ヒント();
}

// The match melts the ice in the beaker to a hot liquid.
platform::Routine st12::onTap透明_st2_1_l_z_4(SceneObject&) {
    closeDialogue();
    if (selected() != item::match) {
        say("bg_altar_f先にやることがありそうだ");
        co_return;
    }
    // The match can be used up here because no later step needs it. Reaching this spot requires
    // the mouse to be gone, which took the cheese, which took the fridge box the match had already
    // opened.
    take(item::match);
    setKey(key::iceMelted);
    disable("透明_st2_1_l_z_4");
    disable(閉じるボタン);
    co_await wait(0.7);
    // The still ice is hidden first because the nine frames below stand in for it. They are shown
    // one per second from 0.7 seconds on, and the liquid replaces them at 9.7 seconds.
    hide("st2_1_l_z_ice");
    hide("st2_1_l_ice");
    hide("obj_st02_1_ice");
    show("st2_1_l_z_ice_anm_01");
    co_await wait(1);
    show("st2_1_l_z_ice_anm_02");
    co_await wait(1);
    show("st2_1_l_z_ice_anm_03");
    co_await wait(1);
    show("st2_1_l_z_ice_anm_04");
    co_await wait(1);
    show("st2_1_l_z_ice_anm_05");
    co_await wait(1);
    show("st2_1_l_z_ice_anm_06");
    co_await wait(1);
    show("st2_1_l_z_ice_anm_07");
    co_await wait(1);
    show("st2_1_l_z_ice_anm_08");
    co_await wait(1);
    show("st2_1_l_z_ice_anm_09");
    co_await wait(1);
    sound("progress");
    // Each frame was drawn on top of the earlier ones without hiding them, so all nine have to go.
    // One left behind would cover the liquid when this view is opened again for the tongs.
    for (const char* frame : {"st2_1_l_z_ice_anm_01", "st2_1_l_z_ice_anm_02", "st2_1_l_z_ice_anm_03",
                              "st2_1_l_z_ice_anm_04", "st2_1_l_z_ice_anm_05", "st2_1_l_z_ice_anm_06",
                              "st2_1_l_z_ice_anm_07", "st2_1_l_z_ice_anm_08", "st2_1_l_z_ice_anm_09"})
        hide(frame);
    show("st2_1_l_z_liq");
    show("st2_1_l_liq");
    show("obj_st02_1_liq");
    co_await wait(0.5);
    enable(閉じるボタン);
    enable("透明_st2_1_l_z_5");
}

// Too hot to hold by hand: the tongs lift the liquid out, beaker and all.
platform::Routine st12::onTap透明_st2_1_l_z_5(SceneObject&) {
    closeDialogue();
    if (selected() != item::tongs) {
        say("bg_altar_f熱くて持てない");
        co_return;
    }
    // Here the item is taken at once but the key is set only after 4.7 seconds of waits. Until
    // then a continue still finds the tongs' key and iceMelted without liquid, so the rules hand
    // back the tongs and leave this spot enabled for another try.
    take(item::tongs);
    disable("透明_st2_1_l_z_5");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st2_1_l_z_liq_anm_01");
    co_await wait(1.5);
    show("st2_1_l_z_liq_anm_02");
    co_await wait(2.5);
    sound("get");
    give(item::liquid);
    setKey(key::liquid);
    // Liquid and beaker each have a picture in the close-up, the wider view and on the wall, and
    // all six go along with the two animation pictures. The restore rule for liquid hides the same
    // six.
    for (const char* picture : {"st2_1_l_liq", "st2_1_l_z_liq", "obj_st02_1_liq", "st2_1_l_z_liq_anm_01",
                                "st2_1_l_z_liq_anm_02", "obj_st02_1_beaker", "st2_1_l_beaker", "st2_1_l_z_beaker"})
        hide(picture);
    // The item's name also serves as the name of its close-up, so the player sees the new item
    // right away.
    openCloseUp(item::liquid);
}

// ==== wall 1: the right-hand device (up_st2_1_r, up_st2_1_tt) =====================================

// The hot liquid poured in opens the device; the key lies inside.
platform::Routine st12::onTap透明_st2_1_tt_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::liquid) co_return;
    setKey(key::devicePoured);
    take(item::liquid);
    disable("透明_st2_1_tt_1");
    // This is the only zoom into the pouring close-up. With it off, the three pouring pictures can
    // remain, since that view does not come back.
    disable("透明_st2_1_r_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st2_1_tt_anm_01");
    co_await wait(1.5);
    show("st2_1_tt_anm_02");
    co_await wait(1.5);
    show("st2_1_tt_anm_03");
    // This picture belongs to the view behind the current one. It is put up two seconds early so
    // that the device is already in its changed state when the close-up closes, and is removed 1.5
    // seconds later along with the closed cover, leaving the key in view.
    show("st2_1_r_anm");
    co_await wait(2);
    closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1.5);
    sound("progress");
    hide("st2_1_r_close");
    hide("st2_1_r_anm");
    show("obj_st02_1_tt");
    show("obj_st02_1_key");
    co_await wait(0.5);
    enable(閉じるボタン);
    // The key's pick-up opens up last, once the cover is gone and the close button works again.
    enable("透明_st2_1_r_2");
    ヒント();
}

// ==== wall 2: the door (up_st2_2_door, up_st2_2_keyhole) =======================================

// Once the key has turned, the close button stays off: the only way on is the exit.
platform::Routine st12::onTap透明_st2_2_keyhole(SceneObject&) {
    closeDialogue();
    if (selected() != item::doorKey) co_return;
    // No key is set for this step. After a continue the rule for doorKey gives the item again and
    // the keyhole works as before, so the door can simply be unlocked a second time.
    take(item::doorKey);
    // The zoom to the keyhole goes off along with the keyhole itself, so after the view returns to
    // the door it cannot be opened again during the remaining waits.
    disable("透明_st2_2_door");
    disable("透明_st2_2_keyhole");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st2_2_keyhole_anm_01");
    co_await wait(1.5);
    sound("unlock");
    show("st2_2_keyhole_anm_02");
    co_await wait(2);
    closeCloseUp();  // back to the door
    disable(閉じるボタン);
    co_await wait(1.5);
    sound("progress");
    hide("st2_2_door_close");
    co_await wait(0.5);
    // This spot is bound to stageClear and named as exitSpot in stage2. It goes live 6.2 seconds
    // after the tap, once the closed door has been hidden, so the stage cannot be finished through
    // a door that still looks shut.
    enable("透明_st2_2_door_2");
}
