/*
 * Runs one stage of a tap-and-solve puzzle game. The tables describe spots, close-ups, pick-ups
 * and hints and reach StageController through stage3, while spots that need an item check, timed
 * pictures or puzzle logic are bound to member functions. Progress is kept in keys, but the
 * settings of the box buttons, lamps and lever exist just as pictures shown or hidden, read back
 * with isShown. A typical handler tests the selected item, disables its spot, plays pictures
 * between waits and enables the next spot, so the enabled spots keep the puzzle's order. The
 * continue rules have to rebuild the pictures and spots that the handlers leave behind.
 */
#include "stages/st13.hpp"

using stages::on;

namespace {

using enum stages::Op;
using enum stages::Standard;

// ==== state keys ====================================================================
namespace key {
// The same constants are used by the handlers, the reset list, the continue rules and the hint
// rules, so a new key needs an entry in the reset list and a restore rule, or a continue loses its
// step.
constexpr const char* battery = "itm_battery_st3";
constexpr const char* boxCoverOpened = "proc_st3_z_cover_入力成功";
constexpr const char* batteryInBox = "proc_st3_itm_battery_入力成功";
constexpr const char* codeSolved = "proc_st3_chk_color入力成功";  // the right cabinet is open
constexpr const char* cheese = "itm_cheese_st3";
constexpr const char* boxCoverOpenedAgain = "proc_st3_z_cover_2入力成功";
// Set when the battery comes back out of the box. From then on the box is dark, and its restore
// rule also undoes the 110 pictures that the codeSolved rule shows.
constexpr const char* batteryTakenBack = "itm_battery2_st3";
constexpr const char* leverSwitch = "itm_switch_st3";
constexpr const char* switchFitted = "proc_st3_itm_switch_入力成功";
constexpr const char* drawerOpened = "proc_st3_lock_2100_入力成功";
constexpr const char* screwdriver = "itm_driver_m_st3";
constexpr const char* lampCoverOff = "proc_st3_itm_driver_m1";
constexpr const char* batteryInLamp = "proc_st3_itm_battery2";
constexpr const char* cap = "itm_cap_st3";
constexpr const char* handle = "itm_handle_st3";
constexpr const char* handleFitted = "proc_st3_itm_handle_入力成功";
constexpr const char* capAsEye = "proc_st3_itm_cap_入力成功";  // the lower left cabinet is open
constexpr const char* emptyFlask = "itm_flask_1_st3";
constexpr const char* filledFlask = "itm_flask_2_st3";
// The flask on the stand and the open door are never stored: a continue
// gives the filled flask back and shows the door shut.
constexpr const char* cleared = "st3_ステジージクリアー";
}  // namespace key

// ==== items =========================================================================
namespace item {
// An item's name is also the name of its close-up: the handlers pass these constants to
// openCloseUp right after giving the item.
constexpr const char* battery = "z_itm_battery";
constexpr const char* cheese = "z_itm_cheese";
constexpr const char* battery2 = "z_itm_battery2";  // the same battery, back out of the box
constexpr const char* leverSwitch = "z_itm_switch";
constexpr const char* screwdriver = "z_itm_driver_m";  // never used up
constexpr const char* cap = "z_itm_cap";
constexpr const char* handle = "z_itm_handle";
constexpr const char* emptyFlask = "z_itm_flask_1";
constexpr const char* filledFlask = "z_itm_flask_2";
}  // namespace item

// The battery has two names but one picture. The box accepts battery and the right lamp accepts
// battery2, so the first cannot be used in the lamp before it has been through the box.
const std::vector<stages::Item> items = {
    {item::battery, "Images/Stage/92_up/itm_battery1"},
    {item::cheese, "Images/Stage/92_up/itm_cheese"},
    {item::battery2, "Images/Stage/92_up/itm_battery1"},
    {item::leverSwitch, "Images/Stage/92_up/itm_switch"},
    {item::screwdriver, "Images/Stage/92_up/itm_driver_m"},
    {item::cap, "Images/Stage/92_up/itm_cap"},
    {item::handle, "Images/Stage/92_up/itm_handle"},
    {item::emptyFlask, "Images/Stage/92_up/itm_flask_1"},
    {item::filledFlask, "Images/Stage/92_up/itm_flask_2"},
};

// ==== spots =========================================================================
const std::vector<stages::Binding> bindings = {
    {"移動_st03_01_左", move},
    {"移動_st03_02_右", move},
    {"透明_bg_st03_1_1", zoom},
    {"透明_st3_1_r_1", zoom},
    {"透明_st3_1_r_2", zoom},
    {"透明_bg_st03_2_1", zoom},
    {"透明_st3_2_r_1", zoom},
    {"透明_st3_2_r_2", zoom},
    {"透明_st3_2_r_3", zoom},
    {"透明_st3_2_cabinet_l_t_1", zoom},
    {"透明_st3_2_cabinet_l_t_2", zoom},
    {"透明_st3_2_weight", pickUp},
    {"透明_st3_2_cabinet_r_1", zoom},
    {"透明_st3_2_cabinet_r_t_1", zoom},
    {"透明_st3_2_pro_1", zoom},
    {"透明_st3_2_pro_2", zoom},
    {"透明_st3_2_pro_z_1", on(&st13::onTap透明_st3_2_pro_z_1)},
    {"透明_st3_2_pro_z_2", on(&st13::onTap透明_st3_2_pro_z_2)},
    {"透明_st3_2_pro_z_3", on(&st13::onTap透明_st3_2_pro_z_3)},
    {"透明_st3_2_pro_r", on(&st13::onTap透明_st3_2_pro_r)},
    {"透明_st3_2_pro_g", on(&st13::onTap透明_st3_2_pro_g)},
    {"透明_st3_2_pro_b", on(&st13::onTap透明_st3_2_pro_b)},
    {"透明_st3_2_cabinet_r_2", pickUp},
    {"透明_st3_2_pro_z_4", on(&st13::onTap透明_st3_2_pro_z_4)},
    {"透明_bg_st03_1_2", zoom},
    {"透明_st3_1_l_1", zoom},
    {"透明_st3_1_l_2", zoom},
    {"透明_st3_1_l_3", zoom},
    {"透明_st3_1_nezu_1", on(&st13::onTap透明_st3_1_nezu_1)},
    {"透明_st3_1_drw_1", zoom},
    {"透明_st3_1_pro_1", zoom},
    {"透明_st3_1_pro_2", zoom},
    {"透明_st3_1_pro_3", zoom},
    {"透明_st3_1_pro_l_z_1", on(&st13::onTap透明_st3_1_pro_l_z_1)},
    {"透明_st3_1_pro_4", on(&st13::onTap透明_st3_1_pro_4)},
    {"透明_st3_1_pro_5", on(&st13::onTap透明_st3_1_pro_5)},
    {"透明_st3_1_pro_6", on(&st13::onTap透明_st3_1_pro_6)},
    {"透明_st3_1_pro_l_z_2", on(&st13::onTap透明_st3_1_pro_l_z_2)},
    {"透明_st3_1_pro_l_z_3", on(&st13::onTap透明_st3_1_pro_l_z_3)},
    {"透明_st3_1_pro_r_z_1", on(&st13::onTap透明_st3_1_pro_r_z_1)},
    {"透明_st3_1_pro_r_z_2", on(&st13::onTap透明_st3_1_pro_r_z_2)},
    {"透明_st3_1_pro_l_z_2a", on(&st13::onTap透明_st3_1_pro_l_z_2a)},
    {"透明_st3_1_pro_l_z_3a", on(&st13::onTap透明_st3_1_pro_l_z_3a)},
    {"透明_st3_1_drw_2", pickUp},
    {"透明_st3_1_pro_4a", on(&st13::onTap透明_st3_1_pro_4a)},
    {"透明_st3_1_pro_5a", on(&st13::onTap透明_st3_1_pro_5a)},
    {"透明_st3_1_pro_6a", on(&st13::onTap透明_st3_1_pro_6a)},
    {"透明_st3_1_pro_7a", on(&st13::onTap透明_st3_1_pro_7a)},
    {"透明_st3_1_pro_8a", on(&st13::onTap透明_st3_1_pro_8a)},
    {"透明_st3_1_pro_9a", on(&st13::onTap透明_st3_1_pro_9a)},
    {"透明_bg_st03_2_2", zoom},
    {"透明_st3_2_l_1", zoom},
    {"透明_st3_2_l_2", zoom},
    {"透明_st3_2_sink_r", zoom},
    {"透明_st3_2_tap_r_1", on(&st13::onTap透明_st3_2_tap_r_1)},
    {"透明_st3_2_tap_r_2", on(&st13::onTap透明_st3_2_tap_r_2)},
    {"透明_st3_2_sink_l_1", zoom},
    {"透明_st3_2_tap_l_1", on(&st13::onTap透明_st3_2_tap_l_1)},
    {"透明_st3_2_r_4", zoom},
    {"透明_st3_2_bear_1", on(&st13::onTap透明_st3_2_bear_1)},
    {"透明_st3_2_cabinet_l_b", pickUp},
    {"透明_st3_1_stand_1", on(&st13::onTap透明_st3_1_stand_1)},
    {"透明_st3_2_sink_l_2", on(&st13::onTap透明_st3_2_sink_l_2)},
    {"透明_st3_1_r_3", stageClear},
    {"透明_bg_st03_new", newGame},
    {"透明_bg_st03_con", continueGame},
    {"HELPTESTボタン", hintButton},
    // 透明_st3_1_pro_99 is bound to nothing: once enabled it only keeps taps
    // off the lamp device.
};

// The two room views lead to each other, one arrow each way.
const std::vector<stages::Arrow> arrows = {
    {"移動_st03_01_左", "bg_st03_2"},
    {"移動_st03_02_右", "bg_st03_1"},
};

// Two spots lead to up_st3_2_pro_z. The first works until the battery is in the box, the second
// from the solved code until the battery is taken back; between the two the inside cannot be
// reached, because the code is being entered.
const std::vector<stages::Zoom> zooms = {
    {"透明_bg_st03_1_1", "up_st3_1_r"},
    {"透明_st3_1_r_1", "up_st3_1_pic"},
    {"透明_st3_1_r_2", "up_st3_1_door_z"},
    {"透明_bg_st03_1_2", "up_st3_1_l"},
    {"透明_st3_1_l_1", "up_st3_1_nezu", "nezu"},  // the mouse squeaks
    {"透明_st3_1_l_2", "up_st3_1_drw"},
    {"透明_st3_1_l_3", "up_st3_1_pro"},
    {"透明_st3_1_drw_1", "up_st3_1_drw_z"},
    {"透明_st3_1_pro_1", "up_st3_1_stand"},
    {"透明_st3_1_pro_2", "up_st3_1_pro_r_z"},
    {"透明_st3_1_pro_3", "up_st3_1_pro_l_z"},
    {"透明_bg_st03_2_1", "up_st3_2_r"},
    {"透明_st3_2_r_1", "up_st3_2_cabinet_l_t"},
    {"透明_st3_2_r_2", "up_st3_2_cabinet_r"},
    {"透明_st3_2_r_3", "up_st3_2_cabinet_r_t"},
    {"透明_st3_2_r_4", "up_st3_2_cabinet_l_b"},
    {"透明_st3_2_cabinet_l_t_1", "up_st3_2_weight"},
    {"透明_st3_2_cabinet_l_t_2", "up_st3_2_bear"},
    {"透明_st3_2_cabinet_r_1", "up_st3_2_cabinet_r_hint"},
    {"透明_st3_2_cabinet_r_t_1", "up_st3_2_pro"},
    {"透明_st3_2_pro_1", "up_st3_2_pro_z"},
    {"透明_st3_2_pro_2", "up_st3_2_pro_z"},
    {"透明_bg_st03_2_2", "up_st3_2_l"},
    {"透明_st3_2_l_1", "up_st3_2_sink_l"},
    {"透明_st3_2_l_2", "up_st3_2_sink_r"},
    {"透明_st3_2_sink_l_1", "up_st3_2_tap_l"},
    {"透明_st3_2_sink_r", "up_st3_2_tap_r"},
};

// Taking the screwdriver frees the left lamp's buttons (green stays lit)
// and puts the lever at position 2.
const stages::Steps screwdriverTaken = {
    {disable, "透明_st3_1_drw_2"}, {hide, "st3_1_drw_driver"},        {enable, "透明_st3_1_pro_3"},
    {enable, "透明_st3_1_pro_4"},  {disable, "透明_st3_1_pro_5"},     {enable, "透明_st3_1_pro_6"},
    {hide, "st3_1_pro_l_z_anm"},   {show, "st3_1_pro_l_z_anm_r"},     {disable, "透明_st3_1_pro_l_z_2"},
    {enable, "透明_st3_1_pro_l_z_3"},
};

// One object is drawn at several distances: the battery has pictures in its own close-up, the
// cabinet, the cabinets' close-up and the room. A pick-up has to hide every one of them, or the
// object would still be seen after stepping back. The entries ending in true are those whose
// restore rules also contain a hint step.
const std::vector<stages::PickUp> pickUps = {
    {"透明_st3_2_weight", item::battery, key::battery,
     {{disable, "透明_st3_2_weight"},
      {hide, "st3_2_weight_battery"},
      {hide, "st3_2_cabinet_l_t_battery"},
      {hide, "st3_2_r_battery"},
      {hide, "obj_st03_2_battery"}}},
    {"透明_st3_2_cabinet_r_2", item::cheese, key::cheese,
     {{disable, "透明_st3_2_cabinet_r_2"}, {hide, "st3_2_cabinet_r_cheese"}, {hide, "st3_2_r_cheese"}, {hide, "obj_st03_2_cheese"}},
     true},
    {"透明_st3_2_cabinet_l_b", item::emptyFlask, key::emptyFlask,
     {{disable, "透明_st3_2_cabinet_l_b"}, {hide, "st3_2_cabinet_l_b_flask"}, {hide, "st3_2_r_flask"}, {hide, "obj_st03_2_flask"}},
     true},
    {"透明_st3_1_drw_2", item::screwdriver, key::screwdriver, screwdriverTaken, true},
};

// ==== new game and continue ===========================================================
const std::vector<std::string> resetList = {
    key::battery,       key::boxCoverOpened, key::batteryInBox, key::codeSolved,    key::cheese,
    key::boxCoverOpenedAgain, key::batteryTakenBack, key::leverSwitch, key::switchFitted, key::drawerOpened,
    key::screwdriver,   key::lampCoverOff,   key::batteryInLamp, key::cap,          key::handle,
    key::handleFitted,  key::capAsEye,       key::emptyFlask,   key::filledFlask,
};

// Once the drawer was opened the lamps come back as fixed settings: left
// green, then the lever at 2, then the right lamp red.
const std::vector<stages::RestoreRule> restoreRules = {
    {key::battery,
     {{disable, "透明_st3_2_weight"},
      {hide, "st3_2_weight_battery"},
      {hide, "st3_2_cabinet_l_t_battery"},
      {hide, "st3_2_r_battery"},
      {hide, "obj_st03_2_battery"},
      {give, item::battery}}},
    {key::boxCoverOpened, {{disable, "透明_st3_2_pro_z_1"}, {hide, "st3_2_pro_z_cover"}, {enable, "透明_st3_2_pro_z_2"}}},
    {key::batteryInBox,
     {{take, item::battery}, {disable, "透明_st3_2_pro_z_2"}, {disable, "透明_st3_2_pro_1"}, {show, "st3_2_pro_z_cover"},
      {show, "st3_2_pro_001"}, {show, "st3_2_cabinet_r_t_001"}, {show, "st3_2_r_code_001"}, {show, "obj_st03_2_code_001"},
      {show, "st3_2_pro_btn"}, {show, "st3_2_pro_btn_b"},
      {enable, "透明_st3_2_pro_r"}, {enable, "透明_st3_2_pro_g"}, {enable, "透明_st3_2_pro_b"}, {hint}}},
    {key::codeSolved,
     {{disable, "透明_st3_2_pro_r"}, {disable, "透明_st3_2_pro_b"}, {disable, "透明_st3_2_pro_g"},
      {disable, "透明_st3_2_cabinet_r_1"}, {hide, "st3_2_cabinet_r_close"}, {hide, "st3_2_r_cabinet_r_close"},
      {hide, "obj_st03_2_cabinet_r_close"}, {show, "st3_2_cabinet_r_cheese"}, {show, "st3_2_r_cheese"}, {show, "obj_st03_2_cheese"},
      {enable, "透明_st3_2_cabinet_r_2"}, {hide, "st3_2_pro_001"}, {hide, "st3_2_cabinet_r_t_001"}, {hide, "st3_2_r_code_001"},
      {hide, "obj_st03_2_code_001"}, {show, "st3_2_pro_110"}, {show, "st3_2_cabinet_r_t_110"}, {show, "st3_2_r_code_110"},
      {show, "obj_st03_2_code_110"}, {hide, "st3_2_pro_btn"}, {hide, "st3_2_pro_btn_r"}, {hide, "st3_2_pro_btn_g"},
      {hide, "st3_2_pro_btn_b"}, {enable, "透明_st3_2_pro_2"}, {enable, "透明_st3_2_pro_z_3"}}},
    {key::cheese,
     {{disable, "透明_st3_2_cabinet_r_2"},
      {hide, "st3_2_cabinet_r_cheese"},
      {hide, "st3_2_r_cheese"},
      {hide, "obj_st03_2_cheese"},
      {give, item::cheese},
      {hint}}},
    {key::boxCoverOpenedAgain,
     {{disable, "透明_st3_2_pro_z_3"}, {hide, "st3_2_pro_z_cover"}, {enable, "透明_st3_2_pro_z_4"}, {show, "st3_2_pro_z_battery"}}},
    {key::batteryTakenBack,
     {{give, item::battery2}, {disable, "透明_st3_2_pro_z_4"}, {hide, "st3_2_pro_z_battery"}, {hide, "st3_2_pro_110"},
      {hide, "st3_2_cabinet_r_t_110"}, {hide, "st3_2_r_code_110"}, {hide, "obj_st03_2_code_110"}, {hide, "st3_2_pro_001"},
      {hide, "st3_2_cabinet_r_t_001"}, {hide, "st3_2_r_code_001"}, {hide, "obj_st03_2_code_001"}, {disable, "透明_st3_2_pro_2"}}},
    {key::leverSwitch,
     {{take, item::cheese}, {disable, "透明_st3_1_nezu_1"}, {give, item::leverSwitch}, {hide, "st3_1_nezu_1"},
      {hide, "st3_1_nezu_anm"}, {hide, "st3_1_nezu_itm"}, {hide, "st3_1_l_nezu"}, {hide, "obj_st03_1_nezu"}, {hint}}},
    {key::switchFitted,
     {{take, item::leverSwitch}, {disable, "透明_st3_1_pro_l_z_1"}, {show, "st3_1_pro_l_z_anm"}, {show, "st3_1_pro_swc"},
      {show, "st3_1_l_swc"}, {enable, "透明_st3_1_pro_l_z_2"}}},
    {key::drawerOpened,
     {{disable, "透明_st3_1_pro_3"}, {disable, "透明_st3_1_pro_4"}, {disable, "透明_st3_1_pro_5"}, {disable, "透明_st3_1_pro_6"},
      {disable, "透明_st3_1_drw_1"}, {hide, "st3_1_drw_close"}, {hide, "st3_1_l_drawer_close"}, {hide, "obj_st03_1_drawer_close"},
      {enable, "透明_st3_1_drw_2"}, {hide, "st3_1_pro_1000"}, {show, "st3_1_pro_2100"}, {hide, "st3_1_pro_l_r"},
      {show, "st3_1_pro_l_g"}, {hide, "st3_1_pro_l_b"}, {hide, "st3_1_l_lamp_l_r"}, {show, "st3_1_l_lamp_l_g"},
      {hide, "st3_1_l_lamp_l_b"}, {hide, "obj_st03_1_lamp_l_r"}, {show, "obj_st03_1_lamp_l_g"}, {hide, "obj_st03_1_lamp_l_b"}}},
    {key::screwdriver, [] {
         // Builds the rule from the list that the pick-up itself uses, so taking the screwdriver
         // and continuing after it cannot drift apart. screwdriverTaken stands earlier in this
         // file, and objects at namespace scope are initialised from top to bottom, so it is
         // filled by the time this runs.
         stages::Steps s{{give, item::screwdriver}};
         s.insert(s.end(), screwdriverTaken.begin(), screwdriverTaken.end());
         // The hint step comes after the shared steps. It is kept out of screwdriverTaken because
         // lock_st3_2100 applies that list too, when the screwdriver is already taken.
         s.push_back({hint});
         return s;
     }()},
    {key::lampCoverOff, {{disable, "透明_st3_1_pro_r_z_1"}, {enable, "透明_st3_1_pro_r_z_2"}, {hide, "st3_1_pro_r_z_cover"}}},
    {key::batteryInLamp,
     {{take, item::battery2}, {show, "st3_1_pro_r_z_cover"}, {show, "st3_1_pro_r"}, {hide, "st3_1_pro_2100"},
      {show, "st3_1_pro_2110"}, {show, "st3_1_pro_r_r"}, {hide, "st3_1_pro_r_g"}, {hide, "st3_1_pro_r_b"},
      {show, "st3_1_l_lamp_r_r"}, {hide, "st3_1_l_lamp_r_g"}, {hide, "st3_1_l_lamp_r_b"}, {show, "obj_st03_1_lamp_r_r"},
      {hide, "obj_st03_1_lamp_r_g"}, {hide, "obj_st03_1_lamp_r_b"}, {disable, "透明_st3_1_pro_7a"}, {enable, "透明_st3_1_pro_8a"},
      {enable, "透明_st3_1_pro_9a"}, {hide, "st3_1_pro_l_r"}, {show, "st3_1_pro_l_g"}, {hide, "st3_1_pro_l_b"},
      {hide, "st3_1_l_lamp_l_r"}, {show, "st3_1_l_lamp_l_g"}, {hide, "st3_1_l_lamp_l_b"}, {hide, "obj_st03_1_lamp_l_r"},
      {show, "obj_st03_1_lamp_l_g"}, {hide, "obj_st03_1_lamp_l_b"}, {enable, "透明_st3_1_pro_4a"}, {disable, "透明_st3_1_pro_5a"},
      {enable, "透明_st3_1_pro_6a"}, {disable, "透明_st3_1_pro_l_z_2"}, {disable, "透明_st3_1_pro_l_z_3"},
      {disable, "透明_st3_1_pro_l_z_2a"}, {enable, "透明_st3_1_pro_l_z_3a"}, {hint}}},
    {key::cap,
     {{disable, "透明_st3_2_tap_r_1"}, {enable, "透明_st3_2_tap_r_2"}, {hide, "st3_2_tap_r_cap"}, {hide, "st3_2_sink_r_cap"},
      {give, item::cap}}},
    {key::handle,
     {{disable, "透明_st3_2_tap_r_2"}, {hide, "st3_2_tap_r_handle"}, {hide, "st3_2_sink_r_handle"}, {hide, "st3_2_l_tap_r"},
      {hide, "obj_st03_2_handle_r"}, {give, item::handle}}},
    {key::handleFitted,
     {{take, item::handle}, {disable, "透明_st3_2_tap_l_1"}, {disable, "透明_st3_2_sink_l_1"}, {show, "st3_2_tap_l_handle"},
      {show, "st3_2_sink_l_handle"}, {show, "st3_2_l_tap_l"}, {show, "obj_st03_2_handle_l"}, {enable, "透明_st3_2_sink_l_2"}, {hint}}},
    {key::capAsEye,
     {{take, item::cap}, {disable, "透明_st3_2_bear_1"}, {show, "st3_2_bear_eye"}, {show, "st3_2_r_eye"},
      {show, "st3_2_cabinet_l_t_eye"}, {hide, "st3_2_cabinet_l_b_close"}, {hide, "st3_2_r_cabinet_l_b_close"},
      {hide, "obj_st03_2_cabinet_l_b_close"}, {enable, "透明_st3_2_cabinet_l_b"}}},
    {key::emptyFlask,
     {{give, item::emptyFlask},
      {disable, "透明_st3_2_cabinet_l_b"},
      {hide, "st3_2_cabinet_l_b_flask"},
      {hide, "st3_2_r_flask"},
      {hide, "obj_st03_2_flask"},
      {hint}}},
    {key::filledFlask, {{take, item::emptyFlask}, {give, item::filledFlask}, {disable, "透明_st3_2_sink_l_2"}}},
};

// ==== hints ===========================================================================
// The last holding rule wins: 3001 until the box has its battery, 3002 until
// the cheese, 3003 until the switch, 3004 until the screwdriver, 3005 until
// the right lamp's battery, 3006 until the left tap's handle, 3007 until the
// flask, then 3008.
const std::vector<stages::HintRule> hintRules = {
    {key::emptyFlask, true, "3008", true, true},
    {key::emptyFlask, false, "3007", true, false},
    {key::handleFitted, false, "3006", true, false},
    {key::batteryInLamp, false, "3005", true, true},
    {key::screwdriver, false, "3004", true, false},
    {key::leverSwitch, false, "3003", false, false},
    {key::cheese, false, "3002", true, false},
    {key::batteryInBox, false, "3001", true, false},
};

// Gathers the tables above, which must stay above it so that they are initialised first. The reset
// list holds every key but cleared, which is passed on its own as the clear flag. The exit spot is
// enabled by lock_st3_1230 and nowhere else in this file.
const stages::StageData stage3{
    .scene = "st13",
    .number = "3",
    .firstHint = "3001",
    .hintButton3 = false,
    .clearFlag = key::cleared,
    .clearText = "txt_clear_3",
    .exitSpot = "透明_st3_1_r_3",
    .views = {"bg_st03_0", "bg_st03_1", "bg_st03_2"},
    .bindings = bindings,
    .arrows = arrows,
    .zooms = zooms,
    .items = items,
    .pickUps = pickUps,
    .combinations = {},
    .refusals = {},
    .resetList = resetList,
    .restoreRules = restoreRules,
    .hintRules = hintRules,
};

// ==== the colour-button box's pictures ================================================
// The code is red, green, blue as binary digits, 1 for a button pressed.
constexpr int codeAnswer = 0b110;
// Blue alone, the lowest of the three digits. The batteryInBox restore rule names the 001 pictures
// and the blue button directly, so a change here has to be made there as well.
constexpr int codeAfterBattery = 0b001;
// The order is the order of the digits: chk_color reads the first entry as the highest bit.
// Swapping two entries would change which buttons make 110 and which button each tap handler
// toggles.
constexpr const char* boxButtons[] = {"st3_2_pro_btn_r", "st3_2_pro_btn_g", "st3_2_pro_btn_b"};
// The lamp code's pictures by code (000 shows none): the box's, and the
// same code seen from the cabinet top, in the cabinets' close-up and in the room.
constexpr const char* codePictures[8][4] = {
    {},
    {"st3_2_pro_001", "st3_2_cabinet_r_t_001", "st3_2_r_code_001", "obj_st03_2_code_001"},
    {"st3_2_pro_010", "st3_2_cabinet_r_t_010", "st3_2_r_code_010", "obj_st03_2_code_010"},
    {"st3_2_pro_011", "st3_2_cabinet_r_t_011", "st3_2_r_code_011", "obj_st03_2_code_011"},
    {"st3_2_pro_100", "st3_2_cabinet_r_t_100", "st3_2_r_code_100", "obj_st03_2_code_100"},
    {"st3_2_pro_101", "st3_2_cabinet_r_t_101", "st3_2_r_code_101", "obj_st03_2_code_101"},
    {"st3_2_pro_110", "st3_2_cabinet_r_t_110", "st3_2_r_code_110", "obj_st03_2_code_110"},
    {"st3_2_pro_111", "st3_2_cabinet_r_t_111", "st3_2_r_code_111", "obj_st03_2_code_111"},
};

// ==== the colour-lamp device's pictures =================================================
// Colours as the display's digits name them.
constexpr int dark = 0, red = 1, green = 2, blue = 3;
// The first group holds the pictures that litColour reads, the second the phase 2 buttons, the
// third the copies seen from further away. Each group runs red, green, blue, so colour c is at
// index c - 1.
constexpr st13::Lamp leftLamp{{"st3_1_pro_l_r", "st3_1_pro_l_g", "st3_1_pro_l_b"},
                              {"透明_st3_1_pro_4a", "透明_st3_1_pro_5a", "透明_st3_1_pro_6a"},
                              {{"st3_1_l_lamp_l_r", "obj_st03_1_lamp_l_r"},
                               {"st3_1_l_lamp_l_g", "obj_st03_1_lamp_l_g"},
                               {"st3_1_l_lamp_l_b", "obj_st03_1_lamp_l_b"}}};
// Has no phase 1 buttons, since this lamp stays dark until the battery is in; its digit on the
// display is 0 until then.
constexpr st13::Lamp rightLamp{{"st3_1_pro_r_r", "st3_1_pro_r_g", "st3_1_pro_r_b"},
                               {"透明_st3_1_pro_7a", "透明_st3_1_pro_8a", "透明_st3_1_pro_9a"},
                               {{"st3_1_l_lamp_r_r", "obj_st03_1_lamp_r_r"},
                                {"st3_1_l_lamp_r_g", "obj_st03_1_lamp_r_g"},
                                {"st3_1_l_lamp_r_b", "obj_st03_1_lamp_r_b"}}};
// The left lamp's buttons until the right lamp has its battery.
constexpr const char* leftPhase1[] = {"透明_st3_1_pro_4", "透明_st3_1_pro_5", "透明_st3_1_pro_6"};
// Stands for the lever at position 1. Neither lever picture is shown until the switch from the
// mouse is fitted, and the display treats that state like position 1.
constexpr const char* leverAt1 = "st3_1_pro_l_z_anm";
// Decides the display's second digit: showDisplay looks at this picture and not at leverAt1, so
// the two have to be switched together, as moveLever does.
constexpr const char* leverAt2 = "st3_1_pro_l_z_anm_r";
// Doubles as the record that the flask stands there; showDisplay reads it to tell digit 1 from
// digit 2.
constexpr const char* flaskOnStand = "st3_1_stand_flask";
// The display: one picture per combination, st3_1_pro_ followed by the left
// colour, the lever and flask (0 lever at 1, 1 at 2, 2 at 2 with the flask
// on the stand), the right colour (0 dark) and 0.
constexpr const char* displayPictures[3][3][4] = {
    {{"st3_1_pro_1000", "st3_1_pro_1010", "st3_1_pro_1020", "st3_1_pro_1030"},
     {"st3_1_pro_1100", "st3_1_pro_1110", "st3_1_pro_1120", "st3_1_pro_1130"},
     {"st3_1_pro_1200", "st3_1_pro_1210", "st3_1_pro_1220", "st3_1_pro_1230"}},
    {{"st3_1_pro_2000", "st3_1_pro_2010", "st3_1_pro_2020", "st3_1_pro_2030"},
     {"st3_1_pro_2100", "st3_1_pro_2110", "st3_1_pro_2120", "st3_1_pro_2130"},
     {"st3_1_pro_2200", "st3_1_pro_2210", "st3_1_pro_2220", "st3_1_pro_2230"}},
    {{"st3_1_pro_3000", "st3_1_pro_3010", "st3_1_pro_3020", "st3_1_pro_3030"},
     {"st3_1_pro_3100", "st3_1_pro_3110", "st3_1_pro_3120", "st3_1_pro_3130"},
     {"st3_1_pro_3200", "st3_1_pro_3210", "st3_1_pro_3220", "st3_1_pro_3230"}},
};
// Left lamp green (2), lever at 2 without the flask (1), right lamp dark (0). It can be reached in
// phase 1 alone, because the battery lights the right lamp.
constexpr const char* drawerAnswer = "st3_1_pro_2100";
// Left lamp red (1), lever at 2 with the flask on the stand (2), right lamp blue (3). It needs the
// battery in the lamp and the filled flask, so the order in which those two are done does not
// matter.
constexpr const char* doorAnswer = "st3_1_pro_1230";

}  // namespace

