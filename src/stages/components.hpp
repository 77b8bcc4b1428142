#pragma once
// The stage controllers' component kinds, by the names scene files give them.
#include "platform/component_kinds.hpp"

namespace stages {

void registerComponents(platform::ComponentKinds& kinds);

}  // namespace stages
