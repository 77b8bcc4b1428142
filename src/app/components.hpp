#pragma once
// The application layer's script component kinds (every kind of the game
// is registered by registerAllComponents, src/game_components.hpp).
#include "platform/component_kinds.hpp"

namespace com::velkor {

void registerComponents(platform::ComponentKinds& kinds);

}  // namespace com::velkor
