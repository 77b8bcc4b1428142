/*
 * Runs a two-room puzzle as tables plus coroutines. The tables describe plain taps (moves, zooms,
 * pickups, combinations) and go to StageController through stage1; taps that need a chosen item or
 * timed pictures have their own coroutine. These check the selected item, disable the spots that
 * could start the scene again, play stacked pictures between waits, and record progress with
 * setKey. Stored keys, the item box and the scene's shown or enabled objects are the shared state,
 * so a change a key stands for must appear both in the live step and in that key's entry in
 * restoreRules.
 */
#include "stages/st11.hpp"

using stages::on;

namespace {

using enum stages::Op;
using enum stages::Standard;

// ==== state keys ====================================================================
namespace key {
// A key says that a step was reached, not that the thing is still held: no handler here clears one
// when the item is used. The restore rules of later steps take used items out again, and a new
// game goes by resetList.
constexpr const char* emptyBalloon = "itm_bln_mizu_1_st1";
constexpr const char* string = "itm_ito_st1";
constexpr const char* waterBalloon = "itm_bln_mizu_2_st1";
constexpr const char* firstWeighing = "proc_st1_scale_1入力成功";  // the right cabinet is open
constexpr const char* cheese = "itm_chees_st1";
constexpr const char* secondWeighing = "proc_st1_scale_2入力成功";  // the left cabinet is open
constexpr const char* ruler = "itm_ruler_st1";
constexpr const char* flatRed = "itm_bln_r_0_st1";
constexpr const char* red = "itm_bln_r_1_st1";
constexpr const char* yellow = "itm_bln_y_1_st1";
constexpr const char* redOnString = "itm_bln_r_2_st1";
constexpr const char* yellowOnString = "itm_bln_y_2_st1";
// Which balloon went on the device first. The second one is never stored:
// a continue gives it back and the door is shut again.
constexpr const char* redTiedFirst = "st1_赤い風船を結ぶ";
// At most one of the two tied-first keys gets set in a game, because tying the first balloon
// disables 透明_st1_1_button_2 and hands over to 透明_st1_1_button_2b, which stores nothing.
constexpr const char* yellowTiedFirst = "st1_黄色い風船を結ぶ";
// Must stay the same string as the flag in select2's button table, where it opens stage 2. It is
// left out of resetList, so that list does not take the opened stage away.
constexpr const char* cleared = "st1_ステジージクリアー";
}  // namespace key

// ==== items =========================================================================
namespace item {
// An item's name is also the name of its close-up: the handlers pass the same constant to give and
// to openCloseUp.
constexpr const char* emptyBalloon = "z_itm_bln_mizu_1";
constexpr const char* string = "z_itm_ito";  // never used up: both balloons take it
constexpr const char* waterBalloon = "z_itm_bln_mizu_2";  // weighed twice, kept to the end
constexpr const char* cheese = "z_itm_cheese";
constexpr const char* ruler = "z_itm_ruler";
constexpr const char* flatRed = "z_itm_bln_r_0";
constexpr const char* red = "z_itm_bln_r_1";
constexpr const char* yellow = "z_itm_bln_y_1";
constexpr const char* redOnString = "z_itm_bln_r_2";
constexpr const char* yellowOnString = "z_itm_bln_y_2";
}  // namespace item

// Pairs an item name with its picture. An item that a pickup, combination, restore rule or handler
// gives needs its row here.
const std::vector<stages::Item> items = {
    {item::emptyBalloon, "Images/Stage/92_up/itm_bln_mizu_1"},
    {item::string, "Images/Stage/92_up/itm_ito"},
    {item::waterBalloon, "Images/Stage/92_up/itm_bln_mizu_2"},
    {item::cheese, "Images/Stage/92_up/itm_cheese"},
    {item::ruler, "Images/Stage/92_up/itm_ruler"},
    {item::flatRed, "Images/Stage/92_up/itm_bln_r_0"},
    {item::red, "Images/Stage/92_up/itm_bln_r_1"},
    {item::yellow, "Images/Stage/92_up/itm_bln_y_1"},
    {item::redOnString, "Images/Stage/92_up/itm_bln_r_2"},
    {item::yellowOnString, "Images/Stage/92_up/itm_bln_y_2"},
};

// ==== spots =========================================================================
const std::vector<stages::Binding> bindings = {
    {"移動_st01_01_右", move},
    {"移動_st01_02_左", move},
    {"透明_bg_st01_2_1", zoom},
    {"透明_s1_2_door", refusal},
    {"透明_bg_st01_1_1", zoom},
    {"透明_bg_st01_1_2", zoom},
    {"透明_bg_st01_1_3", zoom},
    {"透明_s1_1_cabinet_1", zoom},
    {"透明_s1_1_cabinet_2", zoom},
    {"透明_s1_1_cabinet_3", zoom},
    {"透明_s1_1_cabinet_r", pickUp},
    {"透明_s1_1_cabinet_t", on(&st11::onTap透明_s1_1_cabinet_t)},
    {"透明_s1_1_gas_1", zoom},
    {"透明_st1_1_towel", zoom},
    {"透明_st1_1_sink_1", zoom},
    {"透明_st1_1_sink_2", zoom},
    {"透明_st1_1_towel_z", pickUp},
    {"透明_s1_2_cabinet_1", zoom},
    {"透明_bg_st01_2_2", zoom},
    {"透明_s1_2_cabinet_2", pickUp},
    {"透明_s1_2_cabinet_3", pickUp},
    {"透明_st1_1_table_1", zoom},
    {"透明_st1_1_table_2", zoom},
    {"透明_s1_1_tap_1", on(&st11::onTap透明_s1_1_tap_1)},
    {"透明_st1_2_scale_1", on(&st11::onTap透明_st1_2_scale_1)},
    {"透明_st1_2_scale_2", on(&st11::onTap透明_st1_2_scale_2)},
    {"透明_st1_1_gas_z", on(&st11::onTap透明_st1_1_gas_z)},
    {"透明_st1_1_nezu", on(&st11::onTap透明_st1_1_nezu)},
    {"透明_st1_1_button", on(&st11::onTap透明_st1_1_button)},
    {"透明_z_itm_bln_r_1", combine},
    {"透明_z_itm_bln_y_1", combine},
    {"透明_st1_1_button_2", on(&st11::onTap透明_st1_1_button_2)},
    {"透明_st1_1_button_b", on(&st11::onTap透明_st1_1_button_b)},
    {"透明_st1_1_button_2b", on(&st11::onTap透明_st1_1_button_2b)},
    {"HELPTESTボタン", hintButton},
    {"透明_bg_st01_new", newGame},
    {"透明_bg_st01_con", continueGame},
    {"透明_s1_2_door_2", stageClear},
};

// The two arrows only swap the rooms; neither leads to bg_st01_0, the first entry of the stage's
// views.
const std::vector<stages::Arrow> arrows = {
    {"移動_st01_01_右", "bg_st01_2"},
    {"移動_st01_02_左", "bg_st01_1"},
};

// Spot and the close-up it opens. Close-ups nest: 透明_bg_st01_1_3 opens the table, and
// 透明_st1_1_table_2 on it opens the device. Handlers that call closeCloseUp count on this depth. A
// row here also needs a zoom entry in bindings.
const std::vector<stages::Zoom> zooms = {
    {"透明_bg_st01_1_1", "up_s1_1_cabinet"},
    {"透明_s1_1_cabinet_1", "up_s1_1_cabinet_r"},
    {"透明_s1_1_cabinet_2", "up_s1_1_cabinet_t"},
    {"透明_s1_1_cabinet_3", "up_s1_1_gas"},
    {"透明_s1_1_gas_1", "up_st1_1_gas_z"},
    {"透明_bg_st01_1_2", "up_st1_1_sink"},
    {"透明_st1_1_sink_1", "up_st1_1_towel"},
    {"透明_st1_1_towel", "up_st1_1_towel_z"},
    {"透明_st1_1_sink_2", "up_s1_1_tap"},
    {"透明_bg_st01_1_3", "up_st1_1_table"},
    {"透明_st1_1_table_1", "up_st1_1_nezu"},
    {"透明_st1_1_table_2", "up_st1_1_button"},
    {"透明_bg_st01_2_1", "up_s1_2_door"},
    {"透明_bg_st01_2_2", "up_s1_2_cabinet"},
    {"透明_s1_2_cabinet_1", "up_st1_2_scale"},
};

// Spot, item, key, then the scene changes. The same changes stand in the key's restore rule,
// together with a give, so edit both. The trailing true is set for cheese and ruler, the two
// pickups whose restore rules also end in hint.
const std::vector<stages::PickUp> pickUps = {
    {"透明_s1_1_cabinet_r", item::emptyBalloon, key::emptyBalloon,
     {{disable, "透明_s1_1_cabinet_r"}, {hide, "st1_1_cabinet_r_bln"}, {hide, "st1_1_cabinet_bln_mizu"},
      {hide, "obj_st01_1_bln_mizu"}}},
    {"透明_st1_1_towel_z", item::string, key::string,
     {{disable, "透明_st1_1_towel_z"}, {hide, "st1_1_towel_z_ito"}, {hide, "st1_1_towel_ito"}, {hide, "st1_1_sink_ito"},
      {hide, "obj_st01_1_ito"}}},
    // Taking the cheese makes the scale weigh again.
    {"透明_s1_2_cabinet_2", item::cheese, key::cheese,
     {{hide, "st1_2_cabinet_r"}, {hide, "st1_2_cabinet_r_cheese"}, {hide, "obj_st01_2_plate"}, {hide, "obj_st01_2_cheese"},
      {disable, "透明_s1_2_cabinet_2"}, {disable, "透明_s1_2_cabinet_3"}, {enable, "透明_st1_2_scale_2"}},
     true},
    {"透明_s1_2_cabinet_3", item::ruler, key::ruler,
     {{hide, "st1_2_cabinet_l_ruler"}, {hide, "obj_st01_2_ruler"}, {disable, "透明_s1_2_cabinet_3"},
      {disable, "透明_st1_2_scale_2"}},
     true},
};

// The string on a balloon, in the balloon's close-up; the string stays.
const std::vector<stages::Combination> combinations = {
    {"透明_z_itm_bln_r_1", item::red, item::string, item::redOnString, key::redOnString},
    {"透明_z_itm_bln_y_1", item::yellow, item::string, item::yellowOnString, key::yellowOnString},
};

// Answers until the second balloon is tied; onTap透明_st1_1_button_2b then disables this spot and
// enables 透明_s1_2_door_2, the exit, in its place.
const std::vector<stages::Refusal> refusals = {
    {"透明_s1_2_door", "lock", "bg_altar_f開かない"},
};

// ==== new game and continue ===========================================================
const std::vector<std::string> resetList = {
    key::emptyBalloon, key::string, key::firstWeighing, key::waterBalloon, key::cheese,
    key::secondWeighing, key::ruler, key::flatRed, key::red, key::yellow,
    key::redOnString, key::yellowOnString, key::redTiedFirst, key::yellowTiedFirst,
};

// Written in the order of play, because later entries undo parts of earlier ones. With cheese,
// secondWeighing and ruler stored, 透明_st1_2_scale_2 is enabled by the first, disabled and enabled
// by the second and disabled by the third, so it ends disabled. Likewise the empty balloon is
// given by its own key and taken again by the water balloon's. Moving a take before its give would
// leave a used item in the box.
const std::vector<stages::RestoreRule> restoreRules = {
    {key::emptyBalloon,
     {{disable, "透明_s1_1_cabinet_r"}, {hide, "st1_1_cabinet_r_bln"}, {hide, "st1_1_cabinet_bln_mizu"},
      {hide, "obj_st01_1_bln_mizu"}, {give, item::emptyBalloon}}},
    {key::string,
     {{disable, "透明_st1_1_towel_z"}, {hide, "st1_1_towel_z_ito"}, {hide, "st1_1_towel_ito"}, {hide, "st1_1_sink_ito"},
      {hide, "obj_st01_1_ito"}, {give, item::string}}},
    {key::waterBalloon, {{take, item::emptyBalloon}, {disable, "透明_s1_1_tap_1"}, {give, item::waterBalloon}}},
    {key::firstWeighing,
     {{disable, "透明_st1_2_scale_1"}, {show, "st1_2_scale_1"}, {show, "st1_2_scale_2"}, {show, "st1_2_cabinet_1"},
      {show, "st1_2_cabinet_2"}, {show, "st1_2_cabinet_r"}, {show, "st1_2_cabinet_r_cheese"}, {enable, "透明_s1_2_cabinet_2"},
      {show, "obj_st01_2_cab_r"}, {show, "obj_st01_2_plate"}, {show, "obj_st01_2_cheese"}}},
    {key::cheese,
     {{give, item::cheese}, {hide, "st1_2_cabinet_r"}, {hide, "st1_2_cabinet_r_cheese"}, {hide, "obj_st01_2_plate"},
      {hide, "obj_st01_2_cheese"}, {disable, "透明_s1_2_cabinet_2"}, {disable, "透明_s1_2_cabinet_3"},
      {enable, "透明_st1_2_scale_2"}, {hint}}},
    {key::secondWeighing,
     {{disable, "透明_st1_2_scale_2"}, {show, "st1_2_cabinet_l"}, {show, "st1_2_cabinet_l_ruler"}, {enable, "透明_s1_2_cabinet_3"},
      {enable, "透明_st1_2_scale_2"}, {show, "st1_2_scale_3"}, {show, "st1_2_scale_4"}, {show, "st1_2_cabinet_3"},
      {show, "st1_2_cabinet_4"}, {show, "obj_st01_2_cab_l"}, {show, "obj_st01_2_tray"}, {show, "obj_st01_2_ruler"}}},
    {key::ruler,
     {{give, item::ruler}, {hide, "st1_2_cabinet_l_ruler"}, {hide, "obj_st01_2_ruler"}, {disable, "透明_s1_2_cabinet_3"},
      {disable, "透明_st1_2_scale_2"}, {hint}}},
    {key::flatRed,
     {{give, item::flatRed}, {take, item::ruler}, {disable, "透明_s1_1_cabinet_t"}, {hide, "st1_1_cabinet_t_bln"},
      {hide, "st1_1_cabinet_bln"}, {hide, "obj_st01_1_bln_0"}, {hint}}},
    {key::red, {{take, item::flatRed}, {give, item::red}, {disable, "透明_st1_1_gas_z"}}},
    {key::yellow,
     {{take, item::cheese}, {give, item::yellow}, {hide, "st1_1_table_nezu"}, {hide, "obj_st01_1_nezu"},
      {disable, "透明_st1_1_table_1"}, {hint}}},
    {key::redOnString, {{take, item::red}, {give, item::redOnString}}},
    {key::yellowOnString, {{take, item::yellow}, {give, item::yellowOnString}}},
    {key::redTiedFirst,
     {{take, item::redOnString}, {show, "st1_1_button_bln_r"}, {show, "st1_1_button_bln_1"}, {show, "st1_1_table_bln_r"},
      {show, "obj_st01_1_bln_r"},
      {disable, "透明_st1_1_button"}, {enable, "透明_st1_1_button_b"}, {disable, "透明_st1_1_button_2"},
      {enable, "透明_st1_1_button_2b"}}},
    {key::yellowTiedFirst,
     {{take, item::yellowOnString}, {show, "st1_1_button_bln_y"}, {show, "st1_1_button_bln_1"}, {show, "st1_1_table_bln_y"},
      {show, "obj_st01_1_bln_y"},
      {disable, "透明_st1_1_button"}, {enable, "透明_st1_1_button_b"}, {disable, "透明_st1_1_button_2"},
      {enable, "透明_st1_1_button_2b"}}},
};

// ==== hints ===========================================================================
// The last holding rule wins: 1001 until the ruler is taken, 1002 until the
// red balloon is, 1003 until the mouse gives the yellow one, then 1004.
const std::vector<stages::HintRule> hintRules = {
    {key::yellow, true, "1004", true, true},
    {key::yellow, false, "1003", false, false},
    {key::flatRed, false, "1002", true, false},
    {key::ruler, false, "1001", true, true},
};

// The scene name matches select2's first button, and exitSpot is the spot bound to stageClear,
// which stays out of play until the second balloon is tied. firstHint equals the id that hintRules
// yield with no key set: the rules for 1003, 1002 and 1001 all hold then, and the last one wins.
const stages::StageData stage1{
    .scene = "st11",
    .number = "1",
    .firstHint = "1001",
    .hintButton3 = true,
    .clearFlag = key::cleared,
    .clearText = "txt_clear_1",
    .exitSpot = "透明_s1_2_door_2",
    .views = {"bg_st01_0", "bg_st01_1", "bg_st01_2"},
    .bindings = bindings,
    .arrows = arrows,
    .zooms = zooms,
    .items = items,
    .pickUps = pickUps,
    .combinations = combinations,
    .refusals = refusals,
    .resetList = resetList,
    .restoreRules = restoreRules,
    .hintRules = hintRules,
};

// ==== the button device ================================================================
// Its slider is raised by three frames; with fewer than two balloons tied it
// falls back and the door it opens shuts again.
constexpr st11::Device noBalloon{"st1_1_button_anm_01", "st1_1_button_anm_02", "st1_1_button_anm_03", "透明_st1_1_button",
                                 "透明_st1_1_button_2"};
// The device with one balloon has its own frames and its own pair of spots. Tying the first
// balloon, or restoring either tied-first key, swaps the noBalloon pair for this one.
constexpr st11::Device oneBalloon{"st1_1_button_bln_1_anm_01", "st1_1_button_bln_1_anm_02", "st1_1_button_bln_1_anm_03",
                                  "透明_st1_1_button_b", "透明_st1_1_button_2b"};

// ==== the scale ====================================================================
// Each weighing opens one cupboard of the cabinet below the scale. The
// second one answers again until the ruler is taken.
constexpr st11::Weighing firstWeighing{"透明_st1_2_scale_1", key::firstWeighing, "st1_2_scale_1", "st1_2_scale_2",
                                       "st1_2_cabinet_1", "st1_2_cabinet_2", "st1_2_cabinet_r", "st1_2_cabinet_r_cheese",
                                       "透明_s1_2_cabinet_2", nullptr, "obj_st01_2_cab_r", "obj_st01_2_plate",
                                       "obj_st01_2_cheese"};
// Its again spot is its own spot, so the weighing can be repeated; picking up the ruler disables
// that spot and ends it. The first weighing has null there and runs once.
constexpr st11::Weighing secondWeighing{"透明_st1_2_scale_2", key::secondWeighing, "st1_2_scale_3", "st1_2_scale_4",
                                        "st1_2_cabinet_3", "st1_2_cabinet_4", "st1_2_cabinet_l", "st1_2_cabinet_l_ruler",
                                        "透明_s1_2_cabinet_3", "透明_st1_2_scale_2", "obj_st01_2_cab_l",
                                        "obj_st01_2_tray", "obj_st01_2_ruler"};

}  // namespace

