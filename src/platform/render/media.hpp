#pragma once
// What the renderer needs from a media library and does not do itself:
// reading and writing PNG files, drawing SVG sources, and rasterising
// lines of text. The
// backends provide them; the renderer stays free of any library's headers.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/surface.hpp"

namespace platform::render {

class PictureCodec {
public:
    virtual ~PictureCodec() = default;
    // The picture in a PNG file; none with `error` set when it cannot be read.
    virtual std::optional<Surface> decode(const std::filesystem::path& file, std::string& error) = 0;
    // The same from a picture's bytes (what a page fetched).
    virtual std::optional<Surface> decodeBytes(std::string_view bytes, std::string& error) = 0;
    // An SVG source drawn at exactly `width` x `height` pixels, its view box
    // stretched over them, as a premultiplied texture; none with `error` set
    // when it does not parse.
    virtual std::optional<Texture> rasterize(const std::filesystem::path& svgFile, int width, int height,
                                             std::string& error) = 0;
    enum class Channels { rgba, rgb };
    // Writes the surface as a PNG file (RGB drops the alpha); false with
    // `error` set on failure.
    virtual bool writePng(const Surface& surface, const std::filesystem::path& file, std::string& error,
                          Channels channels = Channels::rgba) = 0;
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // False when no font could be opened; texts and captions are then not drawn.
    virtual bool available() const = 0;
    // The distance from one line's top to the next one's, in pixels.
    virtual int lineHeight(int pixelSize) = 0;
    // The width one line of UTF-8 text takes, in pixels.
    virtual int measure(std::string_view line, int pixelSize) = 0;
    // Adds one line's coverage to a mask texture, its top-left corner at (x, y); clipped to the mask.
    virtual void drawLine(std::string_view line, int pixelSize, Texture& mask, int x, int y) = 0;
};

}  // namespace platform::render