// stage3 is built at run time from the vectors above, so a stage must not be constructed before
// this file's namespace-scope objects are initialised.
st13::st13() : StageController(stage3) {}

// ==== room 2: the colour-button box (up_st3_2_pro, up_st3_2_pro_z) ==========================

platform::Routine st13::onTap透明_st3_2_pro_z_1(SceneObject&) {
    closeDialogue();
    // The key is set before the wait, so a continue made from this moment on finds the cover off
    // and the next spot enabled.
    setKey(key::boxCoverOpened);
    // Disabled before the first wait: a waiting routine lets other taps in, and a second one would
    // run this handler again. Inside member functions disable, hide, enable and show are the
    // controller's methods; in the tables the same words are Op enumerators.
    disable("透明_st3_2_pro_z_1");
    hide("st3_2_pro_z_cover");
    // The pause keeps a quick double tap on the cover from also landing on the battery slot
    // beneath it.
    co_await wait(0.5);
    enable("透明_st3_2_pro_z_2");
}

// The battery wakes the box with blue pressed: code 001.
platform::Routine st13::onTap透明_st3_2_pro_z_2(SceneObject&) {
    closeDialogue();
    // With the wrong item, or none, the handler ends before anything is changed, so the spot stays
    // enabled for another try.
    if (selected() != item::battery) co_return;
    // The key is set and the item taken with no wait between them. A continue therefore sees
    // either both or neither; its battery rule gives the battery and its batteryInBox rule takes
    // it again.
    setKey(key::batteryInBox);
    take(item::battery);
    disable("透明_st3_2_pro_z_2");
    disable("透明_st3_2_pro_1");
    // Keeps the player in this close-up while the pictures play, because the closeCloseUp further
    // down counts on it still being the top one.
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st3_2_pro_z_anm_01");
    co_await wait(1);
    show("st3_2_pro_z_battery");
    co_await wait(1);
    show("st3_2_pro_z_cover");
    // Passes 1, so the four 001 pictures appear together, from the box itself to the room.
    showCode(codeAfterBattery);
    co_await wait(2);
    sound("progress");
    closeCloseUp();
    hide("st3_2_pro_z_anm_01");  // under the cover with the battery, as a continue leaves it
    // The buttons appear with blue already pressed, to agree with code 001. If the blue picture
    // were left out, the first press would be read from a different starting code.
    show("st3_2_pro_btn");
    show("st3_2_pro_btn_b");
    enable("透明_st3_2_pro_r");
    enable("透明_st3_2_pro_g");
    enable("透明_st3_2_pro_b");
    ヒント();
}

