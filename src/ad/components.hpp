#pragma once
// The advertising layer's script component kinds, as scene files name them.
#include "platform/component_kinds.hpp"

namespace com::velkor::ad {

void registerComponents(platform::ComponentKinds& kinds);

}  // namespace com::velkor::ad
