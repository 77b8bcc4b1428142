/*
 * Reads pictures into RGBA pixels, draws SVG files into textures, writes PNG files, and measures
 * and draws lines of text into mask textures. Both decode methods hand SDL_image's result to
 * toSurface, which brings it to one pixel format. SdlFonts settles on a single font file when
 * constructed; after that the text methods go through face(), which opens that file once per pixel
 * size and keeps it. Picture failures come back as an empty optional or false with a message in
 * `error`, while the text methods fall back to plain values or draw nothing.
 */
#include "platform/backends/sdl/sdl_media.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <memory>

#include "platform/log.hpp"

namespace platform::sdl {
namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Faces are opened at the pixel size asked for (SDL_ttf's points are pixels at its 72 dpi).
constexpr int largestSize = 512;

}  // namespace

SdlPictureCodec::SdlPictureCodec() { IMG_Init(IMG_INIT_PNG); }
SdlPictureCodec::~SdlPictureCodec() { IMG_Quit(); }

namespace {
// Takes ownership of `picture`, null included, so a loader's result can be passed straight in.
// Null is read as a failed load, whose message is fetched at once, before another SDL call can
// replace it.
std::optional<render::Surface> toSurface(SDL_Surface* picture, std::string& error) {
    SurfacePtr loaded(picture);
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    // Whatever the file held (palette, grey, no alpha), RGBA32 gives R, G, B, A bytes in memory on
    // either byte order.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    render::Surface out(rgba->w, rgba->h);
    SDL_LockSurface(rgba.get());
    // Copied row by row because SDL's pitch may be larger than width * 4; any padding at a row's
    // end stays behind.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.row(y), static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba.get());
    return out;
}
}  // namespace

std::optional<render::Surface> SdlPictureCodec::decode(const std::filesystem::path& file, std::string& error) {
    return toSurface(IMG_Load(file.c_str()), error);
}

std::optional<render::Surface> SdlPictureCodec::decodeBytes(std::string_view bytes, std::string& error) {
    // The source reads `bytes` in place, so the view must stay valid until the load below returns.
    // SDL refuses an empty view, which ends in the error branch.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // The 1 has SDL_image close the source itself, on failure too.
    return toSurface(IMG_Load_RW(source, 1), error);
}

namespace {
struct HandleFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
}  // namespace

std::optional<render::Texture> SdlPictureCodec::rasterize(const std::filesystem::path& svgFile, int width, int height,
                                                          std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing to draw at " + std::to_string(width) + "x" + std::to_string(height);
        return std::nullopt;
    }
    // GLib wants this null before a call and fills it only on failure; the message is then ours to
    // free. Once the file has loaded it is still null, so the drawing call below can use it again.
    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, HandleFree> handle(rsvg_handle_new_from_file(svgFile.c_str(), &failure));
    if (!handle) {
        error = std::string("it does not parse: ") + (failure ? failure->message : "unreadable");
        if (failure) g_error_free(failure);
        return std::nullopt;
    }
    gboolean hasViewBox = FALSE;
    RsvgRectangle box{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
    // The box's sizes are divisors in the scale below, so zero must not get through.
    if (!hasViewBox || box.width <= 0 || box.height <= 0) {
        error = "it has no viewBox";
        return std::nullopt;
    }
    // Cairo draws straight into the texture's pixels: premultiplied 32-bit
    // words, 0xAARRGGBB, which become R, G, B, A bytes in place after.
    render::Texture out(render::Texture::Kind::rgba, width, height);
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create_for_data(out.data.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));
    // The view box stretched over the pixels, whatever the picture's own aspect.
    cairo_scale(cr.get(), width / box.width, height / box.height);
    // In view box units, since the scale is already set: a 100x50 box drawn at 200x200 is scaled
    // by 2 and 4, and a 100x50 viewport then covers every pixel. Having the box's own aspect, it
    // leaves librsvg no margins to add.
    const RsvgRectangle viewport{0, 0, box.width, box.height};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &failure)) {
        error = std::string("it cannot be drawn: ") + (failure ? failure->message : "unknown");
        if (failure) g_error_free(failure);
        return std::nullopt;
    }
    // Cairo may hold back drawing; the pixels may be read directly only after a flush.
    cairo_surface_flush(surface.get());
    // Each word is read whole before its bytes are overwritten: 0x80402010 becomes 40 20 10 80.
    // Shifting the value gives the same result on either byte order, and the colours stay
    // premultiplied.
    for (std::uint8_t* o = out.data.data(); o != out.data.data() + out.data.size(); o += 4) {
        std::uint32_t p;
        std::memcpy(&p, o, 4);
        o[0] = static_cast<std::uint8_t>(p >> 16), o[1] = static_cast<std::uint8_t>(p >> 8);
        o[2] = static_cast<std::uint8_t>(p), o[3] = static_cast<std::uint8_t>(p >> 24);
    }
    out.measureRows();
    return out;
}