// Hands over the tables; the methods below cover just the spots bound with on().
st11::st11() : StageController(stage1) {}

// ==== room 1: the cabinet ===============================================================

// The top cabinet: out of reach without the ruler.
platform::Routine st11::onTap透明_s1_1_cabinet_t(SceneObject&) {
    closeDialogue();
    // Any other selection, or none, gets a line of dialogue and changes nothing, so the spot stays
    // live for another try.
    if (selected() != item::ruler) {
        say("bg_altar_f届かない");
        co_return;
    }
    // Taken and disabled before the first wait: taps can arrive while the coroutine is suspended,
    // and a second run would give the balloon twice.
    take(item::ruler);
    disable("透明_s1_1_cabinet_t");
    disable(閉じるボタン);
    co_await wait(0.7);
    // Frames are laid over each other and hidden together at the end. With 0.7 + 0.7 + 1.5 the
    // balloon comes after 2.9 of waiting.
    show("st1_1_cabinet_t_anm_01");
    co_await wait(0.7);
    show("st1_1_cabinet_t_anm_02");
    co_await wait(1.5);
    sound("get");
    give(item::flatRed);
    // Stored only now, not when the ruler was taken. Leaving during the pictures keeps ruler as
    // the last key, so a continue gives the ruler back and the cabinet can be tried again.
    setKey(key::flatRed);
    hide("st1_1_cabinet_t_anm_01");
    hide("st1_1_cabinet_t_anm_02");
    hide("st1_1_cabinet_t_bln");
    hide("st1_1_cabinet_bln");
    hide("obj_st01_1_bln_0");
    openCloseUp(item::flatRed);
    // Comes after setKey because the hint rules read the keys. With ruler and flatRed set and
    // yellow not, only the rule for 1003 holds.
    ヒント();
}

