#pragma once
// Plain value types of the layout: points, rectangles and colours.

namespace platform {

struct Vec2 {
    float x{0};
    float y{0};
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x{0};
    float y{0};
    float z{0};
    friend bool operator==(Vec3, Vec3) = default;
};

// An axis-aligned rectangle in world units (y grows upwards).
struct Rect {
    Vec2 min;
    Vec2 max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    friend bool operator==(Rect, Rect) = default;
};

struct Color {
    float r{1};
    float g{1};
    float b{1};
    float a{1};
    friend bool operator==(Color, Color) = default;
};

}  // namespace platform
