#include "platform/render/placeholder_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/compositor.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/render/text_raster.hpp"

namespace platform::render {
namespace {

bool has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

// Arrows by the game's naming (移動_… ending in 右 or 左), items as round things, buttons rounded.
Shape shapeFromName(std::string_view name) {
    // The arrow test comes first, so "btn_arrow" becomes an arrow and not a rounded button. A name
    // with none of the three endings points right.
    if (name.starts_with("移動_") || has(name, "arrow")) {
        if (name.ends_with("左")) return Shape::arrowLeft;
        if (name.ends_with("上")) return Shape::arrowUp;
        if (name.ends_with("下")) return Shape::arrowDown;
        return Shape::arrowRight;
    }
    if (has(name, "itm")) return Shape::ellipse;
    if (has(name, "btn") || has(name, "button") || has(name, "ボタン")) return Shape::rounded;
    return Shape::box;
}

std::string lastSegment(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::uint8_t times(std::uint8_t a, float b) { return toByte(a / 255.0f * b); }

// Premultiplied "over" of a coverage mask in one colour onto an RGBA texture.
void drawMaskInto(Texture& target, const Texture& mask, int x, int y, Rgb colour) {
    // The offset may be negative or the mask larger than the target: rows and columns outside are
    // skipped one by one.
    for (int my = 0; my < mask.height; ++my) {
        const int ty = y + my;
        if (ty < 0 || ty >= target.height) continue;
        const std::uint8_t* m = mask.row(my);
        std::uint8_t* d = target.row(ty);
        for (int mx = 0; mx < mask.width; ++mx) {
            const int tx = x + mx;
            if (tx < 0 || tx >= target.width || m[mx] == 0) continue;
            std::uint8_t* p = d + tx * 4;
            // Adding 127 before dividing by 255 rounds to the nearest value. Colour 200 at
            // coverage 128 over 100 gives (25600 + 12700 + 127) / 255 = 150.
            const unsigned a = m[mx], keep = 255 - a;
            p[0] = static_cast<std::uint8_t>((colour.r * a + p[0] * keep + 127) / 255);
            p[1] = static_cast<std::uint8_t>((colour.g * a + p[1] * keep + 127) / 255);
            p[2] = static_cast<std::uint8_t>((colour.b * a + p[2] * keep + 127) / 255);
            p[3] = static_cast<std::uint8_t>((255 * a + p[3] * keep + 127) / 255);
        }
    }
}

// The largest caption size (up to a label's size) whose lines fit the shape's inner part.
int captionSize(const std::string& caption, int width, int height, float scale, FontRasterizer& fonts) {
    // Starts at a quarter of the shorter side, between 8 and 28 pixels times the scale: a 400x200
    // shape at scale 1 wants 50 and gets 28. The inner max keeps the upper bound from falling
    // below 8 at small scales, which std::clamp does not allow.
    int px = std::clamp(static_cast<int>(std::lround(std::min(width, height) * 0.25)), 8, std::max(8, static_cast<int>(std::lround(28 * scale))));
    while (px > 8) {
        auto lines = breakLines(caption, width * 9 / 10, [&](std::string_view l) { return fonts.measure(l, px); });
        int widest = 0;
        // Measured again after breaking, because a line that cannot be broken may still be wider
        // than the limit.
        for (auto& l : lines) widest = std::max(widest, fonts.measure(l, px));
        if (static_cast<int>(lines.size()) * fonts.lineHeight(px) <= height * 9 / 10 && widest <= width * 9 / 10) break;
        // Shrinks by 15 percent, rounded down: 28, 23, 19, 16, 13, 11, 9, 8. At 8 the loop ends
        // without testing the fit, so a long caption can still overflow.
        px = std::max(8, px * 85 / 100);
    }
    return px;
}

}  // namespace

// The hash picks only the hue, so a name keeps its colour from run to run. Saturation and value
// are fixed, which holds each channel between 0.552 and 0.92. Hue 90, for example, falls in case 1
// with x = 0.184 and gives 0.736, 0.92, 0.552.
Rgb colourFromName(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360), s = 0.4f, v = 0.92f;
    const float c = v * s, x = c * (1 - std::abs(std::fmod(hue / 60, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {toByte(r + m), toByte(g + m), toByte(b + m)};
}

PlaceholderLook lookOf(const Image& image, const std::string& elementName, bool missingPicture) {
    const Placeholder& p = image.placeholder;
    // With a sprite the name is the last part of its path, "rooms/btn_ok" giving "btn_ok";
    // otherwise it is the element's name.
    const std::string name = image.sprite.empty() ? elementName : lastSegment(image.sprite.path);
    PlaceholderLook look;
    // A shape set in the scene wins, and one that is not recognised becomes a box. The name is
    // consulted only when no shape is set and the picture is missing.
    look.shape = p.shape.empty() ? (missingPicture ? shapeFromName(name) : Shape::box) : shapeNamed(p.shape).value_or(Shape::box);
    Rgb base = p.fill ? Rgb{toByte(p.fill->r), toByte(p.fill->g), toByte(p.fill->b)}
                      : missingPicture ? colourFromName(name) : Rgb{255, 255, 255};
    // The image's colour is multiplied in here, so whoever draws the look must apply only the
    // alpha, or the tint would count twice.
    look.fill = {times(base.r, image.color.r), times(base.g, image.color.g), times(base.b, image.color.b)};
    look.caption = !p.caption.empty() ? p.caption : missingPicture ? name : std::string();
    look.border = missingPicture;
    return look;
}

Rgb borderColourOf(const PlaceholderLook& look) {
    return {times(look.fill.r, 0.55f), times(look.fill.g, 0.55f), times(look.fill.b, 0.55f)};
}

int borderPixels(const PlaceholderLook& look, float scale) {
    // A border never rounds away: scale 1 gives 2 pixels, and scale 0.2 still gives 1.
    return look.border ? static_cast<int>(std::max(1.0f, std::round(2 * scale))) : 0;
}

Rgb inkOf(const PlaceholderLook& look) {
    // The weights add up to 1000, so the result stays within 0 to 255. Fill 100, 150, 200 gives
    // 140, which is not above the limit and gets the light ink.
    const int luminance = (look.fill.r * 299 + look.fill.g * 587 + look.fill.b * 114) / 1000;
    return luminance > 140 ? Rgb{30, 30, 30} : Rgb{245, 245, 245};
}

std::optional<Texture> paintCaption(const PlaceholderLook& look, int width, int height, float scale, FontRasterizer& fonts) {
    if (look.caption.empty() || height < 8 || width < 8) return std::nullopt;
    const int px = captionSize(look.caption, width, height, scale, fonts);
    // The same nine tenths of the width as in captionSize, so the lines break where they did when
    // the size was chosen.
    return rasterizeText(fonts, look.caption, px, std::max(1, width * 9 / 10), Text::Align::center);
}

Texture paintPlaceholder(const PlaceholderLook& look, int width, int height, float scale, FontRasterizer& fonts) {
    Texture t = paintShape(look.shape, width, height, look.fill, borderColourOf(look), static_cast<float>(borderPixels(look, scale)));
    // A caption taller than the shape gets a negative offset, and drawMaskInto cuts it off evenly
    // at top and bottom.
    if (auto caption = paintCaption(look, width, height, scale, fonts))
        drawMaskInto(t, *caption, (width - caption->width) / 2, (height - caption->height) / 2, inkOf(look));
    // Comes last, once the caption's pixels are in.
    t.measureRows();
    return t;
}

std::string placeholderKey(const PlaceholderLook& look, int width, int height) {
    // The caption is free text and may contain the separators, so it stands at the end, where it
    // cannot be mistaken for another field.
    return "shape:" + std::to_string(static_cast<int>(look.shape)) + ":" + std::to_string(look.fill.r) + "," +
           std::to_string(look.fill.g) + "," + std::to_string(look.fill.b) + ":" + (look.border ? "b:" : ":") +
           std::to_string(width) + "x" + std::to_string(height) + ":" + look.caption;
}

}  // namespace platform::render
