#pragma once
// The engine's script component kinds, as scene files name them.
#include "platform/component_kinds.hpp"

namespace com::velkor::adv {

void registerComponents(platform::ComponentKinds& kinds);

}  // namespace com::velkor::adv