// The gas blows up the flat red balloon.
platform::Routine st11::onTap透明_st1_1_gas_z(SceneObject&) {
    closeDialogue();
    // A wrong or missing item ends the tap silently, before anything is disabled.
    if (selected() != item::flatRed) co_return;
    take(item::flatRed);
    // Not enabled again: there is one flat balloon to fill, and the restore rule for key::red
    // disables the spot too.
    disable("透明_st1_1_gas_z");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st1_1_gas_z_anm_01");
    co_await wait(1);
    show("st1_1_gas_z_anm_02");
    co_await wait(1);
    show("st1_1_gas_z_anm_03");
    co_await wait(1);
    show("st1_1_gas_z_anm_04");
    co_await wait(2);
    hide("st1_1_gas_z_anm_01");
    hide("st1_1_gas_z_anm_02");
    hide("st1_1_gas_z_anm_03");
    hide("st1_1_gas_z_anm_04");
    sound("get");
    give(item::red);
    // Until this line a continue still gives the flat balloon, since key::flatRed is the last one
    // stored.
    setKey(key::red);
    openCloseUp(item::red);
}

// ==== room 1: the sink ==================================================================

// The tap fills the empty balloon; without it the water only runs a while.
platform::Routine st11::onTap透明_s1_1_tap_1(SceneObject&) {
    closeDialogue();
    // Decided once, before the item is taken and before the first wait, so the branch further down
    // does not depend on what is selected by then.
    const bool filling = selected() == item::emptyBalloon;
    if (filling) take(item::emptyBalloon);
    // Disabled in both cases, so that a second tap cannot start the water over a running sequence.
    disable("透明_s1_1_tap_1");
    disable(閉じるボタン);
    co_await wait(0.7);
    // Nothing was used up, so this branch puts the spot and the close button back and the tap can
    // be tried again.
    if (!filling) {
        sound("water");
        show("st1_1_tap_water");
        co_await wait(1.8);
        hide("st1_1_tap_water");
        enable("透明_s1_1_tap_1");
        enable(閉じるボタン);
        co_return;
    }
    // The eight frames stack up, which is why the loop below hides them all at once. Counting the
    // first 0.7, the waits add up to 10.7 before the key is stored; leaving earlier means a
    // continue gives the empty balloon back with the tap unused.
    show("st1_1_tap_anm_01");
    co_await wait(1);
    show("st1_1_tap_anm_02");
    co_await wait(1);
    show("st1_1_tap_anm_03");
    co_await wait(1.5);
    show("st1_1_tap_anm_04");
    co_await wait(1);
    show("st1_1_tap_anm_05");
    co_await wait(1.5);
    show("st1_1_tap_anm_06");
    co_await wait(1);
    show("st1_1_tap_anm_07");
    co_await wait(1);
    show("st1_1_tap_anm_08");
    co_await wait(2);
    for (const char* frame : {"st1_1_tap_anm_01", "st1_1_tap_anm_02", "st1_1_tap_anm_03", "st1_1_tap_anm_04",
                              "st1_1_tap_anm_05", "st1_1_tap_anm_06", "st1_1_tap_anm_07", "st1_1_tap_anm_08"})
        hide(frame);
    sound("get");
    give(item::waterBalloon);
    setKey(key::waterBalloon);
    openCloseUp(item::waterBalloon);  // the tap stays used up
}