// The three handlers differ just in the button picture, which is also that button's stored state.
platform::Routine st13::onTap透明_st3_2_pro_r(SceneObject&) { co_await pressBoxButton(boxButtons[0]); }
platform::Routine st13::onTap透明_st3_2_pro_g(SceneObject&) { co_await pressBoxButton(boxButtons[1]); }
platform::Routine st13::onTap透明_st3_2_pro_b(SceneObject&) { co_await pressBoxButton(boxButtons[2]); }

// A button toggles; each press starts its own check, and the spot stays enabled.
platform::Routine st13::pressBoxButton(const char* button) {
    closeDialogue();
    sound("push");
    // The picture is the state: shown means pressed. The toggle has to come before the check is
    // started, since chk_color reads the pictures at its start.
    isShown(button) ? hide(button) : show(button);
    // Started and not awaited, so that the press ends after 0.1 s while a check that found the
    // answer goes on for several seconds.
    startRoutine(chk_color());
    co_await wait(0.1);
}

// Reads the buttons once, at its start: a check that found 110 opens the
// cabinet even if a button is pressed while it waits.
platform::Routine st13::chk_color() {
    int code = 0;
    // Reads the three buttons as binary digits, red first. With red and green pressed and blue
    // not, code goes 0, 1, 3, 6, and 6 is 0b110. From the starting code 001 that takes three
    // presses: blue off, red on, green on.
    for (const char* button : boxButtons) code = code * 2 + (isShown(button) ? 1 : 0);
    showCode(code);
    // A wrong code is still shown on the lamps and costs nothing; the buttons stay as they are for
    // the next press.
    if (code != codeAnswer) {
        co_await wait(0.1);
        co_return;
    }
    co_await wait(0.2);
    sound("true");
    setKey(key::codeSolved);
    disable(閉じるボタン);
    // The three buttons go off for good, so the code cannot be changed after the cabinet opens.
    // The zoom spot on the closed cabinet goes too, as the cheese's spot takes its place.
    disable("透明_st3_2_pro_r");
    disable("透明_st3_2_pro_b");
    disable("透明_st3_2_pro_g");
    disable("透明_st3_2_cabinet_r_1");
    co_await wait(1.5);
    closeCloseUp();  // the box, then the cabinet top
    closeCloseUp();
    // The cabinet is shown while its door is still shut, so that the player sees it open after the
    // pause.
    openCloseUp("up_st3_2_cabinet_r");
    disable(閉じるボタン);
    co_await wait(1.3);
    for (const char* door : {"st3_2_cabinet_r_close", "st3_2_r_cabinet_r_close", "obj_st03_2_cabinet_r_close"}) hide(door);
    // The cheese pictures are shown in the same step as the doors are hidden, at all three
    // distances, so no view is left with an open, empty cabinet.
    for (const char* cheese : {"st3_2_cabinet_r_cheese", "st3_2_r_cheese", "obj_st03_2_cheese"}) show(cheese);
    showCode(codeAnswer);  // and no other code, whatever was pressed meanwhile
    hide("st3_2_pro_btn");
    for (const char* button : boxButtons) hide(button);
    co_await wait(0.5);
    enable(閉じるボタン);
    // The cheese can be picked up from here on. The next two spots reopen the way into the box,
    // first the zoom to its inside and then its cover, so that the battery can be fetched back.
    enable("透明_st3_2_cabinet_r_2");
    enable("透明_st3_2_pro_2");
    enable("透明_st3_2_pro_z_3");
    co_await wait(0.1);
}

