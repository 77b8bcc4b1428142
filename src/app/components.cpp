/*
 * Ties the application layer's component types, and the platform's particle emitter, to the names
 * the kinds registry knows them by; each name is the class's own without its namespace.
 */
#include "app/components.hpp"

#include "app/boot.hpp"
#include "app/game_canvas.hpp"
#include "app/game_env.hpp"
#include "app/title.hpp"
#include "app/webview_with_easy_margin.hpp"
#include "platform/particles.hpp"

namespace com::velkor {

void registerComponents(platform::ComponentKinds& kinds) {
    kinds.add<GameEnv>("GameEnv");
    kinds.add<adv::GameCanvas>("GameCanvas");
    kinds.add<adv::tapeffect>("tapeffect");
    kinds.add<platform::ParticleEmitter>("ParticleEmitter");
    kinds.add<WebviewWithEasyMargin>("WebviewWithEasyMargin");
    kinds.add<boot>("boot");
    kinds.add<title>("title");
}

}  // namespace com::velkor
