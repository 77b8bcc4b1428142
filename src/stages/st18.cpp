#include "stages/st18.hpp"

#include <array>

using stages::on;

namespace {

using enum stages::Op;
using enum stages::Standard;

// ==== state keys ====================================================================
namespace key {
constexpr const char* train = "itm_train_st8";
constexpr const char* trainOnWindmill = "proc_st8_itm_train_1入力成功";
constexpr const char* magnets = "itm_2magnet_st8";
constexpr const char* cheese = "itm_cheese_st8";
constexpr const char* magnetsOnLock = "proc_st8_itm_2magnet入力成功";
constexpr const char* lockOpen = "proc_st8_lock入力成功";
constexpr const char* finger = "itm_yubi_st8";
constexpr const char* seal = "itm_seal_st8";
constexpr const char* sealOnKite = "proc_st8_itm_seal入力成功";
// The fan facing right flew the kite with the seal: the monitor is open.
constexpr const char* monitorOpen = "proc_st8_シール未使用で扇風機を右向きの時に作動させる";
constexpr const char* remote = "itm_remo_st8";
constexpr const char* fingerOnTrain = "proc_st8_itm_yubi入力成功";
constexpr const char* cleared = "st5_ステジージクリアー";
}  // namespace key

// ==== items =========================================================================
namespace item {
constexpr const char* train = "z_itm_train";
constexpr const char* magnets = "z_itm_2magnet";
constexpr const char* cheese = "z_itm_cheese";
constexpr const char* finger = "z_itm_yubi";
constexpr const char* seal = "z_itm_seal";
constexpr const char* remote = "z_itm_remo";  // never used up: its button runs the fan from anywhere
}  // namespace item

const std::vector<stages::Item> items = {
    {item::train, "Images/Stage/92_up/itm_train"},   {item::magnets, "Images/Stage/92_up/itm_2magnet"},
    {item::cheese, "Images/Stage/92_up/itm_cheese"}, {item::finger, "Images/Stage/92_up/itm_yubi"},
    {item::seal, "Images/Stage/92_up/itm_seal"},     {item::remote, "Images/Stage/92_up/itm_remo"},
};

// ==== the magnet lock ================================================================
// Positions 1 to 4: the first magnet's spot, the second magnet's spot and
// the picture of a magnet placed there.
struct LockPosition {
    const char* first;
    const char* second;
    const char* magnet;
};
constexpr std::array<LockPosition, 4> lockPositions{{
    {"透明_lock_st8_11", "透明_lock_st8_21", "lock_st8_1"},
    {"透明_lock_st8_12", "透明_lock_st8_22", "lock_st8_2"},
    {"透明_lock_st8_13", "透明_lock_st8_23", "lock_st8_3"},
    {"透明_lock_st8_14", "透明_lock_st8_24", "lock_st8_4"},
}};

stages::ResumableHandler firstMagnetAt(int position) {
    return [position](StageController& s, stages::SceneObject&) { return static_cast<st18&>(s).placeFirstMagnet(position); };
}
stages::ResumableHandler secondMagnetAt(int position) {
    return [position](StageController& s, stages::SceneObject&) { return static_cast<st18&>(s).placeSecondMagnet(position); };
}

// ==== pictures that change together ====================================================
// The finger on the train and the seal on the kite show wherever the train
// or the kite stands still.
const std::vector<const char*> fingerPictures = {"st8_1_train_yubi", "st8_1_r_yubi", "st8_1_kaza_yubi", "st8_4_ev_yubi", "obj_st08_1_yubi"};
const std::vector<const char*> sealPictures = {"st8_2_kite_z_seal", "st8_2_kite_seal", "obj_st08_2_kite_seal"};
// The fan's right-facing head, over its left-facing one, in its close-up, in
// both rooms and in the elevator's window.
const std::vector<const char*> fanRightPictures = {"st8_12_fan_r", "st8_4_ev_fan_r", "obj_st08_1_fan_r", "obj_st08_2_fan_r"};

// A run's frame with a picture of the finger on its train (of the seal on
// its kite), shown over it once that key is set. (The train's last frame
// shows it leaving, its front and the finger already out of sight.)
struct FrameVersion {
    const char* frame;
    const char* version;
    const char* key;
};
const std::vector<FrameVersion> frameVersions = {
    {"st8_1_kaza_train_anm_01", "st8_1_kaza_train_anm_01_yubi", key::fingerOnTrain},
    {"st8_1_kaza_train_anm_02", "st8_1_kaza_train_anm_02_yubi", key::fingerOnTrain},
    {"st8_2_kite_anm_01", "st8_2_kite_anm_01_seal", key::sealOnKite},
    {"st8_2_kite_anm_02", "st8_2_kite_anm_02_seal", key::sealOnKite},
    {"st8_2_camera_kite", "st8_2_camera_kite_seal", key::sealOnKite},
    {"st8_4_monitor_anm", "st8_4_monitor_anm_seal", key::sealOnKite},
};

const FrameVersion* versionOf(std::string_view frame) {
    for (const FrameVersion& v : frameVersions)
        if (frame == v.frame) return &v;
    return nullptr;
}

// A restore rule's steps, then each of `pictures` shown.
stages::Steps shownAll(const std::vector<const char*>& pictures, stages::Steps steps) {
    for (const char* picture : pictures) steps.push_back({show, picture});
    return steps;
}

// ==== spots =========================================================================
const std::vector<stages::Binding> bindings = {
    {"移動_st08_01_右", move},
    {"移動_st08_02_右", move},
    {"移動_st08_03_右", move},
    {"移動_st08_04_右", move},
    {"移動_st08_01_左", move},
    {"移動_st08_02_左", move},
    {"移動_st08_03_左", move},
    {"移動_st08_04_左", move},
    {"透明_bg_st08_1_1", zoom},
    {"透明_st8_1_l_train_00", zoom},
    {"透明_st8_1_button_train_00", on(&st18::onTap透明_st8_1_button_train_00)},
    {"透明_st8_1_button_train_01", on(&st18::onTap透明_st8_1_button_train_01)},
    {"透明_bg_st08_1_2", zoom},
    {"透明_st8_1_r_1", on(&st18::onTap透明_st8_1_r_1)},
    {"透明_bg_st08_2_1", zoom},
    {"透明_bg_st08_3_1", zoom},
    {"透明_bg_st08_3_2", zoom},
    {"透明_st8_3_wbl_1", zoom},
    {"透明_st8_3_wbl_z", on(&st18::onTap透明_st8_3_wbl_z)},
    {"透明_bg_st08_3_3", zoom},
    {"透明_st8_3_cabinet_1", zoom},
    {"透明_st8_3_cabinet_2", zoom},
    {"透明_st8_3_cabinet_t", on(&st18::onTap透明_st8_3_cabinet_t)},
    {"透明_st8_3_cabinet_b", zoom},
    {"透明_lock_st8_0", on(&st18::onTap透明_lock_st8_0)},
    {"透明_lock_st8_11", firstMagnetAt(1)},
    {"透明_lock_st8_12", firstMagnetAt(2)},
    {"透明_lock_st8_13", firstMagnetAt(3)},
    {"透明_lock_st8_14", firstMagnetAt(4)},
    {"透明_lock_st8_21", secondMagnetAt(1)},
    {"透明_lock_st8_22", secondMagnetAt(2)},
    {"透明_lock_st8_23", secondMagnetAt(3)},
    {"透明_lock_st8_24", secondMagnetAt(4)},
    {"透明_st8_3_cabinet_b2", pickUp},
    {"透明_bg_st08_3_1b", zoom},
    {"透明_st8_3_nezu_2", on(&st18::onTap透明_st8_3_nezu_2)},
    {"透明_bg_st08_4_1", zoom},
    {"透明_st8_4_monitor_1", zoom},
    {"透明_bg_st08_2_2", zoom},
    {"透明_st8_2_kite", zoom},
    {"透明_st8_2_kite_z", on(&st18::onTap透明_st8_2_kite_z)},
    {"透明_bg_st08_1_3", on(&st18::onTap透明_bg_st08_2_3)},  // the same fan, seen from room 1
    {"透明_bg_st08_2_3", on(&st18::onTap透明_bg_st08_2_3)},
    {"透明_st8_12_fan_1", on(&st18::onTap透明_st8_12_fan_1)},
    {"透明_st8_12_fan_2", on(&st18::onTap透明_st8_12_fan_2)},
    {"透明_st8_12_fan_push_1", on(&st18::onTap透明_st8_12_fan_push_1)},
    {"透明_st8_12_fan_push_2", on(&st18::onTap透明_st8_12_fan_push_2)},
    {"透明_st8_4_monitor_2", zoom},
    {"透明_st8_4_monitor_open_remo", pickUp},
    {"透明_bg_st08_4_2", zoom},
    {"透明_st8_4_ev_out", on(&st18::onTap透明_st8_4_ev_out)},
    {"透明_z_itm_remo", on(&st18::onTap透明_z_itm_remo)},
    {"透明_st8_1_train", on(&st18::onTap透明_st8_1_train)},
    {"透明_st8_1_r_2", zoom},
    {"透明_st8_クリア", stageClear},
    {"透明_bg_st08_new", newGame},
    {"透明_bg_st08_con", continueGame},
    {"透明_st8_3_cabinet_t0", zoom},
    {"HELPTESTボタン", hintButton},
};

// A ring: each wall's right arrow leads to the next one.
const std::vector<stages::Arrow> arrows = {
    {"移動_st08_01_右", "bg_st08_2"}, {"移動_st08_02_右", "bg_st08_3"}, {"移動_st08_03_右", "bg_st08_4"},
    {"移動_st08_04_右", "bg_st08_1"}, {"移動_st08_01_左", "bg_st08_4"}, {"移動_st08_02_左", "bg_st08_1"},
    {"移動_st08_03_左", "bg_st08_2"}, {"移動_st08_04_左", "bg_st08_3"},
};

const std::vector<stages::Zoom> zooms = {
    {"透明_bg_st08_1_1", "up_st8_1_l"},
    {"透明_st8_1_l_train_00", "up_st8_1_button"},
    {"透明_bg_st08_1_2", "up_st8_1_r"},
    {"透明_st8_1_r_2", "up_st8_1_train"},
    {"透明_bg_st08_2_1", "up_st8_2_camera"},
    {"透明_bg_st08_2_2", "up_st8_2_kite"},
    {"透明_st8_2_kite", "up_st8_2_kite_z"},
    {"透明_bg_st08_3_1", "up_st8_3_nezu_1", "nezu"},
    {"透明_bg_st08_3_1b", "up_st8_3_nezu_2", "nezu"},
    {"透明_bg_st08_3_2", "up_st8_3_wbl"},
    {"透明_st8_3_wbl_1", "up_st8_3_wbl_z"},
    {"透明_bg_st08_3_3", "up_st8_3_cabinet"},
    {"透明_st8_3_cabinet_1", "up_st8_3_cabinet_t"},
    {"透明_st8_3_cabinet_2", "up_st8_3_cabinet_b"},
    {"透明_st8_3_cabinet_t0", "up_st8_3_file"},
    {"透明_st8_3_cabinet_b", "lock_st8"},
    {"透明_bg_st08_4_1", "up_st8_4_monitor"},
    {"透明_st8_4_monitor_1", "up_st8_4_monitor_z"},
    {"透明_st8_4_monitor_2", "up_st8_4_monitor_open"},
    {"透明_bg_st08_4_2", "up_st8_4_ev_out"},
};

const std::vector<stages::PickUp> pickUps = {
    {"透明_st8_3_cabinet_b2", item::finger, key::finger, {{disable, "透明_st8_3_cabinet_b2"}, {hide, "st8_3_cabinet_b_yubi"}}},
    {"透明_st8_4_monitor_open_remo", item::remote, key::remote,
     {{disable, "透明_st8_4_monitor_open_remo"}, {hide, "st8_4_monitor_open_remo"}}, true},
};

// ==== new game and continue ===========================================================
const std::vector<std::string> resetList = {
    key::train,  key::trainOnWindmill, key::magnets,    key::cheese,      key::magnetsOnLock, key::lockOpen,
    key::finger, key::seal,            key::sealOnKite, key::monitorOpen, key::remote,        key::fingerOnTrain,
};

const std::vector<stages::RestoreRule> restoreRules = {
    {key::train,
     {{give, item::train}, {disable, "透明_st8_1_button_train_00"}, {hide, "st8_1_button_train_00"}, {hide, "st8_1_l_train_00"},
      {hide, "obj_st08_1_train_00"}, {enable, "透明_st8_1_button_train_01"}}},
    {key::trainOnWindmill,
     {{take, item::train}, {show, "st8_1_r_train"}, {show, "st8_1_kaza_train"}, {show, "obj_st08_1_train"},
      {show, "st8_4_ev_train"}, {enable, "透明_st8_1_r_2"}}},
    {key::magnets,
     {{disable, "透明_st8_3_wbl_z"}, {hide, "st8_3_wbl_z_magnet"}, {hide, "st8_3_wbl_magnet"}, {hide, "obj_st08_3_magnet"},
      {hide, "obj_st08_3_nezu_1"}, {show, "obj_st08_3_nezu_2"}, {disable, "透明_bg_st08_3_1"}, {enable, "透明_bg_st08_3_1b"},
      {give, item::magnets}, {hint}}},
    // The file stays pulled out and open, as the player left it.
    {key::cheese,
     {{disable, "透明_st8_3_cabinet_t"}, {disable, "透明_st8_3_cabinet_t0"}, {give, item::cheese}, {show, "st8_3_file_anm_01"},
      {show, "st8_3_file_anm_02"}, {show, "st8_3_cabinet_file"}, {show, "obj_st08_3_file"}}},
    {key::magnetsOnLock,
     {{take, item::magnets}, {enable, "透明_lock_st8_0"}, {show, "lock_st8_m1"}, {show, "lock_st8_m2"}, {enable, "透明_lock_st8_11"},
      {enable, "透明_lock_st8_12"}, {enable, "透明_lock_st8_13"}, {enable, "透明_lock_st8_14"}}},
    {key::lockOpen,
     {{disable, "透明_st8_3_cabinet_b"}, {hide, "st8_3_cabinet_b_close"}, {hide, "st8_3_cabinet_ans"}, {enable, "透明_st8_3_cabinet_b2"},
      {show, "st8_3_cabinet_ans"}, {show, "obj_st08_3_cabinet"}, {show, "st8_3_cabinet_open"}, {hint}}},
    {key::finger, {{give, item::finger}, {disable, "透明_st8_3_cabinet_b2"}, {hide, "st8_3_cabinet_b_yubi"}}},
    {key::seal,
     {{take, item::cheese}, {disable, "透明_st8_3_nezu_2"}, {hide, "obj_st08_3_nezu_2"}, {disable, "透明_bg_st08_3_1b"},
      {give, item::seal}, {hint}}},
    {key::sealOnKite, shownAll(sealPictures, {{take, item::seal}, {disable, "透明_st8_2_kite_z"}})},
    {key::monitorOpen,
     {{hide, "st8_2_kite_anm_01"}, {hide, "st8_2_kite_anm_02"}, {hide, "st8_2_kite_anm_01_seal"}, {hide, "st8_2_kite_anm_02_seal"},
      {disable, "透明_st8_4_monitor_1"}, {enable, "透明_st8_4_monitor_2"}, {hide, "st8_4_monitor_seal_anm_02"},
      {show, "st8_4_monitor_open_remo"}, {enable, "透明_st8_4_monitor_open_remo"}, {show, "obj_st08_4_monitor_open"}}},
    {key::remote, {{give, item::remote}, {disable, "透明_st8_4_monitor_open_remo"}, {hide, "st8_4_monitor_open_remo"}, {hint}}},
    {key::fingerOnTrain, shownAll(fingerPictures, {{take, item::finger}, {disable, "透明_st8_1_train"}})},
};

// ==== hints ===========================================================================
// The last holding rule wins: 8001 until the magnets are taken, 8002 until
// the lock opens, 8003 until the mouse gives the seal, 8004 until the
// remote is taken, then 8005.
const std::vector<stages::HintRule> hintRules = {
    {key::remote, true, "8005", true, true},
    {key::remote, false, "8004", true, false},
    {key::seal, false, "8003", true, false},
    {key::lockOpen, false, "8002", true, true},
    {key::magnets, false, "8001", true, false},
};

const stages::StageData stage5{
    .scene = "st18",
    .number = "5",
    .firstHint = "8001",
    .hintButton3 = false,
    .clearFlag = key::cleared,
    .clearText = "txt_clear_5",
    .exitSpot = "透明_st8_クリア",
    .allClearAfter = true,
    .views = {"bg_st08_0", "bg_st08_1", "bg_st08_2", "bg_st08_3", "bg_st08_4"},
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

constexpr const char* fanFacesRight = "st8_12_fan_r";
constexpr const char* insideElevator = "透明_st8_4_ev_1";

}  // namespace

st18::st18() : StageController(stage5) {}

// ==== room 1: the elevator button (up_st8_1_l, up_st8_1_button) ==========================

platform::Routine st18::onTap透明_st8_1_button_train_00(SceneObject&) {
    closeDialogue();
    sound("get");
    give(item::train);
    setKey(key::train);
    disable("透明_st8_1_button_train_00");
    hide("st8_1_button_train_00");
    hide("st8_1_l_train_00");
    hide("obj_st08_1_train_00");
    openCloseUp(item::train);
    co_await wait(0.5);
    enable("透明_st8_1_button_train_01");  // the button the train stood on
}

// Pressed by hand the elevator comes down and goes back up empty.
platform::Routine st18::onTap透明_st8_1_button_train_01(SceneObject&) {
    closeDialogue();
    disable("透明_st8_4_ev_out");
    disable("透明_st8_1_button_train_01");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st8_1_button_push");
    co_await wait(1.5);
    co_await emptyElevator(2.5);
    switchCloseUp("up_st8_1_button");
    hide("st8_1_button_push");
    enable("透明_st8_1_button_train_01");
    enable("透明_st8_4_ev_out");
}

// ==== room 1: the windmill and the train (up_st8_1_r, up_st8_1_train) =====================

// With the train selected it goes on the windmill, silently; otherwise a closer look.
void st18::onTap透明_st8_1_r_1(SceneObject&) {
    closeDialogue();
    if (selected() != item::train) {
        openCloseUp("up_st8_1_kaza");
        return;
    }
    setKey(key::trainOnWindmill);
    take(item::train);
    show("st8_1_r_train");
    show("st8_1_kaza_train");
    show("obj_st08_1_train");
    show("st8_4_ev_train");
    enable("透明_st8_1_r_2");
}

void st18::onTap透明_st8_1_train(SceneObject&) {
    stickOn({item::finger, key::fingerOnTrain, "透明_st8_1_train", fingerPictures});
}

// ==== room 2: the kite (up_st8_2_kite_z) ===================================================

void st18::onTap透明_st8_2_kite_z(SceneObject&) {
    stickOn({item::seal, key::sealOnKite, "透明_st8_2_kite_z", sealPictures});
}

// An item stuck on where it is used: the spot is done with, the item shows
// there and wherever else that place is drawn.
void st18::stickOn(const Sticking& s) {
    closeDialogue();
    if (selected() != s.item) return;
    setKey(s.key);
    take(s.item);
    disable(s.spot);
    sound("progress");
    for (const char* picture : s.pictures) show(picture);
}

// ==== room 3: the whiteboard (up_st8_3_wbl_z) and the mice =================================

// Taking the magnets frees the mouse, which runs to its second place.
platform::Routine st18::onTap透明_st8_3_wbl_z(SceneObject&) {
    closeDialogue();
    disable("透明_st8_3_wbl_z");
    disable(閉じるボタン);
    co_await wait(0.3);
    sound("get");
    give(item::magnets);
    setKey(key::magnets);
    hide("st8_3_wbl_z_magnet");
    hide("st8_3_wbl_magnet");
    hide("obj_st08_3_magnet");
    hide("obj_st08_3_nezu_1");
    show("obj_st08_3_nezu_2");
    disable("透明_bg_st08_3_1");
    enable("透明_bg_st08_3_1b");
    closeCloseUp();
    openCloseUp(item::magnets);
    disable(閉じるボタン);
    co_await wait(2.5);
    closeCloseUp();
    openCloseUp("up_st8_3_nezu_1");
    disable(閉じるボタン);
    show("st8_3_nezu_1_anm_01");
    co_await wait(1);
    show("st8_3_nezu_1_anm_02");
    co_await wait(1);
    show("st8_3_nezu_1_anm_03");
    co_await wait(1);
    show("st8_3_nezu_1_anm_04");
    co_await wait(1);
    sound("nezu");
    show("st8_3_nezu_1_anm_05");
    co_await wait(0.5);
    enable(閉じるボタン);
    ヒント();
}

// The mouse in its second place eats the cheese and leaves the seal.
platform::Routine st18::onTap透明_st8_3_nezu_2(SceneObject&) {
    closeDialogue();
    if (selected() != item::cheese) co_return;
    take(item::cheese);
    disable("透明_st8_3_nezu_2");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st8_3_nezu_2_anm_01");
    co_await wait(1);
    show("st8_3_nezu_2_anm_02");
    co_await wait(1);
    show("st8_3_nezu_2_anm_03");
    co_await wait(1.5);
    show("st8_3_nezu_2_itm");
    hide("obj_st08_3_nezu_2");
    disable("透明_bg_st08_3_1b");
    co_await wait(2);
    sound("get");
    give(item::seal);
    setKey(key::seal);
    switchCloseUp(item::seal);
    ヒント();
}

// ==== room 3: the cabinet's upper shelf (up_st8_3_cabinet_t) ===============================

// The file slides out and opens on the cheese; no item needed.
platform::Routine st18::onTap透明_st8_3_cabinet_t(SceneObject&) {
    closeDialogue();
    disable("透明_st8_3_cabinet_t");
    disable("透明_st8_3_cabinet_t0");
    disable(閉じるボタン);
    co_await wait(0.7);
    show("st8_3_file_anm_01");
    co_await wait(1.2);
    show("st8_3_file_anm_02");
    show("st8_3_cabinet_file");
    show("obj_st08_3_file");
    co_await wait(1.5);
    openCloseUp("up_st8_3_file_z");
    disable(閉じるボタン);
    co_await wait(2.5);
    sound("get");
    give(item::cheese);
    setKey(key::cheese);
    hide("st8_3_file_z_cheese");
    switchCloseUp(item::cheese);
}

// ==== room 3: the magnet lock (lock_st8) ===================================================
// Two magnets go on four positions one after the other; 1 and 3, in either
// order, open the lower cabinet.

void st18::onTap透明_lock_st8_0(SceneObject&) {
    closeDialogue();
    if (selected() != item::magnets) return;
    sound("true");
    setKey(key::magnetsOnLock);
    take(item::magnets);
    enable("透明_lock_st8_0");
    show("lock_st8_m1");
    show("lock_st8_m2");
    for (const LockPosition& p : lockPositions) enable(p.first);
}

// The second magnet can go anywhere but where the first one is.
platform::Routine st18::placeFirstMagnet(int position) {
    sound("push");
    closeDialogue();
    for (const LockPosition& p : lockPositions) disable(p.first);
    show(lockPositions[position - 1].magnet);
    hide("lock_st8_m1");
    co_await wait(0.3);
    for (int at = 1; at <= 4; ++at) at == position ? disable(lockPositions[at - 1].second) : enable(lockPositions[at - 1].second);
}

platform::Routine st18::placeSecondMagnet(int position) {
    sound("push");
    closeDialogue();
    for (const LockPosition& p : lockPositions) disable(p.second);
    show(lockPositions[position - 1].magnet);
    hide("lock_st8_m2");
    disable(閉じるボタン);
    co_await wait(0.1);
    startRoutine(lock_st8());
}

platform::Routine st18::lock_st8() {
    if (isShown("lock_st8_1") && isShown("lock_st8_3") && !isShown("lock_st8_2") && !isShown("lock_st8_4")) {
        sound("true");
        setKey(key::lockOpen);
        disable(閉じるボタン);
        disable("透明_st8_3_cabinet_b");
        show("st8_3_cabinet_b_anm");
        co_await wait(1.3);
        closeCloseUp();  // back to the lower cabinet, its door opening
        disable(閉じるボタン);
        co_await wait(1.3);
        hide("st8_3_cabinet_b_anm");
        hide("st8_3_cabinet_b_close");
        show("st8_3_cabinet_ans");
        show("obj_st08_3_cabinet");
        show("st8_3_cabinet_open");
        co_await wait(0.5);
        enable(閉じるボタン);
        enable("透明_st8_3_cabinet_b2");
        ヒント();
        co_return;
    }
    // Wrong: both magnets come back and the player starts again.
    co_await wait(0.2);
    sound("false");
    show("透明_lock_st8_err");
    co_await wait(0.5);
    hide("透明_lock_st8_err");
    show("lock_st8_m1");
    show("lock_st8_m2");
    for (const LockPosition& p : lockPositions) {
        hide(p.magnet);
        enable(p.first);
        disable(p.second);
    }
    enable(閉じるボタン);
}

// ==== room 4: the elevator (up_st8_4_ev_out, up_st8_4_ev) ==================================

// Stepping in: the marker says so until the fan is looked at from a room.
void st18::onTap透明_st8_4_ev_out(SceneObject&) {
    closeDialogue();
    openCloseUp("up_st8_4_ev");
    show(insideElevator);
}

// ==== the fan between rooms 1 and 2 (up_st8_12_fan) ========================================

// Going to the fan takes the player out of the elevator.
void st18::onTap透明_bg_st08_2_3(SceneObject&) {
    closeDialogue();
    openCloseUp("up_st8_12_fan");
    hide(insideElevator);
}

platform::Routine st18::onTap透明_st8_12_fan_1(SceneObject&) { co_await turnFan(Facing::right); }
platform::Routine st18::onTap透明_st8_12_fan_2(SceneObject&) { co_await turnFan(Facing::left); }

// While the fan turns none of its spots answer; then those of the way it faces do.
platform::Routine st18::turnFan(Facing to) {
    closeDialogue();
    fanControls(to == Facing::right ? Facing::left : Facing::right, false);
    disable(閉じるボタン);
    co_await wait(0.5);
    for (const char* picture : fanRightPictures) to == Facing::right ? show(picture) : hide(picture);
    co_await wait(0.5);
    enable(閉じるボタン);
    fanControls(to, true);
}

// The fan's turn and push spots for the way it faces (_1 left, _2 right).
void st18::fanControls(Facing facing, bool on) {
    const bool right = facing == Facing::right;
    const char* turn = right ? "透明_st8_12_fan_2" : "透明_st8_12_fan_1";
    const char* push = right ? "透明_st8_12_fan_push_2" : "透明_st8_12_fan_push_1";
    if (on) {
        enable(turn);
        enable(push);
    } else {
        disable(turn);
        disable(push);
    }
}

// Facing left the fan turns the windmill. Its own button never ends the
// stage: with the finger on the train the elevator comes and goes empty.
platform::Routine st18::onTap透明_st8_12_fan_push_1(SceneObject&) {
    if (isShown(fanFacesRight) || !isSet(key::fingerOnTrain)) {
        fanControls(Facing::left, false);
        disable(閉じるボタン);
        co_await wait(0.5);
        if (!isSet(key::trainOnWindmill)) {
            co_await blowLeft();
            co_await windmillAlone();
            closeCloseUp();
            disable(閉じるボタン);
            co_await wait(1);
            hide("st8_12_fan_anm");
            co_await wait(0.5);
            fanControls(Facing::left, true);
            hide("st8_1_kaza_anm_04");
            enable(閉じるボタン);
            co_return;
        }
        co_await blowLeft();
        co_await windmillWithTrain();
        co_await trainWithoutFinger();
        for (int i = 0; i < 4; ++i) closeCloseUp();
        co_await wait(1);
        hide("st8_12_fan_anm");
        co_await wait(0.5);
        trainBackOnWindmill();
        fanControls(Facing::left, true);
        enable(閉じるボタン);
        co_return;
    }
    fanControls(Facing::left, false);
    disable("透明_st8_1_button_train_01");
    disable(閉じるボタン);
    co_await wait(0.5);
    co_await blowLeft();
    co_await windmillWithTrain();
    co_await trainWithFinger();
    co_await emptyElevator(2);
    switchCloseUp("up_st8_12_fan");
    disable(閉じるボタン);
    co_await wait(1);
    fingerTrainBackOnWindmill();
    enable(閉じるボタン);
}

// Facing right the fan flies the kite for the camera. The first time the
// seal is on it the monitor reads the seal and opens; the step counts as
// done from the start of that run.
platform::Routine st18::onTap透明_st8_12_fan_push_2(SceneObject&) {
    closeDialogue();
    if (isSet(key::monitorOpen) || !isSet(key::sealOnKite)) {
        fanControls(Facing::right, false);
        disable(閉じるボタン);
        co_await wait(0.5);
        co_await blowRight();
        co_await kiteAndCamera();
        co_await monitorShowsKite();
        fanControls(Facing::right, true);
        enable(閉じるボタン);
        hideKiteFrames();
        co_return;
    }
    setKey(key::monitorOpen);
    fanControls(Facing::right, false);
    disable(閉じるボタン);
    co_await wait(0.5);
    co_await blowRight();
    co_await kiteAndCamera();
    co_await monitorReadsSeal();
    fanControls(Facing::right, true);
    enable(閉じるボタン);
    hideKiteFrames();
    disable("透明_st8_4_monitor_1");
    enable("透明_st8_4_monitor_2");
    hide("st8_4_monitor_seal_anm_02");
    show("obj_st08_4_monitor_open");
    enable("透明_st8_4_monitor_open_remo");  // the remote can be taken
}

// ==== the remote's button (z_itm_remo) =======================================================
// It runs the fan from anywhere. Only from inside the elevator, with the
// fan facing left and the finger on the train, does the elevator go down.
platform::Routine st18::onTap透明_z_itm_remo(SceneObject&) {
    if (isShown(fanFacesRight)) {
        // It never opens the monitor, seal or no seal.
        disable("透明_z_itm_remo");
        fanControls(Facing::right, false);
        disable(閉じるボタン);
        sound("push");
        co_await wait(1);
        switchCloseUp("up_st8_12_fan");
        disable(閉じるボタン);
        co_await wait(1.5);
        show("st8_12_fan_r_anm");
        co_await wait(2.5);
        co_await kiteAndCamera();
        co_await monitorShowsKite();
        fanControls(Facing::right, true);
        hideKiteFrames();
        enable("透明_z_itm_remo");
        enable(閉じるボタン);
        co_return;
    }
    if (isSet(key::fingerOnTrain)) {
        const bool inside = isShown(insideElevator);
        sound("push");
        disable("透明_z_itm_remo");
        fanControls(Facing::left, false);
        disable("透明_st8_4_ev_out");
        disable("透明_st8_1_button_train_01");
        disable(閉じるボタン);
        co_await wait(1);
        co_await remoteStartsFanLeft();
        co_await windmillWithTrain();
        co_await trainWithFinger();
        if (inside) {
            // The ride down, seen from inside; the exit is the only way on.
            openDuringRun("up_st8_4_ev");
            co_await wait(1.5);
            show("st8_4_ev_anm_01");
            co_await wait(1.5);
            show("st8_4_ev_anm_02");
            co_await wait(1.5);
            show("st8_4_ev_anm_03");
            co_await wait(1);
            sound("ev_down");
            co_await wait(1.5);
            show("st8_4_ev_anm_04");
            co_await wait(1.5);
            show("st8_4_ev_anm_05");
            co_await wait(1.5);
            show("st8_4_ev_clear");
            co_await wait(0.5);
            enable("透明_st8_クリア");
            // Should the player wander off through an item's close-up, the
            // elevator's door leads back to the exit.
            enable("透明_st8_4_ev_out");
            co_return;
        }
        co_await emptyElevator(2.5);
        switchCloseUp(item::remote);
        enable("透明_z_itm_remo");
        fingerTrainBackOnWindmill();
        co_return;
    }
    const bool train = isSet(key::trainOnWindmill);
    sound("push");
    disable("透明_z_itm_remo");
    fanControls(Facing::left, false);
    disable(閉じるボタン);
    co_await wait(1);
    co_await remoteStartsFanLeft();
    if (train) {
        co_await windmillWithTrain();
        co_await trainWithoutFinger();
        for (int i = 0; i < 4; ++i) closeCloseUp();
    } else {
        co_await windmillAlone();
        closeCloseUp();
    }
    disable(閉じるボタン);
    co_await wait(1);
    hide("st8_12_fan_anm");
    co_await wait(0.5);
    enable("透明_st8_12_fan_2");
    co_await wait(2.5);
    closeCloseUp();  // back to the remote
    co_await wait(0.5);
    if (train) trainBackOnWindmill();
    else hide("st8_1_kaza_anm_04");
    fanControls(Facing::left, true);
    enable("透明_z_itm_remo");
    enable(閉じるボタン);
}

// ==== the machinery's building blocks ==========================================================
// Each run opens the close-ups the effect travels through, one after the
// other, and keeps the close button off all the way.

void st18::openDuringRun(const std::string& closeUp) {
    openCloseUp(closeUp);
    disable(閉じるボタン);
}

platform::Routine st18::blowLeft() {
    sound("push");
    show("st8_12_fan_anm");
    co_await wait(2.5);
}

platform::Routine st18::blowRight() {
    sound("push");
    show("st8_12_fan_r_anm");
    co_await wait(2.5);
}

// The remote switches the fan on from afar: first the fan, then its wind.
platform::Routine st18::remoteStartsFanLeft() {
    openDuringRun("up_st8_12_fan");
    co_await wait(1.5);
    show("st8_12_fan_anm");
    co_await wait(2.5);
}

platform::Routine st18::windmillAlone() {
    openDuringRun("up_st8_1_kaza");
    co_await wait(1);
    sound("progress");
    show("st8_1_kaza_anm_01");
    co_await wait(1);
    hide("st8_1_kaza_anm_01");
    show("st8_1_kaza_anm_02");
    co_await wait(1);
    hide("st8_1_kaza_anm_02");
    show("st8_1_kaza_anm_03");
    co_await wait(1);
    hide("st8_1_kaza_anm_03");
    show("st8_1_kaza_anm_04");
    co_await wait(2.5);
}

platform::Routine st18::windmillWithTrain() {
    openDuringRun("up_st8_1_kaza");
    co_await wait(1);
    sound("progress");
    hide("st8_1_kaza_train");
    showFrame("st8_1_kaza_train_anm_01");
    co_await wait(1);
    hideFrame("st8_1_kaza_train_anm_01");
    showFrame("st8_1_kaza_train_anm_02");
    co_await wait(1);
    hideFrame("st8_1_kaza_train_anm_02");
    showFrame("st8_1_kaza_train_anm_03");
    co_await wait(2);
    openDuringRun("up_st8_1_train");
    co_await wait(1);
}

// The train reaches the elevator button and stops short of pressing it.
platform::Routine st18::trainWithoutFinger() {
    show("st8_1_train_anm_01");
    co_await wait(1);
    openDuringRun("up_st8_1_train_anm_02");
    co_await wait(1);
    show("st8_1_train_anm_03");
    co_await wait(1);
    openDuringRun("up_st8_1_button");
    co_await wait(1);
    show("st8_1_button_anm_train_01");
    co_await wait(1);
    show("st8_1_button_anm_train_02");
    co_await wait(2.5);
}

// The finger on the train presses the elevator button.
platform::Routine st18::trainWithFinger() {
    show("st8_1_train_anm_01");
    hide("st8_1_train_yubi");
    co_await wait(1);
    openDuringRun("up_st8_1_train_yubi_anm_02");
    co_await wait(1);
    show("st8_1_train_yubi_anm_03");
    co_await wait(1);
    openDuringRun("up_st8_1_button");
    co_await wait(1);
    show("st8_1_button_anm_train_y_01");
    co_await wait(1);
    sound("push");
    show("st8_1_button_anm_train_y_02");
    co_await wait(1.5);
}

// Seen from outside the car goes down and comes back up empty.
platform::Routine st18::emptyElevator(double after) {
    openDuringRun("up_st8_4_ev_out");
    co_await wait(1);
    show("st8_4_ev_out_anm_01_09");
    co_await wait(1);
    show("st8_4_ev_out_anm_02_08");
    hide("st8_4_ev_out_anm_01_09");
    co_await wait(1);
    show("st8_4_ev_out_anm_03_05_07");
    hide("st8_4_ev_out_anm_02_08");
    co_await wait(1);
    sound("ev_down");
    show("st8_4_ev_out_anm_04");
    hide("st8_4_ev_out_anm_03_05_07");
    co_await wait(4);
    show("st8_4_ev_out_anm_03_05_07");
    hide("st8_4_ev_out_anm_04");
    co_await wait(1.8);
    sound("ev_up");
    show("st8_4_ev_out_anm_06");
    hide("st8_4_ev_out_anm_03_05_07");
    co_await wait(4);
    show("st8_4_ev_out_anm_03_05_07");
    hide("st8_4_ev_out_anm_06");
    co_await wait(1);
    show("st8_4_ev_out_anm_02_08");
    hide("st8_4_ev_out_anm_03_05_07");
    co_await wait(1);
    show("st8_4_ev_out_anm_01_09");
    hide("st8_4_ev_out_anm_02_08");
    co_await wait(1);
    hide("st8_4_ev_out_anm_01_09");
    co_await wait(after);
}

platform::Routine st18::kiteAndCamera() {
    openDuringRun("up_st8_2_kite");
    co_await wait(1);
    showFrame("st8_2_kite_anm_01");
    co_await wait(1);
    sound("progress");
    showFrame("st8_2_kite_anm_02");
    co_await wait(2.5);
    openDuringRun("up_st8_2_camera");
    co_await wait(1);
    showFrame("st8_2_camera_kite");
    co_await wait(2.5);
}

// Back from the monitor to the camera, the kite, then where the run began.
platform::Routine st18::monitorShowsKite() {
    openDuringRun("up_st8_4_monitor");
    showFrame("st8_4_monitor_anm");
    co_await wait(1.5);
    closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1);
    hideFrame("st8_2_camera_kite");
    co_await wait(2.5);
    closeCloseUp();
    closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1);
    hide("st8_12_fan_r_anm");
    co_await wait(0.5);
}

