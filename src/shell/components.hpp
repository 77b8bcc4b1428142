#pragma once
// The game shell's script component kinds.
#include "platform/component_kinds.hpp"

namespace shell {

void registerComponents(platform::ComponentKinds& kinds);

}  // namespace shell