// ==== room 1: the table ==================================================================

// The mouse takes the cheese and brings a yellow balloon.
platform::Routine st11::onTap透明_st1_1_nezu(SceneObject&) {
    closeDialogue();
    // Just the cheese starts the scene; any other selection leaves the mouse waiting.
    if (selected() != item::cheese) co_return;
    take(item::cheese);
    disable("透明_st1_1_nezu");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st1_1_nezu_anm_01");
    co_await wait(1);
    show("st1_1_nezu_anm_02");
    co_await wait(1);
    show("st1_1_nezu_anm_03");
    co_await wait(1);
    show("st1_1_nezu_anm_04");
    co_await wait(1);
    show("st1_1_nezu_anm_05");
    co_await wait(1);
    show("st1_1_nezu_anm_06");
    co_await wait(1);
    show("st1_1_nezu_anm_07");
    co_await wait(2);
    // Leaves the mouse's close-up before the frames are hidden, so the picture falling back to its
    // first state is not seen. The table view lies underneath.
    closeCloseUp();
    sound("get");
    give(item::yellow);
    setKey(key::yellow);
    for (const char* frame : {"st1_1_nezu_anm_01", "st1_1_nezu_anm_02", "st1_1_nezu_anm_03", "st1_1_nezu_anm_04",
                              "st1_1_nezu_anm_05", "st1_1_nezu_anm_06", "st1_1_nezu_anm_07"})
        hide(frame);
    hide("st1_1_table_nezu");
    hide("obj_st01_1_nezu");
    // This spot is the one zoom into up_st1_1_nezu, so disabling it shuts off the mouse's view.
    // That is why the restore rule for key::yellow need not touch 透明_st1_1_nezu.
    disable("透明_st1_1_table_1");
    openCloseUp(item::yellow);
    // The yellow balloon can come before the ruler, as the cheese is enough for it. The hint then
    // stays 1001, because the ruler's rule stands after the yellow ones.
    ヒント();
}

