/*
 * Resolves a picture path to a sprite, building one from the bare path when resources have none.
 */
#include "engine/pictures.hpp"

#include "platform/runtime.hpp"

namespace com::velkor::adv {

platform::Sprite wholePicture(const std::string& path) {
    auto sprite = platform::Runtime::current().resources().sprite(path).value_or(platform::Sprite{path});
    sprite.pivot = {0, 0};
    return sprite;
}

}  // namespace com::velkor::adv
