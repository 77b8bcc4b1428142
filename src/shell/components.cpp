/*
 * Ties each shell component class to the text name it is registered under. The name is a separate
 * string literal, so renaming a class leaves its registered name unchanged until that is edited
 * too.
 */
#include "shell/components.hpp"

#include "shell/common_items.hpp"
#include "shell/gamebase.hpp"
#include "shell/gamefront.hpp"
#include "shell/gamefront_hint.hpp"
#include "shell/hint.hpp"
#include "shell/kyakuhon_manager.hpp"
#include "shell/select2.hpp"
#include "shell/selectmenu.hpp"

namespace shell {

void registerComponents(platform::ComponentKinds& kinds) {
    kinds.add<gamebase>("gamebase");
    kinds.add<gamefront>("gamefront");
    kinds.add<gamefront_hint>("gamefront_hint");
    kinds.add<hint>("hint");
    kinds.add<kyakuhonManager>("kyakuhonManager");
    kinds.add<commonItems>("commonItems");
    kinds.add<select2>("select2");
    kinds.add<selectmenu>("selectmenu");
}

}  // namespace shell
