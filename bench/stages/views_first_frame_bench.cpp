// The first frame of each view of a drawn stage (rooms and close-ups, as the
// scene starts them) at a 1080 x 1920 screen, after a frame without it: its
// pictures rasterised from their SVG sources at their size on screen and
// its texts made, then the frame drawn. The
// benchmark's time is the slowest view's; its counters name it and give the
// median of all views.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "game_components.hpp"
#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"
#include "platform/scene.hpp"

namespace {

// The views of a stage scene: the children of its views containers.
std::vector<platform::Element*> viewsOf(const platform::Scene& scene) {
    std::vector<platform::Element*> views;
    for (const auto& root : scene.roots())
        root->visit([&](platform::Element& e) {
            if (e.name() != "Views" && e.name() != "UpViews") return;
            for (const auto& view : e.children()) views.push_back(view.get());
        });
    return views;
}

void BM_ViewFirstFrame(benchmark::State& state, const char* sceneName) {
    platform::log::setEcho(false);
    platform::sdl::SdlPictureCodec codec;
    platform::sdl::SdlFonts fonts;
    platform::Runtime runtime(platform::Runtime::Options{TRELM_CONTENT_DIR, std::filesystem::temp_directory_path(),
                                                         {1080, 1920}, platform::FrameClock::Mode::virtual_time});
    com::velkor::registerAllComponents(runtime.kinds());
    runtime.scenes().load(sceneName);
    runtime.completeLoads();
    const platform::Scene* scene = runtime.scenes().findLoaded(sceneName);
    if (!scene) {
        state.SkipWithError("the scene did not load");
        return;
    }
    const std::vector<platform::Element*> views = viewsOf(*scene);
    // Every view waits off screen, as the scene places them; one at a time is brought in.
    for (auto* view : views) view->setActive(false);
    std::string slowestName;
    std::vector<double> seconds;
    for (auto _ : state) {
        double slowest = 0;
        seconds.clear();
        for (auto* view : views) {
            // A frame without the view first: what every view shares is drawn already.
            platform::render::Renderer renderer(runtime, codec, fonts);
            renderer.draw();
            const platform::Vec2 away = view->rect().anchoredPosition;
            view->rect().anchoredPosition = {0, 0};
            view->setActive(true);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(renderer.draw().pixels.data());
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            seconds.push_back(s);
            if (s > slowest) slowest = s, slowestName = view->name();
            view->setActive(false);
            view->rect().anchoredPosition = away;
        }
        state.SetIterationTime(slowest);
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["views"] = static_cast<double>(seconds.size());
    state.counters["median_ms"] = seconds.empty() ? 0 : seconds[seconds.size() / 2] * 1000;
    state.SetLabel("slowest: " + slowestName);
}
BENCHMARK_CAPTURE(BM_ViewFirstFrame, st11, "st11")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ViewFirstFrame, st12, "st12")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ViewFirstFrame, st13, "st13")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ViewFirstFrame, st17, "st17")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ViewFirstFrame, st18, "st18")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
