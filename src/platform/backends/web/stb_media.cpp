/*
 * Reads and writes PNG pictures as RGBA surfaces and draws lines of text into coverage masks, with
 * the stb libraries compiled into this file by the IMPLEMENTATION macros. Pictures and fonts from
 * disk are loaded whole by readFile before stb sees them. A font keeps its bytes for as long as it
 * lives, because stb_truetype goes on reading its tables from them. measure and drawLine walk a
 * line alike, with the same scale, glyph cache and kerning, so a measured width agrees with the
 * pen's path; change both together.
 */
#include "platform/backends/web/stb_media.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/log.hpp"
#include "platform/render/utf8.hpp"

namespace platform::web {
namespace {

// A regular file's bytes; none for anything else (a folder would not read).
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::is_regular_file(file, ec) ? std::filesystem::file_size(file, ec) : 0;
    std::ifstream in(file, std::ios::binary);
    if (ec || !in) return std::nullopt;
    std::string bytes(size, '\0');
    // Reading fewer bytes than the size taken above counts as a failure. An empty regular file
    // gives an empty string, not none.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

// Faces are drawn at the pixel size asked for, up to this.
constexpr int largestSize = 512;

}  // namespace

// ---- pictures -----------------------------------------------------------------------

std::optional<render::Surface> StbPictureCodec::decode(const std::filesystem::path& file, std::string& error) {
    auto bytes = readFile(file);
    if (!bytes) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return decodeBytes(*bytes, error);
}

std::optional<render::Surface> StbPictureCodec::decodeBytes(std::string_view bytes, std::string& error) {
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, so grey or RGB pictures
    // come out as RGBA too; n gets the file's own count and is not used.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w,
                                            &h, &n, 4);
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not a PNG picture";
        return std::nullopt;
    }
    render::Surface out(w, h);
    // Rows are packed without padding: a 100 x 50 picture copies 20,000 bytes. The cast comes
    // first so that the product is not computed in int.
    std::memcpy(out.pixels.data(), pixels, static_cast<std::size_t>(w) * h * 4);
    // The pixels belong to stb's own allocation, so they are released here once the surface has
    // its copy.
    stbi_image_free(pixels);
    return out;
}

std::optional<render::Texture> StbPictureCodec::rasterize(const std::filesystem::path& svgFile, int, int, std::string& error) {
    error = "this codec reads PNG files only, not " + svgFile.string();
    return std::nullopt;
}

