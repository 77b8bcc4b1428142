#include "platform/render/text_raster.hpp"

#include "platform/render/text_layout.hpp"

namespace platform::render {

std::optional<Texture> rasterizeText(FontRasterizer& fonts, std::string_view text, int pixelSize, int boxWidth, Text::Align align) {
    if (!fonts.available() || text.empty() || pixelSize <= 0 || boxWidth <= 0) return std::nullopt;
    auto measure = [&](std::string_view line) { return fonts.measure(line, pixelSize); };
    const auto lines = breakLines(text, boxWidth, measure);
    const int lineHeight = fonts.lineHeight(pixelSize);
    // Some glyphs (the underscore) reach below the font's line; the margin,
    // as tall above as below, keeps them and keeps the lines centred.
    const int margin = lineHeight / 4;
    Texture mask(Texture::Kind::mask, boxWidth, static_cast<int>(lines.size()) * lineHeight + 2 * margin);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const int free = boxWidth - measure(lines[i]);
        const int x = align == Text::Align::left ? 0 : align == Text::Align::right ? free : free / 2;
        fonts.drawLine(lines[i], pixelSize, mask, x, margin + static_cast<int>(i) * lineHeight);
    }
    mask.measureRows();
    return mask;
}

}  // namespace platform::render