// ==== room 1: the button device (up_st1_1_button) ==========================================

platform::Routine st11::onTap透明_st1_1_button(SceneObject&) { co_await press(noBalloon); }
// Takes over from 透明_st1_1_button once a balloon is tied; the course is the same, with the balloon
// in the pictures.
platform::Routine st11::onTap透明_st1_1_button_b(SceneObject&) { co_await press(oneBalloon); }

// A press with fewer than two balloons tied: the lever rises and falls back.
platform::Routine st11::press(Device d) {
    // Both spots go off, not just the pressed one: tying a balloon during the sequence would run a
    // second one over the same frames and door view. Nothing is stored, and the same pair comes
    // back at the end. A full press waits 0.7 + 4.4 + 12 + 0.5 = 17.6.
    closeDialogue();
    disable(d.press);
    disable(d.tie);
    disable(閉じるボタン);
    co_await wait(0.7);
    co_await raiseAndLower(d);
    // raiseAndLower hands back with frame1 still showing, so that each caller can choose what
    // replaces it.
    hide(d.frame1);
    co_await wait(0.5);
    enable(d.press);
    enable(d.tie);
    enable(閉じるボタン);
}

// Slider up; the door opens and shuts; slider down to its first frame.
platform::Routine st11::raiseAndLower(Device d) {
    // Uses the device's frames but not its spots, so the caller must have disabled the spots and
    // the close button already and must enable them afterwards.
    show(d.frame1);
    co_await wait(1.2);
    show(d.frame2);
    co_await wait(1.2);
    show(d.frame3);
    co_await wait(2);
    co_await doorOpensAndShuts(d);
}

