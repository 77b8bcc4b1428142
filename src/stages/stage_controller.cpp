/*
 * Runs one stage from data tables: it turns each table row into a tap handler and plays that row's
 * effects on the scene, the item box and the stored keys. Control starts in awake, which creates
 * the shell; the shell calls back into setup, which binds every spot and then draws the start
 * screen. From there taps drive everything. Handlers store progress as keys, and the hint choice
 * and the continue replay read those same keys back. Anything that waits goes through runSequence,
 * apart from the clear, which locks the footer itself.
 */
#include "stages/stage_controller.hpp"

#include <algorithm>
#include <type_traits>

#include "app/game_env.hpp"
#include "engine/game_stat.hpp"
#include "platform/log.hpp"
#include "shell/gamebase.hpp"
#include "shell/gamefront.hpp"
#include "shell/gamefront_hint.hpp"
#include "shell/objects.hpp"

using com::velkor::GameEnv;
using com::velkor::adv::GameStat;
using stages::Op;
using stages::Standard;

// Only a reference to the tables is kept, and the handlers bound later point straight at their
// rows, so the StageData must outlive the controller and its vectors must not change after setup.
StageController::StageController(const stages::StageData& data) : data_(data) {
    for (const std::string& view : data_.views) gameview順序[view] = std::make_shared<std::vector<std::string>>(1, view);
}

// ---- start-up --------------------------------------------------------------------------

void StageController::awake() {
    基礎 = &element().add<gamebase>();
    基礎->set設定終了([this] { setup(); });
}

void StageController::setup() {
    for (const stages::Binding& b : data_.bindings) bind(b);
    画面描画();
}

// Returns a pointer into the table itself, or null after logging. When two rows name the same
// spot, the first one wins.
template <class Row>
const Row* StageController::rowFor(const std::vector<Row>& table, const std::string& spot, const char* what) const {
    auto it = std::find_if(table.begin(), table.end(), [&](const Row& r) {
        // The test is settled at compile time for each row type, so a row type only needs the one
        // field that its own branch reads.
        if constexpr (std::is_same_v<Row, stages::Arrow>) return r.arrow == spot;
        else return r.spot == spot;
    });
    if (it != table.end()) return &*it;
    platform::log::error(data_.scene + ": " + spot + " is bound as " + what + " but has no row in that table");
    return nullptr;
}

// A spot missing from the scene, or a standard one without a row, is left without a handler while
// the other bindings still go ahead. The two function kinds are tried first; whatever remains must
// be a Standard, since std::get throws otherwise.
void StageController::bind(const stages::Binding& b) {
    SceneObject* o = shell::need(b.spot);
    if (!o) return;
    if (auto* plain = std::get_if<stages::PlainHandler>(&b.handler)) {
        o->onClick([this, h = *plain](SceneObject& me) { h(*this, me); });
        return;
    }
    if (auto* resumable = std::get_if<stages::ResumableHandler>(&b.handler)) {
        // The sequence belongs to the tapped object here, whereas startRoutine makes the
        // controller its owner.
        o->onClick([this, h = *resumable](SceneObject& me) { runSequence(me, h(*this, me)); });
        return;
    }
    // The standard handlers find their row once, here; the tables live as long as the program.
    switch (std::get<Standard>(b.handler)) {
        case Standard::move:
            if (auto* r = rowFor(data_.arrows, b.spot, "an arrow")) o->onClick([this, r](SceneObject& me) { onTapArrow(me, *r); });
            break;
        case Standard::zoom:
            if (auto* r = rowFor(data_.zooms, b.spot, "a zoom")) o->onClick([this, r](SceneObject& me) { onTapZoom(me, *r); });
            break;
        case Standard::pickUp:
            if (auto* r = rowFor(data_.pickUps, b.spot, "a pick-up")) o->onClick([this, r](SceneObject& me) { onTapPickUp(me, *r); });
            break;
        case Standard::combine:
            if (auto* r = rowFor(data_.combinations, b.spot, "a combination"))
                o->onClick([this, r](SceneObject& me) { onTapCombination(me, *r); });
            break;
        case Standard::refusal:
            if (auto* r = rowFor(data_.refusals, b.spot, "a refusal")) o->onClick([this, r](SceneObject& me) { onTapRefusal(me, *r); });
            break;
        case Standard::newGame: o->onClick([this](SceneObject& me) { onTapNewGame(me); }); break;
        case Standard::continueGame: o->onClick([this](SceneObject& me) { onTapContinue(me); }); break;
        case Standard::hintButton: o->onClick([this](SceneObject& me) { onTapHELPTESTボタン(me); }); break;
        // This one bypasses runSequence, so no SequenceHold is made for it.
        case Standard::stageClear: o->onClickCoroutine([this](SceneObject& me) { return onTapステジージクリアー(me); }); break;
    }
}

