#pragma once
// Scaling a picture to the pixel size it is drawn at: once, when its
// texture is made, with a tent filter as wide as the scale needs (smooth
// when enlarging, averaging when shrinking).
#include "platform/render/surface.hpp"

namespace platform::render {

// `source` is premultiplied RGBA; so is the result.
Texture resampled(const Texture& source, int width, int height);

}  // namespace platform::render