// Expects all three frames showing and the device's close-up on top. The slider falls between two
// looks at the door, which is why this routine needs the device. It returns to the same close-up
// with frame1 showing and the close button disabled.
platform::Routine st11::doorOpensAndShuts(Device d) {
    openCloseUp("up_st1_1_button_anm_door_01");
    // Repeated after each change of view so that the close button stays out of use for the whole
    // sequence; a close in between would upset the count of closeCloseUp calls.
    disable(閉じるボタン);
    co_await wait(1.2);
    sound("progress");
    show("st1_1_button_anm_door_02");
    co_await wait(2);
    closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1.2);
    // Hiding the top frame uncovers the one below, so frame3 and then frame2 going away reads as
    // the slider sinking.
    hide(d.frame3);
    co_await wait(1.2);
    hide(d.frame2);
    co_await wait(2);
    // st1_1_button_anm_door_02 has been left showing since the first look, so the door appears
    // open here and shuts when that picture is hidden.
    openCloseUp("up_st1_1_button_anm_door_01");
    disable(閉じるボタン);
    co_await wait(1.2);
    hide("st1_1_button_anm_door_02");
    co_await wait(2);
    closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1.2);
}

// Either balloon on a string may go first; it is not enough to keep the door open.
platform::Routine st11::onTap透明_st1_1_button_2(SceneObject&) {
    closeDialogue();
    const std::string balloon = selected();
    bool red = false;
    // The table picture tells whether that colour is already tied. Red with its picture hidden
    // passes; red already tied falls into the else branch, where it is not the yellow item, and
    // returns. Yellow passes with red still false, and any other selection returns.
    if (balloon == item::redOnString && !isShown("st1_1_table_bln_r")) red = true;
    else if (balloon != item::yellowOnString || isShown("st1_1_table_bln_y")) co_return;
    take(balloon);
    show(red ? "st1_1_button_bln_r" : "st1_1_button_bln_y");  // on its string, above the device
    disable("透明_st1_1_button");
    disable("透明_st1_1_button_2");
    disable(閉じるボタン);
    // Stored before the sequence, as the balloon has already left the box. Leaving midway
    // therefore continues with the balloon tied and the one-balloon spots active.
    setKey(red ? key::redTiedFirst : key::yellowTiedFirst);
    co_await wait(0.7);
    // Plays the oneBalloon frames although the noBalloon spot was tapped, since the balloon now
    // hangs on the device.
    co_await raiseAndLower(oneBalloon);
    hide(oneBalloon.frame1);
    // The resting picture with one balloon takes the place of frame1; the table and room pictures
    // follow, so that the wider views agree with the device.
    show("st1_1_button_bln_1");
    show(red ? "st1_1_table_bln_r" : "st1_1_table_bln_y");
    show(red ? "obj_st01_1_bln_r" : "obj_st01_1_bln_y");
    co_await wait(0.5);
    // From here the device is in its one-balloon state; the pair disabled above stays off.
    enable("透明_st1_1_button_b");
    enable("透明_st1_1_button_2b");
    enable(閉じるボタン);
}

