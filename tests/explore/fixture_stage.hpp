#pragma once
// A tiny stage for the explorer's tests, in the one scene of
// tests/fixtures/explore: a key, a box the key opens (with a coin in it),
// a door the key opens, and the exit behind the door. Each variant plants
// one fault; `mended` has none.
#include <array>

#include "stages/stage_controller.hpp"

namespace explore_testing {

enum class Variant {
    mended,
    keyUsedUpByTheBox,       // the box keeps the key the door needs: opening it first is a dead end
    continueForgetsTheExit,  // the restore rules leave the exit shut: a dead end only a continue reaches
    unreachableSpot,         // a spot bound but never enabled
    misspeltLine,            // the door says a line the dialogue script does not hold
    // The door's key turns for a second in a sequence started past the
    // shell, so the box reacts meanwhile, and it jams the door for good
    // unless the key is still selected when it ends: a dead end only a
    // selection made during the sequence reaches.
    doorChecksTheKeyLate,
};

class explorefixture : public StageController {
public:
    static inline Variant variant{Variant::mended};

    explorefixture() : StageController(dataFor(variant)) {}

    void onTapBox(SceneObject&) {
        closeDialogue();
        if (selected() != "z_itm_key") {
            say("bg_altar_f開かない");
            return;
        }
        if (variant == Variant::keyUsedUpByTheBox) take("z_itm_key");
        setKey("proc_box_ex");
        apply(boxSteps());
    }

    void onTapDoor(SceneObject&) {
        closeDialogue();
        if (selected() != "z_itm_key") {
            say(variant == Variant::misspeltLine ? "bg_altar_f開かなぃ" : "bg_altar_f開かない");
            return;
        }
        setKey("proc_door_ex");
        apply(doorSteps(true));
    }

    void onTapDoorSlowly(SceneObject&) {
        closeDialogue();
        if (selected() != "z_itm_key") return;
        disable("透明_ex_door");
        platform::Behaviour::startRoutine(keyTurns());
    }

private:
    platform::Routine keyTurns() {
        co_await wait(1);
        if (selected() != "z_itm_key") {
            setKey("proc_door_jammed_ex");
            co_return;
        }
        setKey("proc_door_ex");
        apply(doorSteps(true));
    }

    static stages::Steps boxSteps() {
        return {{stages::Op::hide, "ex_box_closed"}, {stages::Op::disable, "透明_ex_box"}, {stages::Op::enable, "透明_ex_coin"}};
    }
    static stages::Steps doorSteps(bool exit) {
        stages::Steps s{{stages::Op::hide, "ex_door_closed"}, {stages::Op::disable, "透明_ex_door"}};
        if (exit) s.push_back({stages::Op::enable, "透明_ex_exit"});
        return s;
    }

    static const stages::StageData& dataFor(Variant v) {
        static std::array<stages::StageData, 6> all;
        stages::StageData& d = all[static_cast<int>(v)];
        if (!d.scene.empty()) return d;
        using enum stages::Standard;
        using enum stages::Op;
        d.scene = "st11";
        d.number = "1";
        d.firstHint = "9001";
        d.clearFlag = "st1_ステジージクリアー";
        d.clearText = "txt_clear_ex";
        d.exitSpot = "透明_ex_exit";
        d.views = {"bg_ex_0", "bg_ex_1"};
        d.bindings = {{"透明_bg_ex_new", newGame},
                      {"透明_bg_ex_con", continueGame},
                      {"HELPTESTボタン", hintButton},
                      {"透明_ex_key", pickUp},
                      {"透明_ex_box", stages::on(&explorefixture::onTapBox)},
                      {"透明_ex_coin", pickUp},
                      {"透明_ex_door", v == Variant::doorChecksTheKeyLate ? stages::on(&explorefixture::onTapDoorSlowly)
                                                                          : stages::on(&explorefixture::onTapDoor)},
                      {"透明_ex_exit", stageClear}};
        if (v == Variant::unreachableSpot) {
            d.bindings.push_back({"透明_ex_secret", zoom});
            d.zooms = {{"透明_ex_secret", "up_ex_secret"}};
        }
        d.items = {{"z_itm_key", "Images/Stage/92_up/itm_key"}, {"z_itm_coin", "Images/Stage/92_up/itm_coin"}};
        d.pickUps = {{"透明_ex_key", "z_itm_key", "itm_key_ex", {{hide, "ex_key"}, {disable, "透明_ex_key"}}},
                     {"透明_ex_coin", "z_itm_coin", "itm_coin_ex", {{hide, "ex_coin"}, {disable, "透明_ex_coin"}}, true}};
        d.resetList = {"itm_key_ex", "proc_box_ex", "itm_coin_ex", "proc_door_ex", "proc_door_jammed_ex"};
        stages::Steps box = boxSteps();
        if (v == Variant::keyUsedUpByTheBox) box.insert(box.begin(), {take, "z_itm_key"});
        stages::Steps door = doorSteps(v != Variant::continueForgetsTheExit);
        d.restoreRules = {{"itm_key_ex", {{give, "z_itm_key"}, {hide, "ex_key"}, {disable, "透明_ex_key"}}},
                          {"proc_box_ex", box},
                          {"itm_coin_ex", {{give, "z_itm_coin"}, {hide, "ex_coin"}, {disable, "透明_ex_coin"}, {hint}}},
                          {"proc_door_ex", door},
                          {"proc_door_jammed_ex", {{disable, "透明_ex_door"}}}};
        d.hintRules = {{"itm_coin_ex", true, "9002"}, {"itm_coin_ex", false, "9001"}};
        return d;
    }
};

}  // namespace explore_testing
