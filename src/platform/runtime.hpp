#pragma once
// The runtime: the frame loop and everything it drives.
//
// One frame, in this order:
//   0. the network: transfers progress; with the virtual clock the frame
//      first waits until every request in flight has finished or timed
//      out, so the clock never runs ahead of the network;
//   1. the frame clock advances; the sound's backend starts what it has
//      decoded since it was asked for and ends what has played out;
//   2. start() of components woken since the last frame;
//   3. input: queued presses and releases, and the clicks they make;
//   4. update() of every active component, scenes in load order, tree order;
//   5. routines whose waits are over (next frame, seconds, conditions,
//      other routines), in the order they were started;
//   6. routines waiting for the end of the frame;
//   7. the safe point: elements queued for destruction are destroyed;
//   8. scene loads and unloads requested so far are completed, the new
//      scenes' components woken (loads requested while waking included).
// So a routine that asks for a load and waits one frame finds the new
// scene's elements. Loads asked for between frames complete before the
// next frame begins; start-up (the first scene, before frame 1) runs step 8.
// Between frames on the real clock, the time until the next frame is due
// is spent waiting on the network (idleUntil), then the backend sleeps
// what is left; when an HTTP answer comes in meanwhile, the next frame
// begins at once, so the answer is handled without waiting for the rate.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio.hpp"
#include "platform/component_kinds.hpp"
#include "platform/frame_clock.hpp"
#include "platform/handoff.hpp"
#include "platform/http.hpp"
#include "platform/input.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/resources.hpp"
#include "platform/scene_manager.hpp"
#include "platform/scheduler.hpp"
#include "platform/screen.hpp"

namespace platform {

class Runtime {
public:
    struct Options {
        std::filesystem::path contentDir;
        std::filesystem::path dataDir;  // where everything the game stores lives
        Screen screen{};
        FrameClock::Mode clock{FrameClock::Mode::virtual_time};
    };

    explicit Runtime(Options options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The live runtime (one at a time).
    static Runtime& current();
    static bool exists();

    void runFrame();
    // Real clock only: lets transfers progress until the next frame is due;
    // true when one ended first (the next frame may begin at once).
    bool idleUntil(std::chrono::steady_clock::time_point due);
    // Completes pending scene loads (start-up: before the first frame).
    void completeLoads() { scenes_.completePending(); }
    // Components woken on active elements that have not started yet (they
    // start at the beginning of the next frame), of one scene or of all.
    // One on an inactive element waits for it and is not counted.
    std::size_t pendingStarts(const Scene* scene = nullptr) const;

    ComponentKinds& kinds() { return kinds_; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& routines() { return scheduler_; }
    FrameClock& clock() { return clock_; }
    Input& input() { return input_; }
    Resources& resources() { return resources_; }
    // The platform services; their backends are installed by the program.
    Http& http() { return http_; }
    Audio& audio() { return audio_; }
    SystemHandoff& handoff() { return handoff_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // The preferences store, opened in the data folder on first use (kept in
    // memory only when the runtime has no data folder).
    Preferences& prefs();
    const Screen& screen() const { return screen_; }
    void setScreen(Screen s) { screen_ = s; }
    // What is drawn from outside the scenes' elements (a web page) changed:
    // a window draws its next frame even if the scenes show the same.
    void requestRedraw() { ++redrawRequests_; }
    std::uint64_t redrawRequests() const { return redrawRequests_; }

    void setFrameRate(int fps) { clock_.setFrameRate(fps); }
    // The application was paused (true) or resumed (false).
    void applicationPause(bool paused);
    // What sends the application to the background: the window minimised
    // or hidden, an advert's full-screen video player in front of it.
    enum class Away { window, videoPlayer };
    // The application pauses when the first cause begins and resumes when
    // the last one ends: as on a phone, it stays in the background while a
    // video player is in front of it, even if the player leaves the game
    // and comes back meanwhile.
    void setAway(Away cause, bool away);
    bool away() const { return away_ != 0; }

    // Queues an element (and what lies under it) for the frame's safe point.
    void destroy(Element& element);
    void destroyQueued();

    // Called by the tree and the scene manager.
    void wake(Element& subtree);
    void wake(Behaviour& b);
    void stopRoutinesUnder(Element& subtree);
    void notifyDestroy(Element& subtree);

private:
    void startPending();
    void updateAll();

    FrameClock clock_;
    Scheduler scheduler_;
    ComponentKinds kinds_;
    Resources resources_;
    Http http_;
    Audio audio_{resources_};
    SystemHandoff handoff_;
    Screen screen_;
    std::uint64_t redrawRequests_{0};
    std::filesystem::path dataDir_;
    std::unique_ptr<Preferences> prefs_;
    Input input_;
    std::vector<Ref<Behaviour>> toStart_;
    std::vector<Element*> toDestroy_;
    std::vector<Behaviour*> frameScratch_;
    unsigned away_{0};  // one bit a cause
    SceneManager scenes_;  // last: its scenes go before what their components use
};

// Shorthands for game code.
inline double time() { return Runtime::current().clock().time(); }
inline void destroy(Element& e) { Runtime::current().destroy(e); }
inline Preferences& prefs() { return Runtime::current().prefs(); }

}  // namespace platform