// The second balloon keeps the lever up: the door stays open. Not stored.
platform::Routine st11::onTap透明_st1_1_button_2b(SceneObject&) {
    closeDialogue();
    const std::string balloon = selected();
    // No test for the colour already tied is needed: the first balloon left the box when it was
    // tied, so a balloon on a string selected here is the other one.
    if (balloon != item::redOnString && balloon != item::yellowOnString) co_return;
    const bool yellow = balloon == item::yellowOnString;
    take(balloon);
    // Neither spot is enabled again, and the frames shown below are not hidden: the lever stays
    // up.
    disable("透明_st1_1_button_b");
    disable("透明_st1_1_button_2b");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st1_1_button_bln_2_anm_01");
    co_await wait(1.2);
    show("st1_1_button_bln_2_anm_02");
    co_await wait(1.2);
    show("st1_1_button_bln_2_anm_03");
    co_await wait(2);
    openCloseUp("up_st1_1_button_anm_door_01");
    disable(閉じるボタン);
    co_await wait(1.2);
    sound("progress");
    show("st1_1_button_anm_door_02");
    show("st1_1_table_bln_2");
    show("obj_st01_1_bln_2");
    // Changes room 2 while the player still looks at the device. The refusal spot has to go along
    // with the closed door's picture, or the open door would still answer as locked.
    hide("st1_2_door_close");
    disable("透明_s1_2_door");
    show("obj_st01_2_open");
    // The colour affects timing only: with yellow second the exit works from here, with red second
    // once the three close-ups are closed.
    if (yellow) enable("透明_s1_2_door_2");
    co_await wait(2);
    closeCloseUp();  // the door, the device, the table: back in room 1
    closeCloseUp();
    closeCloseUp();
    if (!yellow) enable("透明_s1_2_door_2");
}

