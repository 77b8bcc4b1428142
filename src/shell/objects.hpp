#pragma once
// Finding the shared scenes' objects by name. Every name the shell and its
// screens touch is authored in a scene; one that is missing is a broken
// scene, so it gets an error line naming it and the caller carries on.
#include <string_view>

#include "engine/scene_object.hpp"

namespace shell {

using com::velkor::adv::SceneObject;

// The scene object of that name, or null with an error line.
SceneObject* need(std::string_view name);

// Binds a plain tap handler to the named object.
template <class F>
void bind(std::string_view name, F handler) {
    if (SceneObject* o = need(name)) o->onClick(std::move(handler));
}

// setアクティブ of the named object.
void setActive(std::string_view name, bool active);

}  // namespace shell
