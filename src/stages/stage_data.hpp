#pragma once
// The uniform part of a stage, as tables: what each stage controller hands
// its base. A stage file fills these near its top; the base does the rest.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/routine.hpp"

class StageController;
namespace com::velkor::adv {
class SceneObject;
}

namespace stages {

using com::velkor::adv::SceneObject;

// A tap spot's handler: one the pattern gives every stage (found in the
// stage's tables by the spot's name), or one of the stage's own, plain (runs
// within the tap) or resumable (a routine started on the tapped spot).
enum class Standard {
    move,          // an arrow: the room view of the arrow table
    zoom,          // opens the close-up of the zoom table
    pickUp,        // the pick-up table
    combine,       // the combination table
    refusal,       // the refusal table
    newGame,       // 透明_bg_stNN_new
    continueGame,  // 透明_bg_stNN_con
    hintButton,    // HELPTESTボタン
    stageClear,    // the exit spot
};
using PlainHandler = std::function<void(StageController&, SceneObject&)>;
using ResumableHandler = std::function<platform::Routine(StageController&, SceneObject&)>;

struct Binding {
    std::string spot;
    std::variant<Standard, PlainHandler, ResumableHandler> handler;
};

// A stage's own handler for the binding table: `on(&st11::onTap透明_s1_1_tap_1)`.
template <class Stage>
PlainHandler on(void (Stage::*fn)(SceneObject&)) {
    return [fn](StageController& s, SceneObject& me) { (static_cast<Stage&>(s).*fn)(me); };
}
template <class Stage>
ResumableHandler on(platform::Routine (Stage::*fn)(SceneObject&)) {
    return [fn](StageController& s, SceneObject& me) { return (static_cast<Stage&>(s).*fn)(me); };
}

// One operation of a pick-up's aftermath or of a restore rule.
enum class Op {
    give,     // hand out the item (its picture from the stage's item table)
    take,     // take the item out of the box
    show,     // show the picture
    hide,     // hide the picture
    enable,   // make the spot visible and tappable
    disable,  // make it neither
    hint,     // pick the hint id again from the flags
};

struct Step {
    Op op;
    std::string name{};  // empty for Op::hint
};
using Steps = std::vector<Step>;

// An arrow between room views.
struct Arrow {
    std::string arrow;
    std::string view;
};

// A spot that opens a close-up (after a sound, when it has one).
struct Zoom {
    std::string spot;
    std::string closeUp;
    std::string sound{};
};

// An item and the packaged picture it is handed out with.
struct Item {
    std::string name;
    std::string image;
};

// A spot that hands out an item: sound, give, set its key, then the steps,
// then its close-up (and, for a milestone, the hint id again).
struct PickUp {
    std::string spot;
    std::string item;
    std::string key;
    Steps then;
    bool milestone{false};
};

// A spot in the close-up of item `shown` that, with `with` selected, makes
// `result`.
struct Combination {
    std::string spot;
    std::string shown;
    std::string with;
    std::string result;
    std::string key;
    bool consumesWith{false};
};

// A spot that only says a line (after a sound, when it has one).
struct Refusal {
    std::string spot;
    std::string sound;
    std::string line;
};

// Applied on continue when its key is set: the end state of that step.
struct RestoreRule {
    std::string key;
    Steps steps;
};

// When `key` is set (or not set, with whenSet false), the hint id is `id`
// with the second and third hint buttons as given. The last holding rule wins.
struct HintRule {
    std::string key;
    bool whenSet{true};
    std::string id;
    bool button2{true};
    bool button3{true};
};

struct StageData {
    std::string scene;      // "st11"
    std::string number;     // the value stored under ステージ at the clear, "1"
    std::string firstHint;  // "1001"
    bool hintButton3{true};
    std::string clearFlag;
    std::string clearText;
    std::string exitSpot;
    bool allClearAfter{false};  // the last stage shows the all-clear screen
    // bg_stNN_0 (the start screen) first, then the room views; a game starts on the second.
    std::vector<std::string> views;

    // Every tap spot and its handler, in the order setup binds them.
    std::vector<Binding> bindings;
    std::vector<Arrow> arrows;
    std::vector<Zoom> zooms;
    std::vector<Item> items;
    std::vector<PickUp> pickUps;
    std::vector<Combination> combinations;
    std::vector<Refusal> refusals;
    std::vector<std::string> resetList;
    std::vector<RestoreRule> restoreRules;
    std::vector<HintRule> hintRules;
};

}  // namespace stages