// ==== room 2: the scale (up_st1_2_scale) =====================================================

platform::Routine st11::onTap透明_st1_2_scale_1(SceneObject&) { co_await weigh(firstWeighing); }
// Taking the cheese enables this spot, which puts the second weighing after the first.
platform::Routine st11::onTap透明_st1_2_scale_2(SceneObject&) { co_await weigh(secondWeighing); }

// The water balloon's weight opens a cupboard; the balloon stays in the box.
platform::Routine st11::weigh(Weighing w) {
    // The Weighing comes by value, so the coroutine keeps its own copy across the waits.
    closeDialogue();
    if (selected() != item::waterBalloon) co_return;
    disable(w.spot);
    // Weighed again, the cupboard's thing is out of reach until it shows again.
    disable(w.thingSpot);
    // Stored at the start, since no item is used up: leaving midway continues with the cupboard
    // open and its thing in place. A repeated weighing sets the same key again.
    setKey(w.key);
    disable(閉じるボタン);
    co_await wait(0.7);
    show(w.pan);
    co_await wait(1.5);
    sound("progress");
    show(w.dial);
    show(w.doorLeaf);
    show(w.inside);
    show(w.roomOpen);
    co_await wait(1.8);
    // Back to the cabinet's close-up, where the shelf and the thing on it then appear.
    closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1);
    show(w.shelf);
    show(w.thing);
    show(w.roomShelf);
    show(w.roomThing);
    co_await wait(0.5);
    enable(閉じるボタン);
    // Enabled last, so the thing cannot be taken before it is shown. The waits add up to 0.7 + 1.5
    // + 1.8 + 1 + 0.5 = 5.5.
    enable(w.thingSpot);
    if (w.again) enable(w.again);
}
