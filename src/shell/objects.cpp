/*
 * Looks up scene objects by name; a missing one is logged and the action on it is skipped.
 */
#include "shell/objects.hpp"

#include <string>

#include "platform/log.hpp"

namespace shell {

SceneObject* need(std::string_view name) {
    SceneObject* o = SceneObject::Find(name);
    if (!o) platform::log::error("シーンオブジェクトが見つかりません name=" + std::string(name));
    return o;
}

void setActive(std::string_view name, bool active) {
    if (SceneObject* o = need(name)) o->setアクティブ(active);
}

}  // namespace shell