bool SdlPictureCodec::writePng(const render::Surface& surface, const std::filesystem::path& file, std::string& error,
                               Channels channels) {
    if (surface.width <= 0 || surface.height <= 0) {
        error = "there is no frame to write";
        return false;
    }
    // SDL only reads the pixels here.
    SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(surface.pixels.data()), surface.width,
                                                       surface.height, 32, surface.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!view) {
        error = SDL_GetError();
        return false;
    }
    // The conversion reads the old view before reset() frees it. Alpha is dropped, not blended
    // against a background.
    if (channels == Channels::rgb) {
        view.reset(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0));
        if (!view) {
            error = SDL_GetError();
            return false;
        }
    }
    if (IMG_SavePNG(view.get(), file.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

// file_ is set only after usable() has opened that very font, so available() stays false on the
// paths that log "texts are not drawn".
SdlFonts::SdlFonts(const std::string& fontFile) {
    if (TTF_Init() != 0) {
        log::error(std::string("cannot start the font library: ") + TTF_GetError() + "; texts are not drawn");
        return;
    }
    // Records that the destructor owes a TTF_Quit; a failed start must not be matched by one.
    ttf_ = true;
    std::string error;
    if (!fontFile.empty()) {
        render::FontFile named{fontFile, 0};
        if (usable(named, error)) {
            file_ = named;
            return;
        }
        log::error("cannot open the font " + fontFile + ": " + error + "; looking for a Japanese font instead");
    }
    auto found = render::findJapaneseFont();
    if (!found) {
        log::error("no Japanese font found (install fonts-ipafont-gothic or fonts-noto-cjk, or pass --font FILE); texts are not drawn");
        return;
    }
    if (!usable(*found, error)) {
        log::error("cannot open the font " + found->path.string() + ": " + error + "; texts are not drawn");
        return;
    }
    file_ = *found;
}

SdlFonts::~SdlFonts() {
    // Faces belong to the library and must be closed before it shuts down.
    for (auto& [size, font] : faces_) TTF_CloseFont(font);
    if (ttf_) TTF_Quit();
}

// Opens the font at a small size and closes it again, only to learn whether it works; `index`
// picks the face within a collection file.
bool SdlFonts::usable(const render::FontFile& f, std::string& error) {
    TTF_Font* probe = TTF_OpenFontIndex(f.path.c_str(), 16, f.index);
    if (!probe) {
        error = TTF_GetError();
        return false;
    }
    TTF_CloseFont(probe);
    return true;
}

// The result belongs to faces_ and must not be closed by callers, who have to expect null: no
// font, a size below 1, or a face that would not open.
TTF_Font* SdlFonts::face(int pixelSize) {
    if (!file_ || pixelSize < 1) return nullptr;
    // Clamped before the lookup, so that requests for 600 and 900 share the one entry at 512.
    pixelSize = std::min(pixelSize, largestSize);
    if (auto it = faces_.find(pixelSize); it != faces_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file_->path.c_str(), pixelSize, file_->index);
    if (!f) log::error("cannot open the font " + file_->path.string() + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    faces_[pixelSize] = f;  // a failure is remembered too, and reported once
    return f;
}

bool SdlFonts::covers(char32_t c) {
    TTF_Font* f = face(16);
    // Any size would answer the same; 16 is the one usable() has already tried.
    return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c));
}

int SdlFonts::lineHeight(int pixelSize) {
    TTF_Font* f = face(pixelSize);
    // Without a face the pixel size stands in, so that lines still advance.
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int SdlFonts::measure(std::string_view line, int pixelSize) {
    TTF_Font* f = face(pixelSize);
    int w = 0, h = 0;
    // SDL_ttf needs a terminated string, which a view does not promise, hence the copy.
    if (!f || line.empty() || TTF_SizeUTF8(f, std::string(line).c_str(), &w, &h) != 0) return 0;
    return w;
}

// `x`, `y` is the top left corner of the line's box and may lie outside the mask; what falls
// outside is clipped pixel by pixel.
void SdlFonts::drawLine(std::string_view line, int pixelSize, render::Texture& mask, int x, int y) {
    TTF_Font* f = face(pixelSize);
    if (!f || line.empty() || mask.kind != render::Texture::Kind::mask) return;
    // Drawn in opaque white, the text has its coverage in the alpha channel, the only part used
    // below.
    SurfacePtr drawn(TTF_RenderUTF8_Blended(f, std::string(line).c_str(), SDL_Color{255, 255, 255, 255}));
    if (!drawn) return;
    // This format keeps alpha in the top eight bits of each 32-bit value, where the shift by 24
    // finds it.
    SurfacePtr argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) return;
    SDL_LockSurface(argb.get());
    for (int sy = 0; sy < argb->h; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= mask.height) continue;
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::size_t>(sy) * argb->pitch);
        std::uint8_t* dst = mask.row(ty);
        for (int sx = 0; sx < argb->w; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= mask.width) continue;
            // The larger value wins, so the empty parts of this line's box don't erase what the
            // mask already holds: 60 over 200 leaves 200.
            dst[tx] = std::max(dst[tx], static_cast<std::uint8_t>(src[sx] >> 24));
        }
    }
    SDL_UnlockSurface(argb.get());
    redrawCutUnderscores(f, line, mask, x, y);
}