void st13::showCode(int code) {
    // Starts at 1 because row 0 of the table holds null pointers. Code 6 shows the four 110
    // pictures and hides the other 24; code 0 matches no row, so all 28 are hidden and the box is
    // dark.
    for (int c = 1; c < 8; ++c) {
        const bool shown = c == code;
        for (const char* picture : codePictures[c]) shown ? show(picture) : hide(picture);
    }
}

platform::Routine st13::onTap透明_st3_2_pro_z_3(SceneObject&) {
    closeDialogue();
    // The second opening has a key of its own, since boxCoverOpened is already set and its restore
    // rule enables the battery slot, not the way to take the battery out.
    setKey(key::boxCoverOpenedAgain);
    disable("透明_st3_2_pro_z_3");
    hide("st3_2_pro_z_cover");
    // In unbroken play this picture is already shown from when the battery went in. After a
    // continue it is not, because the batteryInBox rule restores the cover but not what lies under
    // it.
    show("st3_2_pro_z_battery");
    co_await wait(0.5);
    enable("透明_st3_2_pro_z_4");
}

// The battery back out: the box goes dark and can no longer be opened.
void st13::onTap透明_st3_2_pro_z_4(SceneObject&) {
    // Runs without a wait and so is a plain function: no other tap can come in between giving the
    // battery and disabling the spot.
    closeDialogue();
    sound("get");
    give(item::battery2);
    setKey(key::batteryTakenBack);
    disable("透明_st3_2_pro_z_4");
    hide("st3_2_pro_z_battery");
    showCode(0);
    // Closes the last way into the box. Its first zoom spot has been off since the battery went
    // in.
    disable("透明_st3_2_pro_2");
    // The inside of the box is closed before the item is shown, so that leaving the item's
    // close-up does not lead back into it.
    closeCloseUp();
    openCloseUp(item::battery);  // both batteries show the one close-up
}

