#pragma once
// Every script component kind of the game, from the engine up to the game
// shell, by the names scene files give them.
#include "platform/component_kinds.hpp"

namespace com::velkor {

void registerAllComponents(platform::ComponentKinds& kinds);

}  // namespace com::velkor
