#pragma once
// The screen in pixels and the portrait reference layout fitted inside it
// whole: scaled to the screen's width or height, whichever leaves it
// smaller, and centred, so that the game's area is 640 x 1384 reference
// units on any shape of window and plain bars fill the rest.
#include <algorithm>
#include <cmath>

#include "platform/geometry.hpp"

namespace platform {

struct Screen {
    static constexpr float referenceWidth = 640;
    static constexpr float referenceHeight = 1384;

    int width{640};
    int height{1384};

    // Pixels a reference unit takes.
    float scale() const { return std::min(width / referenceWidth, height / referenceHeight); }

    // The game's area in whole pixels; the bars beside it are what is left.
    struct Area {
        int x{0};
        int y{0};
        int width{0};
        int height{0};
    };
    Area area() const {
        const int w = std::min(width, static_cast<int>(std::lround(referenceWidth * scale())));
        const int h = std::min(height, static_cast<int>(std::lround(referenceHeight * scale())));
        return {(width - w) / 2, (height - h) / 2, w, h};
    }
    Rect layoutRect() const { return {{0, 0}, {referenceWidth, referenceHeight}}; }
    // The game's area alone, as a screen of its own, at a scale of at most
    // `maxScale`: what a window draws before stretching it into its area.
    Screen areaAtScaleAtMost(float maxScale) const {
        const Area a = area();
        if (scale() <= maxScale) return {a.width, a.height};
        return {static_cast<int>(std::lround(referenceWidth * maxScale)), static_cast<int>(std::lround(referenceHeight * maxScale))};
    }

    // Screen pixels (origin top-left, y down) to world (reference units, origin bottom-left, y up).
    Vec2 toWorld(Vec2 px) const {
        const Area a = area();
        return {(px.x - a.x) / scale(), referenceHeight - (px.y - a.y) / scale()};
    }
    Vec2 toScreen(Vec2 world) const { return layoutToScreen({world.x, referenceHeight - world.y}); }
    // Reference-layout coordinates measured from the top-left corner, y down.
    Vec2 layoutToScreen(Vec2 fromTopLeft) const {
        const Area a = area();
        return Vec2{static_cast<float>(a.x), static_cast<float>(a.y)} + fromTopLeft * scale();
    }
    // Inside the game's area: a pixel of a bar shows nothing and takes no tap.
    bool containsPixel(Vec2 px) const {
        const Area a = area();
        return px.x >= a.x && px.y >= a.y && px.x < a.x + a.width && px.y < a.y + a.height;
    }
};

}  // namespace platform
