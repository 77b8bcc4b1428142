// trelm-picture-art LIST CONTENT: draws each picture of LIST as a PNG file
// under the folder CONTENT, in the look the renderer gives placeholders.
// A line of LIST: PATH WIDTHxHEIGHT SHAPE #RRGGBB CAPTION (the caption is
// the rest of the line); blank lines and lines starting with "//" are skipped.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/render/compositor.hpp"
#include "platform/render/placeholder_art.hpp"
#include "platform/scene_file.hpp"

namespace fs = std::filesystem;
using namespace platform::render;


int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: trelm-picture-art LIST CONTENT\n";
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 2;
    }
    platform::sdl::SdlFonts fonts;
    platform::sdl::SdlPictureCodec codec;
    int lineNo = 0, failures = 0;
    for (std::string line; std::getline(list, line);) {
        ++lineNo;
        if (line.empty() || line.rfind("//", 0) == 0) continue;
        std::istringstream in(line);
        std::string path, size, shape, colour, caption;
        int w = 0, h = 0;
        char x = 0;
        in >> path >> size >> shape >> colour;
        std::getline(in >> std::ws, caption);
        std::istringstream(size) >> w >> x >> h;
        platform::Color c;
        const auto named = shapeNamed(shape);
        if (w <= 0 || h <= 0 || x != 'x' || !named || !platform::parseColor(colour, c)) {
            std::cerr << argv[1] << ":" << lineNo << ": expected PATH WIDTHxHEIGHT SHAPE #RRGGBB CAPTION\n";
            ++failures;
            continue;
        }
        PlaceholderLook look{*named, {toByte(c.r), toByte(c.g), toByte(c.b)}, caption, false};
        const fs::path file = fs::path(argv[2]) / (path + ".png");
        fs::create_directories(file.parent_path());
        std::string error;
        if (!codec.writePng(straightened(paintPlaceholder(look, w, h, 2, fonts)), file, error)) {
            std::cerr << file.string() << ": " << error << "\n";
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
