#include "stages/components.hpp"

#include "stages/st11.hpp"

namespace stages {

void registerComponents(platform::ComponentKinds& kinds) { kinds.add<st11>("st11"); }

}  // namespace stages
