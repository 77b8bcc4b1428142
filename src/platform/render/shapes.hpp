#pragma once
// The simple shapes placeholders are drawn as, antialiased, with a border
// so that neighbouring placeholders of one colour stay apart.
#include <optional>
#include <string_view>

#include "platform/render/surface.hpp"

namespace platform::render {

enum class Shape { box, rounded, ellipse, diamond, arrowLeft, arrowRight, arrowUp, arrowDown };

// The shape of a scene file's `shape=` name.
std::optional<Shape> shapeNamed(std::string_view name);

struct Rgb {
    std::uint8_t r{0};
    std::uint8_t g{0};
    std::uint8_t b{0};
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The shape filling `width` x `height`, opaque inside, as a two-tone
// texture; `border` pixels of its edge in `borderColour` (0: no border).
Texture paintShapeTones(Shape shape, int width, int height, Rgb fill, Rgb borderColour, float border);
// The same in premultiplied RGBA.
Texture paintShape(Shape shape, int width, int height, Rgb fill, Rgb borderColour, float border);

}  // namespace platform::render
