/*
 * Paints antialiased shapes by measuring, at each pixel's centre, the signed distance to the
 * shape's edge and turning it into coverage. Ellipses and rounded boxes have distance formulas of
 * their own; the other shapes go through a convex polygon built from their corners.
 * `paintShapeTones` does the measuring and stores tone and coverage, and `paintShape` colours that
 * result into RGBA, so both give the same outline.
 */
#include "platform/render/shapes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/graphics.hpp"

namespace platform::render {
namespace {

struct P {
    float x, y;
};

// Signed distance in pixels to a convex polygon's edge: negative inside.
class Polygon {
public:
    // The corners may run either way round: their average lies inside a convex polygon, so a
    // normal pointing towards it is flipped. Neighbouring corners must differ, as the normal is
    // divided by the edge's length.
    explicit Polygon(std::vector<P> points) {
        P c{0, 0};
        for (P p : points) c.x += p.x / points.size(), c.y += p.y / points.size();
        for (std::size_t i = 0; i < points.size(); ++i) {
            P a = points[i], b = points[(i + 1) % points.size()];
            float nx = b.y - a.y, ny = a.x - b.x;
            const float len = std::hypot(nx, ny);
            nx /= len, ny /= len;
            if (nx * (c.x - a.x) + ny * (c.y - a.y) > 0) nx = -nx, ny = -ny;  // outwards
            edges_.push_back({a, nx, ny});
        }
    }
    // The farthest edge line decides. Beyond a corner this falls short of the true distance: 3
    // right of and 4 below a box gives 4, not 5.
    float distance(P p) const {
        float d = -1e9f;
        for (auto& e : edges_) d = std::max(d, (p.x - e.a.x) * e.nx + (p.y - e.a.y) * e.ny);
        return d;
    }

private:
    struct Edge {
        P a;
        float nx, ny;
    };
    std::vector<Edge> edges_;
};

std::vector<P> outline(Shape s, float w, float h) {
    switch (s) {
        case Shape::diamond: return {{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
        case Shape::arrowRight: return {{w * 0.2f, h * 0.1f}, {w * 0.85f, h / 2}, {w * 0.2f, h * 0.9f}};
        case Shape::arrowLeft: return {{w * 0.8f, h * 0.1f}, {w * 0.15f, h / 2}, {w * 0.8f, h * 0.9f}};
        case Shape::arrowUp: return {{w * 0.1f, h * 0.8f}, {w / 2, h * 0.15f}, {w * 0.9f, h * 0.8f}};
        case Shape::arrowDown: return {{w * 0.1f, h * 0.2f}, {w / 2, h * 0.85f}, {w * 0.9f, h * 0.2f}};
        default: return {{0, 0}, {w, 0}, {w, h}, {0, h}};
    }
}

// Folds the point into one quadrant and measures to the corner's arc. At 100 x 50 the radius is 9,
// so the point (0, 0) has qx = qy = 9 and lies 12.7 - 9 = 3.7 outside.
float roundedBoxDistance(P p, float w, float h) {
    const float r = std::min(w, h) * 0.18f;
    const float qx = std::abs(p.x - w / 2) - (w / 2 - r), qy = std::abs(p.y - h / 2) - (h / 2 - r);
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// An approximation, exact for circles: with both radii 10 and a point 5 from the centre, k0 = 0.5,
// k1 = 0.05 and the result is -5. At the centre k1 is 0, hence the separate answer.
float ellipseDistance(P p, float w, float h) {
    const float a = w / 2, b = h / 2, u = p.x - a, v = p.y - b;
    const float k0 = std::sqrt(u * u / (a * a) + v * v / (b * b));
    const float k1 = std::sqrt(u * u / (a * a * a * a) + v * v / (b * b * b * b));
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(a, b);
}

}  // namespace

std::optional<Shape> shapeNamed(std::string_view name) {
    // Matched to `placeholderShapes` by index, so both must keep the same order.
    static constexpr std::array<Shape, placeholderShapes.size()> shapes{
        Shape::box, Shape::rounded, Shape::ellipse, Shape::diamond, Shape::arrowLeft, Shape::arrowRight, Shape::arrowUp, Shape::arrowDown};
    for (std::size_t i = 0; i < placeholderShapes.size(); ++i)
        if (placeholderShapes[i] == name) return shapes[i];
    return std::nullopt;
}

Texture paintShapeTones(Shape shape, int width, int height, Rgb fill, Rgb borderColour, float border) {
    Texture t(Texture::Kind::twoTone, width, height);
    t.fill = {fill.r, fill.g, fill.b, 255};
    t.edge = {borderColour.r, borderColour.g, borderColour.b, 255};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Polygon polygon(outline(shape, w, h));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* px = t.row(y);
        for (int x = 0; x < width; ++x, px += 2) {
            const P p{x + 0.5f, y + 0.5f};
            float d;
            if (shape == Shape::ellipse) d = ellipseDistance(p, w, h);
            else if (shape == Shape::rounded) d = roundedBoxDistance(p, w, h);
            else d = polygon.distance(p);
            // An edge through the pixel's centre gives half coverage; half a pixel further in
            // gives full.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            // 1 well inside, 0 on the border band.
            const float inner = border > 0 ? std::clamp(0.5f - (d + border), 0.0f, 1.0f) : 1.0f;
            px[0] = static_cast<std::uint8_t>(std::lround(inner * 255));
            px[1] = static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    }
    t.measureRows();
    return t;
}

Texture paintShape(Shape shape, int width, int height, Rgb fill, Rgb borderColour, float border) {
    const Texture tones = paintShapeTones(shape, width, height, fill, borderColour, border);
    Texture t(Texture::Kind::rgba, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba px = tones.toneAt(tones.row(y) + x * 2);
            std::copy(px.begin(), px.end(), t.row(y) + x * 4);
        }
    t.measureRows();
    return t;
}

}  // namespace platform::render