// ==== room 2: the right tap (up_st3_2_tap_r) ================================================
// The screwdriver takes off the cap, then the handle; it stays in the box.

platform::Routine st13::onTap透明_st3_2_tap_r_1(SceneObject&) {
    closeDialogue();
    // The screwdriver is tested but not taken, because the handle and the lamp cover need it as
    // well.
    if (selected() != item::screwdriver) co_return;
    // Comes after the item test, so a tap with the wrong item does not use the spot up.
    disable("透明_st3_2_tap_r_1");
    disable(閉じるボタン);
    co_await wait(1);
    show("st3_2_tap_r_cap_anm_01");
    co_await wait(1);
    show("st3_2_tap_r_cap_anm_02");
    co_await wait(1);
    // Removes the two animation frames together with the cap itself, both here and in the view of
    // the sink.
    for (const char* picture : {"st3_2_tap_r_cap_anm_01", "st3_2_tap_r_cap_anm_02", "st3_2_tap_r_cap", "st3_2_sink_r_cap"})
        hide(picture);
    co_await wait(2.5);
    sound("get");
    // Item and key change together at the end, 5.5 s after the tap. If play stops during the
    // pictures, a continue finds the cap still on the tap and the step can be repeated.
    give(item::cap);
    setKey(key::cap);
    // The handle can be tapped just after the cap is off. The cap's restore rule enables the same
    // spot, so a continue between the two steps can go on.
    enable("透明_st3_2_tap_r_2");
    openCloseUp(item::cap);
}

