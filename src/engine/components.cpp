#include "engine/components.hpp"

#include "engine/crypto/crypt.hpp"
#include "engine/game_stat.hpp"
#include "engine/game_view.hpp"
#include "engine/game_views.hpp"
#include "engine/game_views_for_front.hpp"
#include "engine/scene_object.hpp"
#include "engine/text_area.hpp"

namespace com::velkor::adv {

void registerComponents(platform::ComponentKinds& kinds) {
    kinds.add<SceneObject>("SceneObject");
    kinds.add<GameView>("GameView");
    kinds.add<GameViews>("GameViews");
    kinds.add<GameViewsForFront>("GameViewsForFront");
    kinds.add<TextArea>("TextArea");
    kinds.add<GameSound>("GameSound");
    kinds.add<GameStat>("GameStat");
    kinds.add<Crypt>("Crypt");
}

}  // namespace com::velkor::adv
