#include "platform/web/page_paint.hpp"

#include <algorithm>
#include <cmath>

namespace platform::web {
namespace {

// How far in from the box's side a corner's curve is at a row's centre `dy`
// pixels from the corner's far edge (rx, ry its radii): 0 past the corner.
float inset(float dy, int rx, int ry) {
    if (rx <= 0 || ry <= 0 || dy >= ry) return 0;
    const float t = (ry - dy) / ry;  // 1 at the corner's edge, 0 where the curve meets the side
    return rx * (1 - std::sqrt(std::max(0.0f, 1 - t * t)));
}

void blend(std::uint8_t* px, render::Tint c, float coverage) {
    const float a = c.a / 255.0f * coverage;
    px[0] = static_cast<std::uint8_t>(std::lround(px[0] + (c.r - px[0]) * a));
    px[1] = static_cast<std::uint8_t>(std::lround(px[1] + (c.g - px[1]) * a));
    px[2] = static_cast<std::uint8_t>(std::lround(px[2] + (c.b - px[2]) * a));
}

}  // namespace

void fillRounded(render::Surface& frame, render::IntRect box, const CornerRadii& r, render::Tint colour, render::IntRect clip) {
    const render::IntRect area = box.intersect(clip).intersect({0, 0, frame.width, frame.height});
    if (area.empty() || colour.a == 0) return;
    if (r.none()) return render::fillRect(frame, area, colour);
    for (int y = area.y; y < area.y + area.h; ++y) {
        const float fromTop = y - box.y + 0.5f, fromBottom = box.y + box.h - y - 0.5f;
        const float left = std::max(inset(fromTop, r.topLeftX, r.topLeftY), inset(fromBottom, r.bottomLeftX, r.bottomLeftY));
        const float right = std::max(inset(fromTop, r.topRightX, r.topRightY), inset(fromBottom, r.bottomRightX, r.bottomRightY));
        const float x0 = box.x + left, x1 = box.x + box.w - right;
        std::uint8_t* row = frame.row(y);
        for (int x = std::max(area.x, static_cast<int>(std::floor(x0))); x < std::min(area.x + area.w, static_cast<int>(std::ceil(x1)));
             ++x) {
            // The part of the pixel inside the curve on either side.
            const float coverage = std::clamp(std::min(x + 1 - x0, x1 - x), 0.0f, 1.0f);
            blend(row + static_cast<std::size_t>(x) * 4, colour, coverage);
        }
    }
}

}  // namespace platform::web
