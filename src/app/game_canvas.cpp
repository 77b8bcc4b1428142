/*
 * Gives a canvas its sorting order and the environment's UI camera, and emits a particle where the
 * pointer goes down. Both components depend on GameEnv::instance, which may come up after them:
 * GameCanvas waits for it in a routine, while tapeffect ignores presses until the environment and
 * its camera exist.
 */
#include "app/game_canvas.hpp"

#include "app/game_env.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"

namespace com::velkor::adv {

void GameCanvas::describe(platform::Fields& f) {
    f.field("dumpbutton_placeholder", dumpbutton_placeholder);
    f.field("表示レイヤー順", 表示レイヤー順);
    f.field("縦横", 縦横);
}

void GameCanvas::awake() {
    // The sorting order is the canvas's own, as the scene data sets it.
    if (auto* canvas = element().get<platform::Canvas>()) canvas->sortingOrder = 表示レイヤー順;
    startRoutine(attachCamera());
}

platform::Routine GameCanvas::attachCamera() {
    while (!GameEnv::instance) {
        platform::log::info("GameEnvが見つかりませんでした。5fps後に取得再試行します");
        // Each wait hands the frame back, so the scene holding the environment can go on loading
        // meanwhile.
        for (int i = 0; i < 5; ++i) co_await platform::nextFrame();
    }
    if (auto* canvas = element().get<platform::Canvas>()) canvas->camera = GameEnv::instance->Canvas表示用カメラ.get();
}

void tapeffect::awake() {
    if (instance) {
        platform::destroy(element());
        return;
    }
    platform::Runtime::current().scenes().keepAcrossLoads(element());
    instance = this;
    ps = element().get<platform::ParticleEmitter>();
}

void tapeffect::onDestroy() {
    // A duplicate that awake() removed must not clear the pointer to the first instance.
    if (instance == this) instance = nullptr;
}

void tapeffect::update() {
    auto& input = platform::Runtime::current().input();
    if (!input.pointerWentDown() || !ps || !GameEnv::instance || !GameEnv::instance->Canvas表示用カメラ) return;
    const auto* camera = GameEnv::instance->Canvas表示用カメラ.get();
    const platform::Vec3 forward = camera->forward();
    const platform::Vec2 px = input.pointerPosition();
    // With a forward of (0, 0, 1), a press at pixel (200, 300) is passed on as (200, 300, 1).
    ps->emit(camera->screenToWorld({px.x + forward.x, px.y + forward.y, forward.z}));
}

}  // namespace com::velkor::adv
