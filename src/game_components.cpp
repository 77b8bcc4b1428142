/*
 * Passes one table of component kinds through the registration of each layer: engine, adverts, app
 * and shell, in that order.
 */
#include "game_components.hpp"

#include "ad/components.hpp"
#include "app/components.hpp"
#include "engine/components.hpp"
#include "shell/components.hpp"

namespace com::velkor {

void registerAllComponents(platform::ComponentKinds& kinds) {
    adv::registerComponents(kinds);
    ad::registerComponents(kinds);
    registerComponents(kinds);
    shell::registerComponents(kinds);
}

}  // namespace com::velkor
