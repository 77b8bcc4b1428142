/*
 * Turns the live world into plain strings, then compares two such pictures. appearanceOf walks the
 * scene objects below each view of the two view containers and describes each by name. differences
 * works on the finished copies alone, so a picture taken before a continue can be held against one
 * taken after it.
 */
#include "explore/appearance.hpp"

#include <algorithm>

#include "driver/driver.hpp"
#include "engine/game_view.hpp"
#include "engine/game_views.hpp"
#include "engine/scene_object.hpp"
#include "explore/moves.hpp"
#include "explore/world.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"

namespace explore {
namespace {

std::string describe(platform::Element& e, const com::velkor::adv::SceneObject& o) {
    std::string out = o._表示可 ? "shown" : "hidden";
    out += o._タップ可 ? " tappable" : " untappable";
    if (auto* image = e.get<platform::Image>(); image && !image->sprite.empty()) out += " " + image->sprite.path;
    return out;
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& i : items) out += (out.empty() ? "" : ",") + i;
    // An empty list still shows as "-" in a difference line.
    return out.empty() ? "-" : out;
}

}  // namespace

Appearance appearanceOf(World& world) {
    // The builder gathers pointers only; their state is read on each call below, so a reused list
    // gives no stale description.
    const Objects& objects = world.viewObjects.get(world.runtime(), [&] {
        Objects out;
        for (const char* container : {"Views", "UpViews"}) {
            platform::Element* e = world.driver().element(container);
            auto* views = e ? e->get<com::velkor::adv::GameViews>() : nullptr;
            if (!views) continue;
            for (auto& [name, view] : views->views) {
                if (!view) continue;
                view->element().visit([&](platform::Element& x) {
                    if (auto* o = x.get<com::velkor::adv::SceneObject>(); o && &x != &view->element()) out.emplace_back(&x, o);
                });
            }
        }
        return out;
    });
    Appearance a;
    // Objects that share a name share one entry, and the last one visited wins.
    for (auto [e, o] : objects) a.objects[e->name()] = describe(*e, *o);
    // The box's order is no part of a state (see snapshot.cpp): what it holds is.
    a.items = itemsInBox(world);
    std::sort(a.items.begin(), a.items.end());
    return a;
}

std::vector<std::string> differences(const Appearance& live, const Appearance& continued) {
    std::vector<std::string> out;
    for (const auto& [name, state] : live.objects) {
        auto it = continued.objects.find(name);
        // No description equals "missing", so an object gone after the continue gives a line.
        const std::string other = it == continued.objects.end() ? "missing" : it->second;
        if (other != state) out.push_back(name + ": live " + state + ", continued " + other);
    }
    if (live.items != continued.items) out.push_back("item box: live " + joined(live.items) + ", continued " + joined(continued.items));
    return out;
}

}  // namespace explore
