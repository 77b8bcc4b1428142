#pragma once
// StageController: what every stage controller does alike. A stage derives
// from it, hands it its tables (stage_data.hpp) and writes only its own
// puzzles: the timed step sequences and the spots with real behaviour.
//
// The base creates the stage shell when it wakes, binds every spot of the
// binding table once the shell is set up, shows the start screen, starts a
// new game or replays the restore rules on continue, picks the hint id,
// and runs the arrows, zooms, pick-ups, combinations, refusals and the
// clear. The shorthand operations below are what the stage's own handlers
// are written in.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_object.hpp"
#include "platform/component.hpp"
#include "platform/routine.hpp"
#include "stages/stage_data.hpp"
#include "stages/state_fields.hpp"

class gamebase;

class StageController : public platform::Behaviour {
public:
    using SceneObject = com::velkor::adv::SceneObject;

    platform::Ref<gamebase> 基礎;
    // The current hint id, "1001" and so on.
    std::string help_str;
    // Each view's order list holds only the view itself, so the arrows are
    // the only way between room views.
    std::map<std::string, std::shared_ptr<std::vector<std::string>>> gameview順序;

    explicit StageController(const stages::StageData& data);
    const stages::StageData& data() const { return data_; }

    // Called by the shell once it is ready: binds every spot, shows the start screen.
    void setup();

    void onTapHELPTESTボタン(SceneObject& me);
    platform::Routine onTapステジージクリアー(SceneObject& me);
    void onTapNewGame(SceneObject& me);
    void onTapContinue(SceneObject& me);
    void onTapArrow(SceneObject& me, const stages::Arrow& arrow);
    void onTapZoom(SceneObject& me, const stages::Zoom& zoom);
    void onTapPickUp(SceneObject& me, const stages::PickUp& pickUp);
    void onTapCombination(SceneObject& me, const stages::Combination& combination);
    void onTapRefusal(SceneObject& me, const stages::Refusal& refusal);

    // The fields of its own a stage keeps beyond the state store and the
    // scene (the counters of a counting lock): `f.field(counter)` for each,
    // so that a captured state holds them and a restored one gets them back.
    virtual void ownFields(stages::StateFields& f) { (void)f; }

protected:
    static constexpr const char* 閉じるボタン = "閉じるボタン";

    void awake() override;
    void 画面描画();
    void ヒント();

    // ---- the shorthand of the stage handlers ----
    void show(std::string_view name);
    void hide(std::string_view name);
    void enable(std::string_view spot);
    void disable(std::string_view spot);
    bool isShown(std::string_view name);
    void closeDialogue();
    void say(const std::string& event);
    void openCloseUp(const std::string& closeUp);
    void switchCloseUp(const std::string& closeUp);
    void closeCloseUp();
    void goToView(const std::string& view);
    void give(const std::string& item);
    void take(const std::string& item);
    // The selected item's name, empty when none is selected.
    std::string selected();
    static void setKey(const std::string& key);
    static void clearKey(const std::string& key);
    static bool isSet(const std::string& key);
    static void sound(const std::string& name);
    static void music(const std::string& name);
    static platform::WaitSeconds wait(double seconds) { return platform::seconds(seconds); }

    void apply(const stages::Steps& steps);

    // Every routine a stage starts is one of its step sequences, as is
    // every resumable handler: while one runs past its first wait, the item
    // box does not react (gamebase::手順開始).
    platform::RoutineHandle startRoutine(platform::Routine routine) { return runSequence(*this, std::move(routine)); }
    platform::RoutineHandle runSequence(platform::Behaviour& owner, platform::Routine routine);

private:
    // The stage's view of that number (0: the start screen, 1: where a game starts).
    std::string view(std::size_t index) const;
    void bind(const stages::Binding& binding);
    template <class Row>
    const Row* rowFor(const std::vector<Row>& table, const std::string& spot, const char* what) const;

    const stages::StageData& data_;
};