// Some fonts (IPA Gothic among them) put the underscore below their own
// descent, where SDL_ttf cuts it off, and the names shown in placeholder
// captions are full of them: draw those as a bar just under the baseline.
void SdlFonts::redrawCutUnderscores(TTF_Font* f, std::string_view line, render::Texture& mask, int x, int y) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (line.find('_') == std::string_view::npos || TTF_GlyphMetrics32(f, '_', &minX, &maxX, &minY, &maxY, &advance) != 0) return;
    // Both are measured from the baseline, negative below it. With a descent of -3, an underscore
    // reaching -2 fits and is left alone; one reaching -5 was cut and gets the bar.
    if (minY > TTF_FontDescent(f)) return;
    // A font 48 pixels high gets 3 rows; one of 12 would get 0 and is raised to 1.
    const int thickness = std::max(1, TTF_FontHeight(f) / 16);
    const int top = y + TTF_FontAscent(f) + 1;
    // Searching bytes is enough: in UTF-8 no part of a longer character equals '_', so cutting the
    // line there never splits one.
    for (std::size_t at = line.find('_'); at != std::string_view::npos; at = line.find('_', at + 1)) {
        int before = 0, h = 0;
        // The width of the text before the underscore is its left edge; for "ab_" that is the
        // width of "ab".
        if (at > 0) TTF_SizeUTF8(f, std::string(line.substr(0, at)).c_str(), &before, &h);
        const int left = x + before;
        for (int ty = top; ty < top + thickness; ++ty) {
            if (ty < 0 || ty >= mask.height) continue;
            for (int tx = std::max(0, left); tx < std::min(mask.width, left + advance); ++tx) mask.row(ty)[tx] = 255;
        }
    }
}

}  // namespace platform::sdl
