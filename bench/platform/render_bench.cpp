// One frame of a busy scene rendered headless at 640 x 1384: a full-screen
// background, 300 pictures (half from PNG files, half placeholders) and 20
// Japanese texts; and the memory its textures hold.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/element.hpp"
#include "platform/graphics.hpp"
#include "platform/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kPictures = 300;
constexpr int kTexts = 20;
constexpr int kPictureFiles = 10;

// A picture file of the given size: a gradient, opaque or with a soft transparent edge.
void writePicture(platform::render::PictureCodec& codec, const fs::path& file, int w, int h, bool soft) {
    platform::render::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = s.row(y) + x * 4;
            const int edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            p[0] = static_cast<std::uint8_t>(x * 255 / w), p[1] = static_cast<std::uint8_t>(y * 255 / h), p[2] = 128;
            p[3] = soft ? static_cast<std::uint8_t>(std::min(255, edge * 16)) : 255;
        }
    std::string error;
    codec.writePng(s, file, error);
}

// The content folder: the pictures and one scene using them.
fs::path makeContent(platform::render::PictureCodec& codec) {
    const fs::path dir = fs::temp_directory_path() / "trelm-render-bench";
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "Images/bench");
    writePicture(codec, dir / "Images/bench/background.png", 640, 1384, false);
    for (int i = 0; i < kPictureFiles; ++i)
        writePicture(codec, dir / ("Images/bench/picture" + std::to_string(i) + ".png"), 128 + 32 * i, 128 + 16 * i, i % 2 == 1);
    std::ofstream scene(dir / "scenes/bench.scene");
    scene << "element Canvas\n  canvas order=0\n  element background stretch\n    image sprite=Images/bench/background\n";
    for (int i = 0; i < kPictures; ++i) {
        const int size = 60 + (i * 37) % 120;
        const int x = (i % 10) * 60, y = (i / 10) * 44;
        scene << "  element p" << i << " anchor=0,1 pivot=0,1 pos=" << x << ",-" << y << " size=" << size << "," << size << "\n";
        if (i % 2 == 0) scene << "    image sprite=Images/bench/picture" << (i / 2) % kPictureFiles << "\n";
        else scene << "    image sprite=Images/bench/itm_missing_" << i << "\n";
    }
    for (int i = 0; i < kTexts; ++i)
        scene << "  element t" << i << " anchor=0,1 pivot=0,1 pos=20,-" << 40 + i * 66 << " size=600,60\n"
              << "    text \"試験の文字列 " << i << " です。line\" size=28 color=#000000\n";
    std::ofstream(dir / "scenes/build-order") << "bench\n";
    return dir;
}

struct Bench {
    platform::sdl::SdlPictureCodec codec;
    platform::sdl::SdlFonts fonts;
    std::unique_ptr<platform::Runtime> runtime;
    Bench() {
        platform::log::setEcho(false);
        const fs::path content = makeContent(codec);
        runtime = std::make_unique<platform::Runtime>(
            platform::Runtime::Options{content, fs::temp_directory_path(), {640, 1384}, platform::FrameClock::Mode::virtual_time});
        runtime->scenes().load("bench");
        runtime->completeLoads();
    }
    void setAlpha(float a) {
        for (auto& root : runtime->scenes().findLoaded("bench")->roots())
            for (auto* g : root->componentsInSubtree<platform::Graphic>()) g->color.a = a;
    }
};

void reportTextures(benchmark::State& state, const platform::render::Renderer& r) {
    state.counters["textures"] = static_cast<double>(r.stats().textures);
    state.counters["texture_MiB"] = static_cast<double>(r.stats().textureBytes) / (1 << 20);
}

// The steady state: every texture made on the first frame, reused after.
// The argument is every graphic's alpha in percent: at 50 all pixels are
// blended with the graphic's colour and none copied, as in a fade.
void BM_RenderFrame(benchmark::State& state) {
    Bench b;
    b.setAlpha(static_cast<float>(state.range(0)) / 100);
    platform::render::Renderer renderer(*b.runtime, b.codec, b.fonts);
    renderer.draw();
    for (auto _ : state) benchmark::DoNotOptimize(renderer.draw().pixels.data());
    reportTextures(state, renderer);
}
BENCHMARK(BM_RenderFrame)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

// The first frame: decoding, scaling, painting placeholders and texts.
void BM_RenderFirstFrame(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        platform::render::Renderer renderer(*b.runtime, b.codec, b.fonts);
        benchmark::DoNotOptimize(renderer.draw().pixels.data());
        state.PauseTiming();
        reportTextures(state, renderer);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RenderFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
