#pragma once
// Script component kinds by the names scene files give them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/component.hpp"

namespace platform {

class ComponentKinds {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void add(std::string name) {
        factories_[std::move(name)] = [] { return std::make_unique<T>(); };
    }
    // A new component of that kind, or null for a name nobody registered.
    std::unique_ptr<Component> make(std::string_view name) const;
    bool has(std::string_view name) const { return factories_.find(name) != factories_.end(); }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace platform