platform::Routine st13::onTap透明_st3_2_tap_r_2(SceneObject&) {
    closeDialogue();
    if (selected() != item::screwdriver) co_return;
    // No further spot follows on this tap; once the handle is off, it has nothing more to give.
    disable("透明_st3_2_tap_r_2");
    disable(閉じるボタン);
    co_await wait(1);
    show("st3_2_tap_r_handle_anm_01");
    co_await wait(1);
    show("st3_2_tap_r_handle_anm_02");
    co_await wait(1);
    show("st3_2_tap_r_handle_anm_03");
    co_await wait(1);
    show("st3_2_tap_r_handle_anm_04");
    co_await wait(1);
    // Four animation frames go, and with them the handle's pictures in the tap, the sink, the
    // sinks' close-up and the room. The handle's restore rule hides the same last four.
    for (const char* picture : {"st3_2_tap_r_handle_anm_01", "st3_2_tap_r_handle_anm_02", "st3_2_tap_r_handle_anm_03",
                                "st3_2_tap_r_handle_anm_04", "st3_2_tap_r_handle", "st3_2_sink_r_handle", "st3_2_l_tap_r",
                                "obj_st03_2_handle_r"})
        hide(picture);
    co_await wait(2.5);
    sound("get");
    // Given after 7.5 s, with the key set next to it. Until then a continue brings back the tap
    // with its handle on, and the handle is not yet among the items.
    give(item::handle);
    setKey(key::handle);
    openCloseUp(item::handle);
}

// ==== room 2: the left tap and sink (up_st3_2_tap_l, up_st3_2_sink_l) ==========================

platform::Routine st13::onTap透明_st3_2_tap_l_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::handle) co_return;
    // The handle leaves the items and the key is set before the first wait, so a continue during
    // the pictures finds the handle fitted and not lost.
    take(item::handle);
    setKey(key::handleFitted);
    disable("透明_st3_2_tap_l_1");
    // The zoom from the sink to the tap goes too. The handle is fitted, so the tap's close-up has
    // no further use, and taps on the sink are to reach the water spot instead.
    disable("透明_st3_2_sink_l_1");
    disable(閉じるボタン);
    co_await wait(1);
    show("st3_2_tap_l_anm_01");
    co_await wait(1);
    show("st3_2_tap_l_anm_02");
    co_await wait(1);
    show("st3_2_tap_l_anm_03");
    co_await wait(1);
    show("st3_2_tap_l_anm_04");
    co_await wait(1);
    sound("progress");
    // The frames are swapped for the fitted handle with no wait between, so the tap is not seen
    // without one.
    for (const char* frame : {"st3_2_tap_l_anm_01", "st3_2_tap_l_anm_02", "st3_2_tap_l_anm_03", "st3_2_tap_l_anm_04"})
        hide(frame);
    for (const char* handle : {"st3_2_tap_l_handle", "st3_2_sink_l_handle", "st3_2_l_tap_l", "obj_st03_2_handle_l"}) show(handle);
    co_await wait(1.8);
    closeCloseUp();  // back to the sink
    // Enabled after the close-up is closed, when the sink is back in view. The handleFitted
    // restore rule enables it too, which makes filling the flask possible after a continue.
    enable("透明_st3_2_sink_l_2");
    ヒント();
}

// The empty flask is filled; anything else only lets the water run a while.
platform::Routine st13::onTap透明_st3_2_sink_l_2(SceneObject&) {
    closeDialogue();
    // This covers an empty hand as well as other items. Spot and close button are off for the 1.5
    // s that the water runs, so that runs cannot overlap, and both come back because nothing was
    // used up.
    if (selected() != item::emptyFlask) {
        disable("透明_st3_2_sink_l_2");
        disable(閉じるボタン);
        show("st3_2_sink_l_water");
        sound("water");
        co_await wait(1.5);
        hide("st3_2_sink_l_water");
        enable("透明_st3_2_sink_l_2");
        enable(閉じるボタン);
        co_return;
    }
    // No key is set yet. If play stops before the filled flask is given, the emptyFlask rule hands
    // the empty one back and the sink can be used again.
    take(item::emptyFlask);
    disable("透明_st3_2_sink_l_2");
    disable(閉じるボタン);
    co_await wait(0.3);
    show("st3_2_sink_l_anm_01");
    co_await wait(1);
    sound("water");
    show("st3_2_sink_l_anm_02");
    co_await wait(1);
    show("st3_2_sink_l_anm_03");
    co_await wait(1);
    show("st3_2_sink_l_anm_04");
    co_await wait(2.5);
    sound("get");
    // Follows 5.8 s after the tap. The filledFlask restore rule does the same exchange in one go:
    // it takes the empty flask, gives the filled one and disables the sink.
    give(item::filledFlask);
    setKey(key::filledFlask);
    for (const char* frame : {"st3_2_sink_l_anm_01", "st3_2_sink_l_anm_02", "st3_2_sink_l_anm_03", "st3_2_sink_l_anm_04"})
        hide(frame);
    openCloseUp(item::filledFlask);  // the sink stays used up
}

// ==== room 2: the bear (up_st3_2_bear) ========================================================
// The cap is its missing eye; the lower left cabinet opens on the flask.

platform::Routine st13::onTap透明_st3_2_bear_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::cap) co_return;
    // The cap is used up and the key set before any wait; from here a continue shows the eye in
    // place and the cabinet open.
    take(item::cap);
    setKey(key::capAsEye);
    disable("透明_st3_2_bear_1");
    disable(閉じるボタン);
    co_await wait(0.3);
    sound("fit");
    // The eye is shown at three distances: on the bear, in the cabinets' close-up and in the upper
    // left cabinet.
    show("st3_2_bear_eye");
    show("st3_2_r_eye");
    show("st3_2_cabinet_l_t_eye");
    co_await wait(2.5);
    closeCloseUp();  // the bear, then the upper left cabinet
    closeCloseUp();
    // The close button is disabled again after the close-ups change, here and after the next one
    // opens, so that the player cannot leave before the door has opened.
    disable(閉じるボタン);
    co_await wait(1.5);
    openCloseUp("up_st3_2_cabinet_l_b");
    disable(閉じるボタン);
    co_await wait(1.5);
    sound("progress");
    // No flask picture is shown here. Taking away the door's three pictures uncovers the flask,
    // whose own pictures stay until it is picked up.
    for (const char* door : {"st3_2_cabinet_l_b_close", "st3_2_r_cabinet_l_b_close", "obj_st03_2_cabinet_l_b_close"}) hide(door);
    co_await wait(0.5);
    enable(閉じるボタン);
    // Enabled last, so the flask cannot be taken through a door that still looks shut.
    enable("透明_st3_2_cabinet_l_b");
}

// ==== room 1: the mouse (up_st3_1_nezu) =======================================================

// It takes the cheese and leaves the lever's switch.
platform::Routine st13::onTap透明_st3_1_nezu_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::cheese) co_return;
    // The cheese goes at once but the key is set about 5 s later, with the switch. A continue in
    // between gets the cheese back from its own rule and finds the mouse still there.
    take(item::cheese);
    disable("透明_st3_1_nezu_1");
    disable(閉じるボタン);
    co_await wait(1);
    show("st3_1_nezu_anm");
    co_await wait(1.8);
    show("st3_1_nezu_itm");
    co_await wait(2.5);
    sound("get");
    give(item::leverSwitch);
    setKey(key::leverSwitch);
    // Hides the mouse in its close-up, in the wider one and in the room, together with the two
    // pictures of the scene just played.
    for (const char* picture : {"st3_1_nezu_1", "st3_1_nezu_anm", "st3_1_nezu_itm", "st3_1_l_nezu", "obj_st03_1_nezu"})
        hide(picture);
    openCloseUp(item::leverSwitch);
    // Asked for after the key is set, since the hint rules look at the keys: with leverSwitch set,
    // the rule for 3003 no longer holds.
    ヒント();
}

