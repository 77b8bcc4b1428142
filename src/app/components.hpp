#pragma once
// The application layer's script component kinds, and every kind of the
// game's lower layers with them.
#include "platform/component_kinds.hpp"

namespace com::velkor {

void registerComponents(platform::ComponentKinds& kinds);
// The engine's, the advertising layer's and the application's kinds.
void registerAllComponents(platform::ComponentKinds& kinds);

}  // namespace com::velkor
