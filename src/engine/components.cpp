/*
 * Fills the table that turns a component name in a scene file into an engine type, with one add
 * per kind.
 */
#include "engine/components.hpp"

#include "engine/animation_state_check.hpp"
#include "engine/game_animator_bridge.hpp"
#include "engine/crypto/crypt.hpp"
#include "engine/game_stat.hpp"
#include "engine/game_view.hpp"
#include "engine/game_views.hpp"
#include "engine/game_views_for_front.hpp"
#include "engine/item_box.hpp"
#include "engine/item_box_cell.hpp"
#include "engine/many_item_box.hpp"
#include "engine/scene_object.hpp"
#include "engine/text_area.hpp"
#include "platform/animator.hpp"

namespace com::velkor::adv {

// The strings are a contract with the scene files: renaming a C++ type is free, but changing its
// string here means changing the scenes that use it. Namespaces are left out, so ui::ItemBox is
// plain "ItemBox".
void registerComponents(platform::ComponentKinds& kinds) {
    kinds.add<SceneObject>("SceneObject");
    kinds.add<GameView>("GameView");
    kinds.add<GameViews>("GameViews");
    kinds.add<GameViewsForFront>("GameViewsForFront");
    kinds.add<TextArea>("TextArea");
    kinds.add<GameSound>("GameSound");
    kinds.add<ui::ItemBox>("ItemBox");
    kinds.add<ui::ItemBoxCell>("ItemBoxCell");
    kinds.add<ui::manyItemBox>("manyItemBox");
    kinds.add<platform::Animator>("Animator");
    kinds.add<GameAnimatorBridge>("GameAnimatorBridge");
    kinds.add<AnimationStateCheck>("AnimationStateCheck");
    kinds.add<GameStat>("GameStat");
    kinds.add<Crypt>("Crypt");
}

}  // namespace com::velkor::adv