bool StbPictureCodec::writePng(const render::Surface& surface, const std::filesystem::path& file, std::string& error,
                               Channels channels) {
    if (surface.width <= 0 || surface.height <= 0) {
        error = "there is no frame to write";
        return false;
    }
    std::vector<std::uint8_t> rgb;
    const std::uint8_t* data = surface.pixels.data();
    int comp = 4;
    if (channels == Channels::rgb) {
        rgb.resize(static_cast<std::size_t>(surface.width) * surface.height * 3);
        // Each pixel moves three bytes and leaves its alpha behind: the third pixel goes from
        // bytes 8 to 10 of the surface to bytes 6 to 8 of rgb.
        for (std::size_t p = 0, q = 0; p < surface.pixels.size(); p += 4, q += 3) std::memcpy(&rgb[q], &data[p], 3);
        data = rgb.data();
        comp = 3;
    }
    // The last argument is the bytes from one row to the next, so it has to follow comp: 300 for a
    // picture 100 wide in RGB, 400 in RGBA.
    if (!stbi_write_png(file.c_str(), surface.width, surface.height, comp, data, surface.width * comp)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

// ---- text -------------------------------------------------------------------------

StbFonts::StbFonts(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    auto font = std::make_unique<stbtt_fontinfo>();
    if (!bytes) {
        log::error("cannot read the font " + file.string() + "; texts are not drawn");
        // font_ stays null, which the text methods test first: measure then gives 0, drawLine
        // returns at once, and lineHeight answers the pixel size itself so that layouts still have
        // a height.
        return;
    }
    // stbtt_InitFont keeps a pointer into these bytes instead of copying them, so data_ must not
    // be resized or replaced while font_ is set.
    data_.assign(bytes->begin(), bytes->end());
    // Index 0 takes the first face when the file is a collection; a negative offset means that the
    // data is no font.
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
    if (offset < 0 || !stbtt_InitFont(font.get(), data_.data(), offset)) {
        log::error("cannot open the font " + file.string() + "; texts are not drawn");
        data_.clear();
        return;
    }
    stbtt_GetFontVMetrics(font.get(), &ascent_, &descent_, &lineGap_);
    // Set last, so a non-null font_ also means that the metrics are filled in.
    font_ = std::move(font);
}

// Defined here because destroying the unique_ptr needs the full stbtt_fontinfo, which the header
// only declares.
StbFonts::~StbFonts() = default;

// A face's size in pixels is its em square's, as the window's font library takes it.
float StbFonts::scale(int pixelSize) const {
    // Sizes outside the range are drawn at its ends, 0 as 1 and 2000 as 512. For a font with 2048
    // units to the em, size 32 gives a scale of 1/64, so an advance of 1024 units is 16 pixels.
    // Callers check font_ beforehand.
    return stbtt_ScaleForMappingEmToPixels(font_.get(), static_cast<float>(std::clamp(pixelSize, 1, largestSize)));
}

int StbFonts::glyph(char32_t c) {
    // One look-up both finds and inserts. Index 0, the font's missing glyph, is kept as well, so
    // an absent character is searched for only once.
    auto [it, fresh] = glyphs_.try_emplace(c, 0);
    if (fresh) it->second = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(c));
    return it->second;
}

int StbFonts::lineHeight(int pixelSize) {
    if (!font_) return pixelSize;
    // The descent is normally negative, so subtracting it adds the part below the baseline: ascent
    // 1900, descent -500 and gap 0 at a scale of 1/64 make 37.5, rounded to 38.
    return static_cast<int>(std::lround((ascent_ - descent_ + lineGap_) * scale(pixelSize)));
}

int StbFonts::measure(std::string_view line, int pixelSize) {
    if (!font_ || line.empty()) return 0;
    const float s = scale(pixelSize);
    float x = 0;
    int previous = 0;
    for (std::size_t at = 0; at < line.size(); at += render::utf8Length(line, at)) {
        const int g = glyph(render::utf8Decode(line, at));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(font_.get(), g, &advance, &bearing);
        // There is no kerning before the first glyph, nor after a missing one, whose index is 0.
        if (previous) x += stbtt_GetGlyphKernAdvance(font_.get(), previous, g) * s;
        x += advance * s;
        previous = g;
    }
    // Rounded up so that the last fraction of a pixel has room: 40.2 gives 41.
    return static_cast<int>(std::ceil(x));
}

// The line's top at y, its baseline the font's ascent below; each glyph's
// coverage is added to the mask at its place, clipped to the mask.
void StbFonts::drawLine(std::string_view line, int pixelSize, render::Texture& mask, int x, int y) {
    if (!font_ || line.empty() || mask.kind != render::Texture::Kind::mask) return;
    const float s = scale(pixelSize);
    const int baseline = y + static_cast<int>(std::lround(ascent_ * s));
    float pen = static_cast<float>(x);
    int previous = 0;
    for (std::size_t at = 0; at < line.size(); at += render::utf8Length(line, at)) {
        const int g = glyph(render::utf8Decode(line, at));
        if (previous) pen += stbtt_GetGlyphKernAdvance(font_.get(), previous, g) * s;
        previous = g;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(font_.get(), g, &advance, &bearing);
        // The pen's fraction goes to the rasterizer and its whole part into left: at 10.75 the
        // glyph is drawn shifted by 0.75 and placed from column 10. This keeps the spacing from
        // being rounded glyph by glyph.
        const float shift = pen - std::floor(pen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // The box is relative to the pen on the baseline with y growing downwards, so y0 is
        // negative for a glyph that rises above it. A space has an empty box and only moves the
        // pen.
        stbtt_GetGlyphBitmapBoxSubpixel(font_.get(), g, s, s, shift, 0, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        if (w > 0 && h > 0) {
            scratch_.assign(static_cast<std::size_t>(w) * h, 0);
            stbtt_MakeGlyphBitmapSubpixel(font_.get(), scratch_.data(), w, h, w, s, s, shift, 0, g);
            const int left = static_cast<int>(std::floor(pen)) + x0, top = baseline + y0;
            for (int gy = 0; gy < h; ++gy) {
                const int ty = top + gy;
                if (ty < 0 || ty >= mask.height) continue;
                std::uint8_t* dst = mask.row(ty);
                for (int gx = 0; gx < w; ++gx) {
                    const int tx = left + gx;
                    // The larger coverage wins where the boxes of neighbouring glyphs overlap: 90
                    // over 200 leaves 200, so a glyph's empty corner does not erase the one before
                    // it.
                    if (tx >= 0 && tx < mask.width) dst[tx] = std::max(dst[tx], scratch_[static_cast<std::size_t>(gy) * w + gx]);
                }
            }
        }
        pen += advance * s;
    }
}

}  // namespace platform::web
