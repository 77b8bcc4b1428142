// trelm-svg-preview SVG WIDTHxHEIGHT OUT.png: draws an SVG source as the
// game draws it (the same rasteriser, at that pixel size) and writes the
// result, so a picture can be looked at before it is placed in a scene.
#include <iostream>
#include <sstream>
#include <string>

#include "platform/backends/sdl/sdl_media.hpp"

int main(int argc, char** argv) {
    int w = 0, h = 0;
    char x = 0;
    if (argc == 4) std::istringstream(argv[2]) >> w >> x >> h;
    if (argc != 4 || w <= 0 || h <= 0 || x != 'x') {
        std::cerr << "usage: trelm-svg-preview SVG WIDTHxHEIGHT OUT.png\n";
        return 2;
    }
    platform::sdl::SdlPictureCodec codec;
    std::string error;
    auto drawn = codec.rasterize(argv[1], w, h, error);
    if (!drawn) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    if (!codec.writePng(platform::render::straightened(*drawn), argv[3], error)) {
        std::cerr << argv[3] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
