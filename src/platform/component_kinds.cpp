/*
 * Looks up a factory by name and runs it for a new component.
 */
#include "platform/component_kinds.hpp"

namespace platform {

std::unique_ptr<Component> ComponentKinds::make(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

}  // namespace platform
