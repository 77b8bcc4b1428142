/*
 * Runs one stage in a headless runtime and builds the driver lines that start a new game, leave
 * the stage and come back to it. The constructor writes those lines as far as the stage-select
 * table allows; the first load() that succeeds completes them from the controller's bindings, so
 * they are whole only after it. The constructor's wait listener raises a counter, which settle()
 * compares with the last value it saw to report new waits to its caller. Scene and element lookups
 * go by name against whatever is loaded at the time.
 */
#include "explore/world.hpp"

#include "ad/install.hpp"
#include "app/local_documents.hpp"
#include "driver/ads_commands.hpp"
#include "driver/services_commands.hpp"
#include "driver/shell_commands.hpp"
#include "game_components.hpp"
#include "platform/ads/outcome.hpp"
#include "engine/scene_object.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "shell/gamebase.hpp"
#include "shell/select2.hpp"
#include "stages/stage_controller.hpp"

namespace explore {
namespace {

// The stage-select button that opens the stage, and the clear flag that unlocks it.
const select2::ステージボタン* buttonOf(const std::string& stage) {
    for (const auto& b : select2::ボタン)
        if (stage == b.scene) return &b;
    return nullptr;
}

}  // namespace

// The driver's frame callback and the wait listener both keep `this`, so the object must stay at
// one address while either can be called.
World::World(const std::filesystem::path& contentDir, std::string stage)
    : stage_(std::move(stage)),
      runtime_({contentDir, {}, platform::Screen{640, 1384}, platform::FrameClock::Mode::virtual_time}),
      driver_(runtime_, out_, [this] { runtime_.runFrame(); }) {
    // The footer's kind outlives scenes in a running game; a new one starts normal.
    gamebase::現在のフッター = "normal";
    com::velkor::registerAllComponents(runtime_.kinds());
    com::velkor::ad::installAdapters();
    platform::ads::setOutcome(platform::ads::Outcome::completes);
    platform::ads::setSelfClosing(true);
    runtime_.http().setTransport(com::velkor::makeLocalDocuments(contentDir));
    driver::addCoreCommands(driver_);
    driver::addServicesCommands(driver_);
    driver::addStorageCommands(driver_);
    driver::addShellCommands(driver_);
    driver::addAdsCommands(driver_);

    // Null for a stage missing from the table: the clear flag and the tap that reopens the stage
    // are then left out, and the other lines stay.
    const select2::ステージボタン* button = buttonOf(stage_);
    if (button && button->flag) newGame_.push_back(std::string("set key ") + button->flag + " true");
    newGame_.push_back("settle");
    leaveAndContinue_ = {"tap HELPボタン", "settle", "tap selectinメニュー", "settle", "tap selectはい", "settle"};
    // The menu and its question are on screen two frames after each tap.
    leaveMidSequence_ = {"tap HELPボタン", "frames 2", "tap selectinメニュー", "frames 2", "tap selectはい", "settle"};
    // Taken before the loop below appends anything: the six lines so far lead out to stage select,
    // so index 6 is the first line made there.
    storedFrom_ = leaveMidSequence_.size();
    for (auto* lines : {&leaveAndContinue_, &leaveMidSequence_}) {
        if (button) lines->push_back(std::string("tap ") + button->spot);
        lines->push_back("settle");
    }
    // The stage's own routines are its controller's and its spots'; the
    // shell's (typing a line, reporting) are not.
    runtime_.routines().setWaitListener([this](const platform::Behaviour* owner) {
        // Waits without an owner are not counted, nor those from shared scenes, whose name differs
        // from the stage's.
        if (!owner || dynamic_cast<const gamebase*>(owner)) return;
        const platform::Scene* scene = owner->element().scene();
        if (scene && scene->name() == stage_) ++stageWaits_;
    });
}

std::string World::load() {
    if (!runtime_.scenes().load(stage_)) return "there is no scene \"" + stage_ + "\"";
    runtime_.completeLoads();
    if (std::string error = settle(); !error.empty()) return error;
    StageController* stage = controller();
    if (!stage) return "\"" + stage_ + "\" holds no stage controller";
    // Once per World, since a later load would append the same taps again. A load that failed
    // above leaves the flag unset, so the next one still fills them in.
    if (!spotsKnown_) {
        // The stage's own spots for a new game and a continue, once it is known.
        for (const stages::Binding& b : stage->data().bindings) {
            const auto* standard = std::get_if<stages::Standard>(&b.handler);
            if (standard && *standard == stages::Standard::newGame) newGame_.insert(newGame_.end(), {"tap " + b.spot, "settle"});
            if (standard && *standard == stages::Standard::continueGame) {
                continueSpot_ = b.spot;
                leaveAndContinue_.push_back("tap " + b.spot);
                leaveMidSequence_.push_back("tap " + b.spot);
            }
        }
        spotsKnown_ = true;
    }
    return {};
}

// Quiet as the driver's settle means it, and still quiet a frame later.
std::string World::settle(double limitSeconds, const Waits* waits) {
    // The limit is measured on the runtime's clock, which is virtual here, so it bounds game time
    // and not the time a caller waits.
    auto& clock = runtime_.clock();
    const double until = clock.time() + limitSeconds;
    auto waiting = [&] { return runtime_.routines().alive() > 0; };
    auto busy = [&] { return waiting() || runtime_.scenes().hasPending() || runtime_.pendingStarts() > 0; };
    // Starting from `since` instead of the current count lets a wait begun by the move before this
    // call be reported with 0 frames.
    std::uint64_t waitsSeen = waits ? waits->since : stageWaits_;
    int frames = 0;
    auto noteWait = [&] {
        if (!waits || stageWaits_ == waitsSeen) return;
        // Marked as seen before the test below, so a wait noticed during a load or a pending start
        // is dropped, not told later. Several waits in one frame give one call: from 4 to 6,
        // atWait runs once.
        waitsSeen = stageWaits_;
        if (waiting() && !runtime_.scenes().hasPending() && runtime_.pendingStarts() == 0) waits->atWait(frames);
    };
    do {
        // Catches waits begun before the first frame, and on later rounds those begun in the extra
        // frame below.
        noteWait();
        while (busy()) {
            if (clock.time() >= until)
                return "the game was not quiet after " + std::to_string(static_cast<int>(limitSeconds)) + " seconds (" +
                       std::to_string(runtime_.routines().alive()) + " routines alive)";
            runtime_.runFrame();
            ++frames;
            noteWait();
        }
        // One frame more, because it may start new work; if it does, the loop goes round again. A
        // game already quiet therefore still advances one frame.
        runtime_.runFrame();
        ++frames;
    } while (busy());
    return {};
}

StageController* World::controller() {
    platform::Scene* scene = runtime_.scenes().findLoaded(stage_);
    if (!scene) return nullptr;
    for (const auto& root : scene->roots())
        if (auto found = root->componentsInSubtree<StageController>(false); !found.empty()) return found.front();
    return nullptr;
}

std::vector<std::string> World::scenes() const {
    std::vector<std::string> out{stage_};
    for (const char* shared : gamebase::共有シーン) out.push_back(shared);
    return out;
}

platform::Element* World::shellElement(const std::string& name) {
    // Made afresh, empty, after each load.
    auto& found = shellElements_.get(runtime_, [] { return std::map<std::string, platform::Element*, std::less<>>{}; });
    auto it = found.find(name);
    // The first answer for a name is kept, whatever it was, until the count of completed loads
    // changes.
    if (it == found.end()) it = found.emplace(name, driver_.element(name)).first;
    return it->second;
}

bool World::inStage() {
    for (const std::string& name : scenes())
        if (!runtime_.scenes().findLoaded(name)) return false;
    return true;
}

}  // namespace explore