void StageController::画面描画() {
    help_str = data_.firstHint;
    enable("ヒントボタン");
    enable("ヒントボタン2");
    data_.hintButton3 ? enable("ヒントボタン3") : disable("ヒントボタン3");
    goToView(view(0));
}

// Every holding rule sets the id; the rules run from the last milestone
// backwards, so the earliest step not yet done wins.
void StageController::ヒント() {
    // There is no break, so the last rule that holds decides both the id and the buttons. Say the
    // table has rules for steps 3, 2 and 1, each with whenSet false, and only step 1 is done:
    // rules 3 and 2 hold, rule 2 runs last, and its id stays. When no rule holds, the previous
    // hint remains.
    for (const stages::HintRule& rule : data_.hintRules) {
        if (isSet(rule.key) != rule.whenSet) continue;
        help_str = rule.id;
        enable("ヒントボタン");
        rule.button2 ? enable("ヒントボタン2") : disable("ヒントボタン2");
        rule.button3 ? enable("ヒントボタン3") : disable("ヒントボタン3");
    }
}

// ---- the handlers every stage has --------------------------------------------------------

void StageController::onTapNewGame(SceneObject&) {
    // Only the listed keys are cleared, so a key added to a stage must also go into resetList or
    // it carries over into the next new game.
    for (const std::string& key : data_.resetList) clearKey(key);
    music("bgm");
    goToView(view(1));
}

// The rules give each stored step's end state at once: no sound, wait,
// line or close-up. A later rule undoes what its step used up, so the box
// ends in the rules' order.
void StageController::onTapContinue(SceneObject&) {
    music("bgm");
    goToView(view(1));
    // Unlike the hint rules, these need to stand in the order of play: if one rule gives an item
    // and a later one takes it, the box ends without it. Keys are only read, as no step kind
    // writes one.
    for (const stages::RestoreRule& rule : data_.restoreRules)
        if (isSet(rule.key)) apply(rule.steps);
}

void StageController::onTapHELPTESTボタン(SceneObject&) {
    gamefront* front = 基礎 ? 基礎->front.get() : nullptr;
    gamefront_hint* screen = front ? front->ヒント画面.get() : nullptr;
    if (!screen) {
        platform::log::error(data_.scene + ": the hint screen is not there");
        return;
    }
    screen->ヒント画面表示(help_str);
}

void StageController::onTapArrow(SceneObject&, const stages::Arrow& arrow) { goToView(arrow.view); }

void StageController::onTapZoom(SceneObject&, const stages::Zoom& zoom) {
    closeDialogue();
    if (!zoom.sound.empty()) sound(zoom.sound);
    openCloseUp(zoom.closeUp);
}

void StageController::onTapPickUp(SceneObject&, const stages::PickUp& p) {
    closeDialogue();
    sound("get");
    give(p.item);
    // The key is set before the steps and the milestone hint, because ヒント picks its id from the
    // stored keys. Removing the tapped picture or spot is left to the steps in p.then.
    setKey(p.key);
    apply(p.then);
    openCloseUp(p.item);
    if (p.milestone) ヒント();
}

// The result replaces the whole overlay stack, so the close button leads
// straight back to the room.
void StageController::onTapCombination(SceneObject&, const stages::Combination& c) {
    closeDialogue();
    // With nothing or the wrong item selected, the tap only closes the dialogue. An item with
    // consumesWith false stays in the box for further use.
    if (selected() != c.with) return;
    take(c.shown);
    if (c.consumesWith) take(c.with);
    sound("get");
    setKey(c.key);
    give(c.result);
    switchCloseUp(c.result);
}

void StageController::onTapRefusal(SceneObject&, const stages::Refusal& r) {
    if (!r.sound.empty()) sound(r.sound);
    closeDialogue();
    say(r.line);
}

// The exit spot: once only, and it cannot be left while the clear sound
// plays: neither the close button nor the footer reacts until stage select.
platform::Routine StageController::onTapステジージクリアー(SceneObject&) {
    if (基礎) 基礎->フッター操作停止();
    // Stored before the first wait, so the flag is kept even if the routine is stopped during the
    // 7.1 seconds that follow.
    setKey(data_.clearFlag);
    show(data_.clearText);
    disable(閉じるボタン);
    disable(data_.exitSpot);
    co_await wait(0.1);
    sound("clear");
    co_await wait(7);
    GameStat::set値("ステージ", data_.number);
    // Tested again because the shell may have gone during the waits.
    if (!基礎) co_return;
    // The all-clear screen records and reports the clear itself: once.
    if (data_.allClearAfter) {
        基礎->オールクリア表示();
        co_return;
    }
    基礎->クリア記録();
    GameEnv::シーン移動("select2");
}

// ---- step sequences --------------------------------------------------------------------------

