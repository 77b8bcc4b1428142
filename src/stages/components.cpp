/*
 * Registers the stage controllers by name; a new stage needs its include and its own line here.
 */
#include "stages/components.hpp"

#include "stages/st11.hpp"
#include "stages/st12.hpp"
#include "stages/st13.hpp"
#include "stages/st17.hpp"
#include "stages/st18.hpp"

namespace stages {

void registerComponents(platform::ComponentKinds& kinds) {
    kinds.add<st11>("st11");
    kinds.add<st12>("st12");
    kinds.add<st13>("st13");
    kinds.add<st17>("st17");
    kinds.add<st18>("st18");
}

}  // namespace stages
