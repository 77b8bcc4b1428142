#pragma once
// Pictures that game code swaps in by path.
#include <string>

#include "platform/graphics.hpp"

namespace com::velkor::adv {

// The packaged picture at that path, covering its whole texture, pivot at
// its corner (0, 0). A path with no image file still names the picture:
// its placeholder is drawn.
platform::Sprite wholePicture(const std::string& path);

}  // namespace com::velkor::adv
