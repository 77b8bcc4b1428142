/*
 * Delivers a button's click to its listeners and converts between screen pixels and world
 * positions through the current runtime's screen.
 */
#include "platform/graphics.hpp"

#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"

namespace platform {

void ClickEvent::invoke(Element& from) {
    (void)from;
    for (const auto& p : persistent) {
        Element* target = Runtime::current().scenes().find(p.element);
        bool handled = false;
        if (target)
            for (auto& c : target->components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->invoke(p.method)) {
                    // The first behaviour that accepts the method ends the search, so one entry is
                    // handled at most once.
                    handled = true;
                    break;
                }
        // A missing element and a refused method both end here; the remaining listeners still run.
        if (!handled) log::error("click listener " + p.element + "." + p.method + " found no receiver");
    }
    // A listener may rebind the button; the ones of this click still run.
    auto listeners = runtime_;
    for (auto& fn : listeners) fn();
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
    Vec2 w = Runtime::current().screen().toWorld({screen.x, screen.y});
    return {w.x, w.y, screen.z};
}

Vec2 Camera::worldToScreen(Vec2 world) const { return Runtime::current().screen().toScreen(world); }

}  // namespace platform
