#include "platform/backends/web/web_pictures.hpp"

#include <emscripten.h>

#include <fstream>
#include <iterator>

#include "platform/backends/web/page_text.hpp"

namespace platform::web {
namespace {

// Draws the SVG text at w x h pixels into `out` (straight RGBA); 0 with
// *error set when it cannot (trelmPage.drawSvg in trelm-page.js). The time
// spent waiting for the browser is not the game's (trelmBusy, see
// browser_wait.cpp); the browser's own drawing is kept in trelmBusy.svg.
// clang-format off
EM_JS(int, trelm_svg_draw, (const char* text, int length, int w, int h, unsigned char* out, char** error), {
    return Asyncify.handleSleep(function (wakeUp) {
        var asked = performance.now();
        function done(ok) {
            var busy = globalThis.trelmBusy;
            if (busy) busy.since += performance.now() - asked;
            wakeUp(ok);
        }
        trelmPage.drawSvg(UTF8ToString(text, length), w, h).then(function (pixels) {
            HEAPU8.set(pixels, out);
            done(1);
        }, function (e) {
            HEAPU32[error >> 2] = allocateUTF8(String(e && e.message || e));
            done(0);
        });
    });
});
// clang-format on

}  // namespace

std::optional<render::Texture> WebPictureCodec::rasterize(const std::filesystem::path& svgFile, int width, int height,
                                                          std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "nothing to draw at " + std::to_string(width) + "x" + std::to_string(height);
        return std::nullopt;
    }
    std::ifstream in(svgFile, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (!in || text.empty()) {
        error = "it cannot be read";
        return std::nullopt;
    }
    render::Texture out(render::Texture::Kind::rgba, width, height);
    char* why = nullptr;
    if (!trelm_svg_draw(text.data(), static_cast<int>(text.size()), width, height, out.data.data(), &why)) {
        error = takeText(why);
        return std::nullopt;
    }
    // The canvas gives straight alpha; textures hold it premultiplied (an
    // opaque pixel, most of a picture, is the same either way).
    for (std::uint8_t* p = out.data.data(); p != out.data.data() + out.data.size(); p += 4) {
        if (p[3] == 255) continue;
        for (int c = 0; c < 3; ++c) {
            const unsigned x = p[c] * p[3] + 128u;
            p[c] = static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
        }
    }
    out.measureRows();
    return out;
}

}  // namespace platform::web
