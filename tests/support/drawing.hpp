#pragma once
// The media a headless run draws with (PNG files and fonts through SDL's
// libraries, no display), shared by the tests of one process, and helpers
// to read a drawn frame.
#include <cstdlib>
#include <string>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/render/surface.hpp"

namespace testing_support {

inline platform::sdl::SdlPictureCodec& pictures() {
    static platform::sdl::SdlPictureCodec codec;
    return codec;
}

inline platform::sdl::SdlFonts& fonts() {
    static platform::sdl::SdlFonts f;
    return f;
}

// Pixels of a region darker than mid-grey: ink of black text.
inline int darkPixels(const platform::render::Surface& s, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            auto p = s.pixel(x, y);
            if (p[0] < 100 && p[1] < 100 && p[2] < 100) ++n;
        }
    return n;
}

inline std::string show(platform::render::Rgba p) {
    return "(" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + ")";
}

// Each channel within `tolerance` of the expected colour.
inline bool near(platform::render::Rgba p, platform::render::Rgba want, int tolerance = 2) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(p[c] - want[c]) > tolerance) return false;
    return true;
}

}  // namespace testing_support