// ==== room 1: the colour-lamp device, its display (up_st3_1_pro) ================================
// A lamp's colour is the picture of it shown; the display shows the picture
// named by the lit colours, the lever and the flask.

void st13::初期化() {
    // Clears the whole display, 3 x 3 x 4 = 36 pictures. showDisplay relies on this to have at
    // most one picture shown, without remembering which one it was.
    for (const auto& lever : displayPictures)
        for (const auto& right : lever)
            for (const char* picture : right) hide(picture);
}

int st13::litColour(const Lamp& lamp) {
    // Returns the first colour found lit. There is at most one, because light hides the other two
    // whenever it shows one.
    for (int c = red; c <= blue; ++c)
        if (isShown(lamp.lit[c - 1])) return c;
    // No picture shown means the lamp has not been lit; the value 0 is also the right lamp's digit
    // for dark.
    return dark;
}

void st13::light(const Lamp& lamp, int colour) {
    // Goes through all three colours, so the old one is put out in the same pass that lights the
    // new one. Passing dark would match none and put the lamp out.
    for (int c = red; c <= blue; ++c) {
        c == colour ? show(lamp.lit[c - 1]) : hide(lamp.lit[c - 1]);
        // The copies in the device's wider view and in the room follow along, but litColour reads
        // just the lit pictures.
        for (const char* copy : lamp.seen[c - 1]) c == colour ? show(copy) : hide(copy);
    }
}

void st13::showDisplay() {
    const int left = litColour(leftLamp);
    // Without a lever, or with it at 1, the index is 0 and the flask does not count. At 2 it is 1,
    // or 2 with the flask on the stand.
    const int lever = !isShown(leverAt2) ? 0 : isShown(flaskOnStand) ? 2 : 1;
    初期化();
    // A dark left lamp leaves the display blank. Example: left red, lever at 2, flask on the stand
    // and right blue give displayPictures[0][2][3], which is st3_1_pro_1230, the door's answer.
    if (left != dark) show(displayPictures[left - 1][lever][litColour(rightLamp)]);
}

void st13::openDoorIfAnswered() {
    // Looks at the display picture and not at the lamps, so callers have to run showDisplay first.
    // The door routine is started, not awaited, and the caller carries on beside it.
    if (isShown(doorAnswer)) startRoutine(lock_st3_1230());
}

// ==== room 1: the colour-lamp device, phase 1 (until the right lamp has its battery) ==============

platform::Routine st13::onTap透明_st3_1_pro_4(SceneObject&) { co_await lightLeftPhase1(red); }
// The three buttons stand for red, green and blue, the order leftPhase1 is indexed by.
platform::Routine st13::onTap透明_st3_1_pro_5(SceneObject&) { co_await lightLeftPhase1(green); }
platform::Routine st13::onTap透明_st3_1_pro_6(SceneObject&) { co_await lightLeftPhase1(blue); }

// The button of the lit colour stays disabled.
platform::Routine st13::lightLeftPhase1(int colour) {
    // Goes off at once, before the wait, so the same colour cannot be pressed twice in a row.
    disable(leftPhase1[colour - 1]);
    sound("push");
    light(leftLamp, colour);
    showDisplay();
    // Green is the left colour the drawer needs. This test merely spares pointless starts; the
    // routine itself checks the display once more.
    if (colour == green && isShown(leverAt2)) startRoutine(lock_st3_2100());
    // Has to stay shorter than the 0.3 s at the start of lock_st3_2100. This press then enables
    // its buttons before the drawer routine disables them; the other way round, they would come
    // back on while the drawer opens.
    co_await wait(0.1);
    // The colour lit now, whatever was pressed meanwhile.
    const int lit = litColour(leftLamp);
    for (int c = red; c <= blue; ++c) c == lit ? disable(leftPhase1[c - 1]) : enable(leftPhase1[c - 1]);
}

// The switch from the mouse makes the lever (up_st3_1_pro_l_z).
platform::Routine st13::onTap透明_st3_1_pro_l_z_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::leverSwitch) co_return;
    // Key and item change together before the first wait, so a continue has the switch either
    // among the items or in the device.
    setKey(key::switchFitted);
    take(item::leverSwitch);
    disable("透明_st3_1_pro_l_z_1");
    co_await wait(0.6);
    sound("fit");
    // The display needs no redraw here: a missing lever and a lever at 1 both count as 0, so with
    // the left lamp green it reads 2000 before and after.
    show(leverAt1);
    show("st3_1_pro_swc");
    show("st3_1_l_swc");
    co_await wait(0.3);
    enable("透明_st3_1_pro_l_z_2");
}

platform::Routine st13::onTap透明_st3_1_pro_l_z_2(SceneObject&) {
    // The two spots of a pair take turns: the one that moves the lever to 2 enables the one that
    // moves it back, and the reverse.
    co_await moveLever(true, "透明_st3_1_pro_l_z_2", "透明_st3_1_pro_l_z_3", false);
}
platform::Routine st13::onTap透明_st3_1_pro_l_z_3(SceneObject&) {
    co_await moveLever(false, "透明_st3_1_pro_l_z_3", "透明_st3_1_pro_l_z_2", false);
}
platform::Routine st13::onTap透明_st3_1_pro_l_z_2a(SceneObject&) {
    // The phase 2 pair does the same moves on spots of its own; the last argument makes the lever
    // check the door's answer instead of the drawer's.
    co_await moveLever(true, "透明_st3_1_pro_l_z_2a", "透明_st3_1_pro_l_z_3a", true);
}
platform::Routine st13::onTap透明_st3_1_pro_l_z_3a(SceneObject&) {
    co_await moveLever(false, "透明_st3_1_pro_l_z_3a", "透明_st3_1_pro_l_z_2a", true);
}

// The display follows the lever at once; the close-up closes after 1.5 s.
// In phase 1 the drawer checks once back at the device, in phase 2 the door at once.
platform::Routine st13::moveLever(bool toPosition2, const char* spot, const char* next, bool phase2) {
    sound("push");
    disable(spot);
    // Both pictures are switched with no wait between, so exactly one position is shown whenever
    // showDisplay reads it.
    toPosition2 ? hide(leverAt1) : show(leverAt1);
    toPosition2 ? show(leverAt2) : hide(leverAt2);
    disable(閉じるボタン);
    showDisplay();
    // Both answers need the lever at 2, so moving it back to 1 can open nothing. The door does not
    // wait for the close-up to close, as it opens over whatever is there.
    if (phase2 && toPosition2) openDoorIfAnswered();
    co_await wait(1.5);
    // Must come before the drawer routine is started. That routine closes one close-up itself,
    // meaning the device's, and would otherwise close the lever's.
    closeCloseUp();
    if (!phase2 && toPosition2) startRoutine(lock_st3_2100());
    co_await wait(0.1);
    enable(next);
}

// Display 2100 opens the drawer (up_st3_1_drw). It looks at the display,
// not the key: showing 2100 again runs it again. Run again once the
// screwdriver is taken, it opens an empty drawer and gives the device back
// as taking the screwdriver left it, rather than a spot that would hand out
// the screwdriver a second time.
platform::Routine st13::lock_st3_2100() {
    // The callers test no more than lever and colour. With the flask already on the stand, green
    // and lever at 2 read 2200, and the routine ends here without touching anything.
    if (!isShown(drawerAnswer)) co_return;
    // Lets the button press that started this finish its own enabling, 0.1 s after the tap, before
    // the buttons are disabled below.
    co_await wait(0.3);
    sound("true");
    setKey(key::drawerOpened);
    disable(閉じるボタン);
    // The device is shut off while the drawer opens: the zoom to the lever, the three left lamp
    // buttons and the zoom to the closed drawer.
    for (const char* spot : {"透明_st3_1_pro_3", "透明_st3_1_pro_4", "透明_st3_1_pro_5", "透明_st3_1_pro_6", "透明_st3_1_drw_1"})
        disable(spot);
    co_await wait(1.5);
    closeCloseUp();
    openCloseUp("up_st3_1_drw");
    disable(閉じるボタン);
    co_await wait(1.5);
    for (const char* front : {"st3_1_drw_close", "st3_1_l_drawer_close", "obj_st03_1_drawer_close"}) hide(front);
    co_await wait(0.5);
    enable(閉じるボタン);
    // The screwdriver's picture tells whether it was taken. If it is still there, its spot is
    // enabled and taking it frees the device later through the same list.
    if (isShown("st3_1_drw_driver"))
        enable("透明_st3_1_drw_2");
    else
        apply(screwdriverTaken);
}

