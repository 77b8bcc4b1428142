#pragma once
// PNG files through stb_image and stb_image_write, and text through
// stb_truetype (Debian's libstb-dev), for the shared renderer in the
// browser's build: the same interfaces the window fills with SDL_image and
// SDL_ttf. SVG sources are the browser's to draw (web_pictures.hpp).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/media.hpp"

struct stbtt_fontinfo;

namespace platform::web {

class StbPictureCodec : public render::PictureCodec {
public:
    std::optional<render::Surface> decode(const std::filesystem::path& file, std::string& error) override;
    std::optional<render::Surface> decodeBytes(std::string_view bytes, std::string& error) override;
    // Draws no SVG: answers an error (the browser's codec draws them).
    std::optional<render::Texture> rasterize(const std::filesystem::path& svgFile, int width, int height,
                                             std::string& error) override;
    bool writePng(const render::Surface& surface, const std::filesystem::path& file, std::string& error,
                  Channels channels = Channels::rgba) override;
};

class StbFonts : public render::FontRasterizer {
public:
    // The font file (a TrueType or OpenType font with TrueType outlines).
    // When it cannot be read an error line says so and texts are not drawn.
    explicit StbFonts(const std::filesystem::path& file);
    ~StbFonts() override;
    StbFonts(const StbFonts&) = delete;
    StbFonts& operator=(const StbFonts&) = delete;

    bool available() const override { return font_ != nullptr; }
    int lineHeight(int pixelSize) override;
    int measure(std::string_view line, int pixelSize) override;
    void drawLine(std::string_view line, int pixelSize, render::Texture& mask, int x, int y) override;

private:
    float scale(int pixelSize) const;
    int glyph(char32_t c);

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> font_;
    int ascent_{0}, descent_{0}, lineGap_{0};
    std::map<char32_t, int> glyphs_;
    std::vector<unsigned char> scratch_;
};

}  // namespace platform::web
