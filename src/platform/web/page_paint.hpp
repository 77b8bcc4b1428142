#pragma once
// Shapes a page is painted with that the compositor has no call for:
// boxes and rings with rounded corners, their edges antialiased.
#include "platform/render/compositor.hpp"
#include "platform/render/surface.hpp"

namespace platform::web {

// Each corner's radii, horizontal and vertical, in pixels.
struct CornerRadii {
    int topLeftX{0}, topLeftY{0};
    int topRightX{0}, topRightY{0};
    int bottomRightX{0}, bottomRightY{0};
    int bottomLeftX{0}, bottomLeftY{0};
    bool none() const {
        return topLeftX <= 0 && topRightX <= 0 && bottomRightX <= 0 && bottomLeftX <= 0;
    }
};

// Blends a solid colour over the box, its corners rounded; clipped to `clip` and the frame.
void fillRounded(render::Surface& frame, render::IntRect box, const CornerRadii& radii, render::Tint colour,
                 render::IntRect clip);
// The same over a ring: the box less the box `width` pixels inside it,
// whose corners are rounded the width less.
void strokeRounded(render::Surface& frame, render::IntRect box, const CornerRadii& radii, int width, render::Tint colour);

}  // namespace platform::web
