#pragma once
// Putting graphics onto the frame: blending with the graphic's colour and
// alpha, so tints and fades show without touching the cached textures.
// The frame stays opaque; its alpha channel is always 255.
#include "platform/geometry.hpp"
#include "platform/render/surface.hpp"

namespace platform::render {

// A graphic's colour in bytes; white and opaque leaves a texture as it is.
struct Tint {
    std::uint8_t r{255};
    std::uint8_t g{255};
    std::uint8_t b{255};
    std::uint8_t a{255};
    bool identity() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};
Tint tintOf(Color c);
std::uint8_t toByte(float channel);

// Blends a solid colour over the rectangle.
void fillRect(Surface& frame, IntRect where, Tint colour);
// The same over `outer` less `inner`, which lies inside it: a border band, or the bars beside an area.
void fillRing(Surface& frame, IntRect outer, IntRect inner, Tint colour);

// Draws a texture into `where` (clipped to the frame), scaled by sampling
// when the sizes differ. An RGBA texture is multiplied by the tint; a mask
// is drawn in the tint's colour.
void composite(Surface& frame, const Texture& texture, IntRect where, Tint tint);

}  // namespace platform::render
