#pragma once
// A text drawn into a coverage mask as wide as its box: its lines broken to
// the box's width, each one aligned inside it, one line height apart.
#include <optional>
#include <string_view>

#include "platform/graphics.hpp"
#include "platform/render/media.hpp"

namespace platform::render {

// None when there is nothing to draw (no font, no text, no width).
std::optional<Texture> rasterizeText(FontRasterizer& fonts, std::string_view text, int pixelSize, int boxWidth, Text::Align align);

}  // namespace platform::render
