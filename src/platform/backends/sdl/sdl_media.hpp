#pragma once
// PNG files through SDL_image, SVG sources through librsvg and text through SDL_ttf, for the shared
// renderer. Neither needs a display, so headless runs use them too.
#include <map>
#include <optional>
#include <string>

#include "platform/render/font_lookup.hpp"
#include "platform/render/media.hpp"

typedef struct _TTF_Font TTF_Font;

namespace platform::sdl {

class SdlPictureCodec : public render::PictureCodec {
public:
    SdlPictureCodec();
    ~SdlPictureCodec() override;
    SdlPictureCodec(const SdlPictureCodec&) = delete;
    SdlPictureCodec& operator=(const SdlPictureCodec&) = delete;

    std::optional<render::Surface> decode(const std::filesystem::path& file, std::string& error) override;
    std::optional<render::Surface> decodeBytes(std::string_view bytes, std::string& error) override;
    std::optional<render::Texture> rasterize(const std::filesystem::path& svgFile, int width, int height,
                                             std::string& error) override;
    bool writePng(const render::Surface& surface, const std::filesystem::path& file, std::string& error,
                  Channels channels = Channels::rgba) override;
};

class SdlFonts : public render::FontRasterizer {
public:
    // `fontFile`: the font the player named; when empty or unusable, the
    // Japanese font fontconfig finds. Without any, an error line is logged
    // and texts are not drawn.
    explicit SdlFonts(const std::string& fontFile = {});
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // The font file in use, if any.
    const std::optional<render::FontFile>& file() const { return file_; }
    // The font has a glyph for that character.
    bool covers(char32_t c);

    bool available() const override { return file_.has_value(); }
    int lineHeight(int pixelSize) override;
    int measure(std::string_view line, int pixelSize) override;
    void drawLine(std::string_view line, int pixelSize, render::Texture& mask, int x, int y) override;

private:
    bool usable(const render::FontFile& f, std::string& error);
    TTF_Font* face(int pixelSize);
    void redrawCutUnderscores(TTF_Font* f, std::string_view line, render::Texture& mask, int x, int y);

    bool ttf_{false};
    std::optional<render::FontFile> file_;
    std::map<int, TTF_Font*> faces_;  // by pixel size
};

}  // namespace platform::sdl