platform::Routine st18::monitorReadsSeal() {
    openDuringRun("up_st8_4_monitor");
    show("st8_4_monitor_seal_anm_01");
    co_await wait(1);
    sound("true");
    hide("st8_4_monitor_seal_anm_01");
    show("st8_4_monitor_seal_anm_02");
    co_await wait(2.5);
    openDuringRun("up_st8_4_monitor_open");
    show("st8_4_monitor_open_anm_01");
    co_await wait(1);
    sound("progress");
    hide("st8_4_monitor_open_anm_01");
    show("st8_4_monitor_open_anm_02");
    co_await wait(1);
    show("st8_4_monitor_open_remo");
    hide("st8_4_monitor_open_anm_02");
    co_await wait(2.5);
    for (int i = 0; i < 4; ++i) closeCloseUp();
    disable(閉じるボタン);
    co_await wait(1);
    hide("st8_12_fan_r_anm");
    co_await wait(0.5);
}

// After a run without the finger: the train stands on the windmill again.
void st18::trainBackOnWindmill() {
    show("st8_1_kaza_train");
    hideFrame("st8_1_kaza_train_anm_03");
    hide("st8_1_train_anm_01");
    hide("st8_1_train_anm_03");
    hide("st8_1_button_anm_train_01");
    hide("st8_1_button_anm_train_02");
}