namespace {

// Kept by a running sequence: the item box is held still from the
// sequence's first wait until its routine ends, is stopped or goes with
// its scene.
class SequenceHold {
public:
    // Copying is deleted because a copy would call 手順終了 a second time for a single 手順開始.
    explicit SequenceHold(platform::Ref<gamebase> base) : base_(std::move(base)) {}
    SequenceHold(const SequenceHold&) = delete;
    SequenceHold& operator=(const SequenceHold&) = delete;
    ~SequenceHold() {
        // A sequence that finished without waiting never called 手順開始, so held_ keeps the end call
        // from running unpaired.
        if (held_ && base_) base_->手順終了();
    }
    void begin() {
        if (!base_) return;
        base_->手順開始();
        held_ = true;
    }

private:
    platform::Ref<gamebase> base_;
    bool held_{false};
};

}  // namespace

// startRoutine runs the routine up to its first wait. If it is already done by then, as when a
// handler returns early, the box is never held. Otherwise keepAlive shares ownership of the hold,
// whose destructor releases the box once the routine is gone. Overlapping sequences each make
// their own start and end call.
platform::RoutineHandle StageController::runSequence(platform::Behaviour& owner, platform::Routine routine) {
    auto hold = std::make_shared<SequenceHold>(基礎);
    platform::RoutineHandle run = owner.startRoutine(platform::keepAlive(hold, std::move(routine)));
    if (!run.done()) hold->begin();
    return run;
}

// ---- shorthand -------------------------------------------------------------------------------

void StageController::show(std::string_view name) {
    if (SceneObject* o = shell::need(name)) o->set表示可(true, false);
}

void StageController::hide(std::string_view name) {
    if (SceneObject* o = shell::need(name)) o->set表示可(false, false);
}

void StageController::enable(std::string_view spot) { shell::setActive(spot, true); }
void StageController::disable(std::string_view spot) { shell::setActive(spot, false); }

// A missing object also reads as not shown, so a mistyped name looks like a hidden picture to the
// caller.
bool StageController::isShown(std::string_view name) {
    SceneObject* o = shell::need(name);
    return o && o->get表示可();
}

void StageController::closeDialogue() {
    if (基礎) 基礎->セリフ閉じる();
}

void StageController::say(const std::string& event) {
    if (基礎) 基礎->セリフセット(event);
}

void StageController::openCloseUp(const std::string& closeUp) {
    if (基礎 && 基礎->UpViews) 基礎->UpViews->showTop(closeUp);
}

void StageController::switchCloseUp(const std::string& closeUp) {
    if (基礎 && 基礎->UpViews) 基礎->UpViews->show(closeUp, false);
}

void StageController::closeCloseUp() {
    // Takes the same path as a tap on the close button, with null in place of the tapped object.
    if (基礎) 基礎->onTap閉じるボタン(nullptr);
}

// A bad index is logged and gives an empty name, which goToView then turns down as unknown,
// leaving the current view in place.
std::string StageController::view(std::size_t index) const {
    if (index < data_.views.size()) return data_.views[index];
    platform::log::error(data_.scene + ": the stage has no view " + std::to_string(index));
    return {};
}

void StageController::goToView(const std::string& view) {
    if (!基礎 || !基礎->Views) return;
    auto order = gameview順序.find(view);
    if (order == gameview順序.end()) {
        platform::log::error(data_.scene + ": " + view + " is not one of the stage's views");
        return;
    }
    基礎->Views->set順序(order->second);
    基礎->Views->show(view, false);
}

void StageController::give(const std::string& item) {
    auto it = std::find_if(data_.items.begin(), data_.items.end(), [&](const stages::Item& i) { return i.name == item; });
    if (it == data_.items.end()) {
        platform::log::error(data_.scene + ": " + item + " is not in the stage's item table");
        return;
    }
    if (基礎 && 基礎->itembox) 基礎->itembox->setitem(it->name, it->image);
}

void StageController::take(const std::string& item) {
    if (基礎 && 基礎->itembox) 基礎->itembox->deleteitem(item);
}

// Without a shell or item box this reads as nothing selected.
std::string StageController::selected() { return 基礎 && 基礎->itembox ? 基礎->itembox->get選択中() : std::string(); }

void StageController::setKey(const std::string& key) { GameStat::set状態(key, true); }
void StageController::clearKey(const std::string& key) { GameStat::set状態(key, false); }
bool StageController::isSet(const std::string& key) { return GameStat::get状態(key, false); }
void StageController::sound(const std::string& name) { GameEnv::se再生(name); }
void StageController::music(const std::string& name) { GameEnv::bgm再生(name); }

// Steps run in list order without waiting, so the later of two steps on one name wins: show then
// hide leaves it hidden. A new Op needs its own case here, as there is no default and it would be
// passed over silently.
void StageController::apply(const stages::Steps& steps) {
    for (const stages::Step& s : steps) {
        switch (s.op) {
            case Op::give: give(s.name); break;
            case Op::take: take(s.name); break;
            case Op::show: show(s.name); break;
            case Op::hide: hide(s.name); break;
            case Op::enable: enable(s.name); break;
            case Op::disable: disable(s.name); break;
            case Op::hint: ヒント(); break;
        }
    }
}
