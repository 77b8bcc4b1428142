#pragma once
// The screen in pixels and the portrait reference layout scaled to its
// width: 640 reference units always span the screen's width.
#include "platform/geometry.hpp"

namespace platform {

struct Screen {
    static constexpr float referenceWidth = 640;
    static constexpr float referenceHeight = 1384;

    int width{640};
    int height{1384};

    float scale() const { return static_cast<float>(width) / referenceWidth; }
    // The visible height in reference units follows the screen's aspect ratio.
    float layoutHeight() const { return static_cast<float>(height) / scale(); }
    Rect layoutRect() const { return {{0, 0}, {referenceWidth, layoutHeight()}}; }

    // Screen pixels (origin top-left, y down) to world (reference units, origin bottom-left, y up).
    Vec2 toWorld(Vec2 px) const { return {px.x / scale(), layoutHeight() - px.y / scale()}; }
    Vec2 toScreen(Vec2 world) const { return {world.x * scale(), (layoutHeight() - world.y) * scale()}; }
    // Reference-layout coordinates measured from the top-left corner, y down.
    Vec2 layoutToScreen(Vec2 fromTopLeft) const { return fromTopLeft * scale(); }
    bool containsPixel(Vec2 px) const { return px.x >= 0 && px.y >= 0 && px.x < width && px.y < height; }
};

}  // namespace platform
