#pragma once
// Canvas and tap-effect components. They belong to the adventure engine's
// namespace but need the environment's UI camera, so they live here.
#include "platform/component.hpp"
#include "platform/routine.hpp"

namespace platform {
class ParticleEmitter;
}

namespace com::velkor::adv {

// Attaches its scene's canvas to the environment's UI camera.
class GameCanvas : public platform::Behaviour {
public:
    bool dumpbutton_placeholder{false};
    int 表示レイヤー順{0};
    int 縦横{0};

    void describe(platform::Fields& f) override;

protected:
    void awake() override;

private:
    platform::Routine attachCamera();
};

// One particle wherever the player touches the screen; one instance for the run.
class tapeffect : public platform::Behaviour {
public:
    static inline thread_local tapeffect* instance{nullptr};
    platform::ParticleEmitter* ps{nullptr};

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace com::velkor::adv
