#pragma once
// Where an element sits inside its parent's rectangle. The anchored position
// is the pivot's offset from the anchor reference point (the anchors' own
// rectangle, sampled at the pivot).
#include <array>

#include "platform/geometry.hpp"

namespace platform {

struct RectTransform {
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};

    // Anchors (0, 0)-(1, 1) with no size offset: the parent's whole rectangle.
    void stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
    }

    // This rectangle inside `parent` (both in world units).
    Rect placeIn(const Rect& parent) const {
        const Vec2 size = parent.size();
        const Vec2 lo = parent.min + anchorMin * size;
        const Vec2 hi = parent.min + anchorMax * size;
        const Vec2 mySize = (hi - lo) + sizeDelta;
        const Vec2 reference = lo + (hi - lo) * pivot;
        const Vec2 pivotAt = reference + anchoredPosition;
        const Vec2 min = pivotAt - mySize * pivot;
        return {min, min + mySize};
    }
};

// Corners in the order bottom-left, top-left, top-right, bottom-right.
inline std::array<Vec3, 4> corners(const Rect& r) {
    return {Vec3{r.min.x, r.min.y, 0}, Vec3{r.min.x, r.max.y, 0}, Vec3{r.max.x, r.max.y, 0}, Vec3{r.max.x, r.min.y, 0}};
}

}  // namespace platform
