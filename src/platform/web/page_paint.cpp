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

// Where row `y` of a rounded box begins and ends, in fractional pixels;
// false when the row misses the box.
struct Span {
    float left{0};
    float right{0};
};
bool spanOf(render::IntRect box, const CornerRadii& r, int y, Span& out) {
    if (box.empty() || y < box.y || y >= box.y + box.h) return false;
    const float fromTop = y - box.y + 0.5f, fromBottom = box.y + box.h - y - 0.5f;
    out.left = box.x + std::max(inset(fromTop, r.topLeftX, r.topLeftY), inset(fromBottom, r.bottomLeftX, r.bottomLeftY));
    out.right = box.x + box.w - std::max(inset(fromTop, r.topRightX, r.topRightY), inset(fromBottom, r.bottomRightX, r.bottomRightY));
    return true;
}
// The part of pixel `x` inside the span, 0 to 1.
float coverage(const Span& s, int x) { return std::clamp(std::min(x + 1 - s.left, s.right - x), 0.0f, 1.0f); }

CornerRadii shrunk(const CornerRadii& r, int by) {
    auto less = [by](int v) { return std::max(0, v - by); };
    return {less(r.topLeftX),     less(r.topLeftY),     less(r.topRightX),   less(r.topRightY),
            less(r.bottomRightX), less(r.bottomRightY), less(r.bottomLeftX), less(r.bottomLeftY)};
}

}  // namespace

void fillRounded(render::Surface& frame, render::IntRect box, const CornerRadii& r, render::Tint colour, render::IntRect clip) {
    const render::IntRect area = box.intersect(clip).intersect({0, 0, frame.width, frame.height});
    if (area.empty() || colour.a == 0) return;
    if (r.none()) return render::fillRect(frame, area, colour);
    for (int y = area.y; y < area.y + area.h; ++y) {
        Span s;
        spanOf(box, r, y, s);
        std::uint8_t* row = frame.row(y);
        for (int x = std::max(area.x, static_cast<int>(std::floor(s.left))); x < std::min(area.x + area.w, static_cast<int>(std::ceil(s.right)));
             ++x)
            blend(row + static_cast<std::size_t>(x) * 4, colour, coverage(s, x));
    }
}

void strokeRounded(render::Surface& frame, render::IntRect box, const CornerRadii& r, int width, render::Tint colour) {
    const render::IntRect area = box.intersect({0, 0, frame.width, frame.height});
    if (area.empty() || colour.a == 0 || width <= 0) return;
    const render::IntRect inner{box.x + width, box.y + width, box.w - 2 * width, box.h - 2 * width};
    const CornerRadii innerRadii = shrunk(r, width);
    for (int y = area.y; y < area.y + area.h; ++y) {
        Span outer, hole;
        spanOf(box, r, y, outer);
        const bool holed = spanOf(inner, innerRadii, y, hole);
        std::uint8_t* row = frame.row(y);
        for (int x = area.x; x < area.x + area.w; ++x) {
            const float c = coverage(outer, x) - (holed ? coverage(hole, x) : 0.0f);
            if (c > 0) blend(row + static_cast<std::size_t>(x) * 4, colour, c);
        }
    }
}

}  // namespace platform::web