// ==== room 1: the colour-lamp device, the right lamp (up_st3_1_pro_r_z) ===========================

platform::Routine st13::onTap透明_st3_1_pro_r_z_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::screwdriver) co_return;
    // Set at once, as nothing is taken or given in this step. A continue shows the cover off and
    // the battery slot ready.
    setKey(key::lampCoverOff);
    disable("透明_st3_1_pro_r_z_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st3_1_pro_r_z_cover_anm_01");
    co_await wait(1);
    show("st3_1_pro_r_z_cover_anm_02");
    co_await wait(1);
    show("st3_1_pro_r_z_cover_anm_03");
    co_await wait(1);
    show("st3_1_pro_r_z_cover_anm_04");
    co_await wait(1);
    sound("progress");
    // The cover goes together with its four animation frames. It comes back when the battery is
    // in.
    for (const char* picture : {"st3_1_pro_r_z_cover", "st3_1_pro_r_z_cover_anm_01", "st3_1_pro_r_z_cover_anm_02",
                                "st3_1_pro_r_z_cover_anm_03", "st3_1_pro_r_z_cover_anm_04"})
        hide(picture);
    co_await wait(0.5);
    enable(閉じるボタン);
    enable("透明_st3_1_pro_r_z_2");
}

// The battery lights the right lamp red and starts phase 2: the phase-2
// spots take over from the lever's, and lie over the left lamp's.
platform::Routine st13::onTap透明_st3_1_pro_r_z_2(SceneObject&) {
    closeDialogue();
    // Tests for battery2, the one taken back out of the box.
    if (selected() != item::battery2) co_return;
    setKey(key::batteryInLamp);
    take(item::battery2);
    disable("透明_st3_1_pro_r_z_2");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st3_1_pro_r_z_anm_01");
    co_await wait(1);
    show("st3_1_pro_r_z_anm_02");
    co_await wait(1);
    hide("st3_1_pro_r_z_anm_01");
    hide("st3_1_pro_r_z_anm_02");
    // Puts the cover back over the battery, as the batteryInLamp restore rule does too.
    show("st3_1_pro_r_z_cover");
    co_await wait(1.8);
    closeCloseUp();
    show("st3_1_pro_r");
    // Phase 1's lever spots go off, so that from here a lever move goes through the handlers that
    // check the door.
    disable("透明_st3_1_pro_l_z_2");
    disable("透明_st3_1_pro_l_z_3");
    disable("透明_st3_1_pro_l_z_2a");
    enable("透明_st3_1_pro_l_z_3a");
    const int left = litColour(leftLamp);
    // The lit colour's button is disabled, the other two are enabled, just as lightPhase2 leaves
    // them after a press.
    for (int c = red; c <= blue; ++c) c == left ? disable(leftLamp.spot[c - 1]) : enable(leftLamp.spot[c - 1]);
    ヒント();
    // In the usual order neither case occurs: the cover needs the screwdriver, and the screwdriver
    // needs display 2100, which takes a lit left lamp and a fitted lever. If one is missing, the
    // right lamp stays dark and its buttons stay as they were.
    if (left == dark || (!isShown(leverAt1) && !isShown(leverAt2))) co_return;
    light(rightLamp, red);
    // Has to follow light, whose result it reads. Left green and lever at 2 without the flask give
    // 2110, the picture a continue restores. The door needs blue on the right, so there is nothing
    // to check for it yet.
    showDisplay();
    disable(rightLamp.spot[red - 1]);
    enable(rightLamp.spot[green - 1]);
    enable(rightLamp.spot[blue - 1]);
}

// ==== room 1: the colour-lamp device, phase 2 ======================================================

platform::Routine st13::onTap透明_st3_1_pro_4a(SceneObject&) { co_await lightPhase2(leftLamp, red); }
platform::Routine st13::onTap透明_st3_1_pro_5a(SceneObject&) { co_await lightPhase2(leftLamp, green); }
platform::Routine st13::onTap透明_st3_1_pro_6a(SceneObject&) { co_await lightPhase2(leftLamp, blue); }
platform::Routine st13::onTap透明_st3_1_pro_7a(SceneObject&) { co_await lightPhase2(rightLamp, red); }
platform::Routine st13::onTap透明_st3_1_pro_8a(SceneObject&) { co_await lightPhase2(rightLamp, green); }
platform::Routine st13::onTap透明_st3_1_pro_9a(SceneObject&) { co_await lightPhase2(rightLamp, blue); }

// The button of the lit colour stays disabled on its side.
platform::Routine st13::lightPhase2(const Lamp& lamp, int colour) {
    disable(lamp.spot[colour - 1]);
    sound("push");
    // The next three calls depend on their order: the lamp's pictures decide the display, and the
    // display decides the door.
    light(lamp, colour);
    showDisplay();
    openDoorIfAnswered();
    co_await wait(0.1);
    // The colour lit now, whatever was pressed meanwhile.
    const int lit = litColour(lamp);
    // Runs over this lamp's own buttons, so a press on one side leaves the other side's as they
    // are.
    for (int c = red; c <= blue; ++c) c == lit ? disable(lamp.spot[c - 1]) : enable(lamp.spot[c - 1]);
}

// ==== room 1: the flask stand (up_st3_1_stand) and the door ========================================

// Not stored, and the flask cannot be taken back.
platform::Routine st13::onTap透明_st3_1_stand_1(SceneObject&) {
    closeDialogue();
    const std::string flask = selected();
    // The empty flask gets a spoken line and stays with the player; other wrong items and an empty
    // hand get no answer at all.
    if (flask == item::emptyFlask) {
        say("bg_altar_f先にやることがありそうだ");
        co_return;
    }
    if (flask != item::filledFlask) co_return;
    take(item::filledFlask);
    disable("透明_st3_1_stand_1");
    disable(閉じるボタン);
    co_await wait(0.3);
    // The first of these pictures is the one showDisplay reads, so they have to be shown before
    // the display is redrawn below.
    for (const char* picture : {flaskOnStand, "obj_st03_1_flask", "st3_1_l_flask", "st3_1_pro_flask"}) show(picture);
    co_await wait(2.5);
    sound("progress");
    closeCloseUp();
    // The flask changes the display if the lever is at 2: with left red and right blue, 1130
    // becomes 1230 and the door opens. With the lever at 1 nothing changes, and the lever move can
    // complete the answer later.
    showDisplay();
    openDoorIfAnswered();
}

// Display 1230 opens the door over whatever close-ups are open; the device
// takes no more taps. No key is set.
platform::Routine st13::lock_st3_1230() {
    enable("透明_st3_1_pro_99");
    // The zooms to the picture and the door are disabled, so that nothing else can be opened from
    // the view in which the door is about to open.
    disable("透明_st3_1_r_1");
    disable("透明_st3_1_r_2");
    disable(閉じるボタン);
    co_await wait(0.3);
    sound("true");
    // The door's view opens 2.3 s after the start. A lever move that gave the answer closes its
    // own close-up at 1.5 s, so it is gone by then and does not close the door's view instead.
    co_await wait(2);
    openCloseUp("up_st3_1_r");
    disable(閉じるボタン);
    co_await wait(1.5);
    // The shut door is hidden in the close-up and in the room. This is done by picture alone, so
    // after a continue the display has to reach 1230 again.
    hide("st3_1_r_close");
    hide("obj_st03_1_door_close");
    co_await wait(0.5);
    enable(閉じるボタン);
    // This spot is bound to stageClear. It comes on after the door is seen open, and tapping it
    // ends the stage.
    enable("透明_st3_1_r_3");
}