// After an empty elevator: the train and its finger back on the windmill,
// the fan, the door and the button ready again.
void st18::fingerTrainBackOnWindmill() {
    hide("st8_12_fan_anm");
    hide("st8_1_train_anm_01");
    show("st8_1_train_yubi");
    show("st8_1_kaza_train");
    hideFrame("st8_1_kaza_train_anm_03");
    hide("st8_1_button_anm_train_y_01");
    hide("st8_1_button_anm_train_y_02");
    hide("st8_1_train_yubi_anm_03");
    enable("透明_st8_4_ev_out");
    enable("透明_st8_1_button_train_01");
    fanControls(Facing::left, true);
}

// ==== frames with and without the finger or the seal ===========================================

void st18::showFrame(const char* frame) {
    show(frame);
    if (const FrameVersion* v = versionOf(frame); v && isSet(v->key)) show(v->version);
}

void st18::hideFrame(const char* frame) {
    hide(frame);
    if (const FrameVersion* v = versionOf(frame)) hide(v->version);
}

// After a run at the kite: the kite back on the wall, the camera and the monitor at rest.
void st18::hideKiteFrames() {
    for (const char* frame : {"st8_2_kite_anm_01", "st8_2_kite_anm_02", "st8_2_camera_kite", "st8_4_monitor_anm"}) hideFrame(frame);
}
