// The game's SVG pictures drawn at the size they take on a 1080 x 1920
// phone (the game's area is 888 x 1920 pixels there: 1.3875 pixels a
// unit): each picture through the game's rasteriser (librsvg, into the
// texture the renderer keeps), and through SDL_image's SVG loader, the
// other one at hand, for comparison.
// A room view changing shows every picture it holds for the first time, so
// the slowest room picture bounds what one view change costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/log.hpp"

#include <SDL_image.h>

namespace fs = std::filesystem;

namespace {

constexpr float kPixelsPerUnit = 1920.0f / 1384.0f;

struct Picture {
    fs::path file;
    int width, height;  // pixels at the phone's scale
};

// The view box's size in units, or none.
bool viewBox(const fs::path& file, float& w, float& h) {
    std::ifstream in(file);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    const auto at = head.find("viewBox=\"");
    if (at == std::string::npos) return false;
    float x = 0, y = 0;
    std::istringstream(head.substr(at + 9)) >> x >> y >> w >> h;
    return w > 0 && h > 0;
}

// The pictures measured: the shared screens' largest and every room-sized
// picture of the stages (640 units wide), so a newly drawn stage joins.
std::vector<Picture> pictures() {
    std::vector<Picture> out;
    const fs::path images = fs::path(TRELM_CONTENT_DIR) / "Images";
    for (const auto& entry : fs::recursive_directory_iterator(images)) {
        if (entry.path().extension() != ".svg") continue;
        float w = 0, h = 0;
        if (!viewBox(entry.path(), w, h) || w < 600) continue;
        out.push_back({entry.path(), static_cast<int>(w * kPixelsPerUnit + 0.5f), static_cast<int>(h * kPixelsPerUnit + 0.5f)});
    }
    std::sort(out.begin(), out.end(), [](const Picture& a, const Picture& b) { return a.file < b.file; });
    return out;
}

std::string nameOf(const Picture& p) { return fs::relative(p.file, fs::path(TRELM_CONTENT_DIR) / "Images").string(); }

void rasteriseWithTheGame(benchmark::State& state, const Picture& p) {
    static platform::sdl::SdlPictureCodec codec;
    std::string error;
    for (auto _ : state) {
        auto drawn = codec.rasterize(p.file, p.width, p.height, error);
        if (!drawn) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(drawn);
    }
}

// SDL_image keeps the picture's aspect and rasterises at the size asked for.
void rasteriseWithSdlImage(benchmark::State& state, const Picture& p) {
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromFile(p.file.c_str(), "rb");
        SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, p.width, p.height);
        SDL_RWclose(rw);
        if (!drawn) {
            state.SkipWithError(IMG_GetError());
            return;
        }
        SDL_FreeSurface(drawn);
    }
}

const bool registered = [] {
    platform::log::setEcho(false);
    for (const Picture& p : pictures()) {
        benchmark::RegisterBenchmark(("BM_SvgGame/" + nameOf(p)).c_str(), rasteriseWithTheGame, p)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_SvgSdlImage/" + nameOf(p)).c_str(), rasteriseWithSdlImage, p)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
