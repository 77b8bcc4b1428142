// Each view and close-up of a drawn stage as it first appears at 1080 x 1920:
// the frame that shows it after a frame without it, rasterising its pictures
// (their SVG sources at the size they take there) and texts, none cached.
// One benchmark a view, named by stage and view; the goal is one frame at 24
// a second (41.7 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "platform/backends/sdl/sdl_media.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/render/renderer.hpp"
#include "platform/runtime.hpp"
#include "platform/scene.hpp"
#include "game_components.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* kStages[] = {"st12"};
constexpr const char* kViewContainers[] = {"Views", "UpViews"};

struct StageScene {
    platform::sdl::SdlPictureCodec codec;
    platform::sdl::SdlFonts fonts;
    std::unique_ptr<platform::Runtime> runtime;
    std::map<std::string, platform::Element*> views;

    explicit StageScene(const std::string& stage) {
        platform::log::setEcho(false);
        runtime = std::make_unique<platform::Runtime>(platform::Runtime::Options{
            TRELM_CONTENT_DIR, fs::temp_directory_path() / "trelm-view-bench", {1080, 1920}, platform::FrameClock::Mode::virtual_time});
        com::velkor::registerAllComponents(runtime->kinds());
        runtime->scenes().load(stage);
        runtime->completeLoads();
        const platform::Scene* loaded = runtime->scenes().findLoaded(stage);
        if (!loaded) return;
        for (auto& root : loaded->roots())
            root->visit([&](platform::Element& e) {
                for (const char* container : kViewContainers)
                    if (e.parent() && e.parent()->name() == container) views[e.name()] = &e;
            });
    }

    // Only `view` on screen: every other view of the stage moved off it.
    void show(const std::string& view) {
        for (auto& [name, v] : views) v->rect().anchoredPosition = {name == view ? 0.0f : 2000.0f, 0.0f};
    }

    static StageScene& of(const std::string& stage) {
        static std::map<std::string, std::unique_ptr<StageScene>> loaded;
        auto& scene = loaded[stage];
        if (!scene) scene = std::make_unique<StageScene>(stage);
        return *scene;
    }
};

void viewFirstFrame(benchmark::State& state, const std::string& stage, const std::string& view) {
    StageScene& scene = StageScene::of(stage);
    if (!scene.views.contains(view)) {
        state.SkipWithError(("no view " + view + " in the loaded " + stage).c_str());
        return;
    }
    for (auto _ : state) {
        // A renderer that has drawn a frame without the view, then the frame that shows it.
        state.PauseTiming();
        scene.show("");
        platform::render::Renderer renderer(*scene.runtime, scene.codec, scene.fonts);
        renderer.draw();
        scene.show(view);
        state.ResumeTiming();
        benchmark::DoNotOptimize(renderer.draw().pixels.data());
    }
}

// The views as the scene file lists them (a view is a full-screen element
// parked off screen), read before any runtime exists.
std::vector<std::string> viewNames(const std::string& stage) {
    std::ifstream scene(fs::path(TRELM_CONTENT_DIR) / "scenes" / (stage + ".scene"));
    const std::regex view(R"(^\s*element (\S+) pos=2000,0 size=640,1384)");
    std::vector<std::string> names;
    std::smatch m;
    for (std::string line; std::getline(scene, line);)
        if (std::regex_search(line, m, view)) names.push_back(m[1]);
    return names;
}

const bool registered = [] {
    for (const char* stage : kStages)
        for (const auto& view : viewNames(stage))
            benchmark::RegisterBenchmark(("BM_ViewFirstFrame/" + std::string(stage) + "/" + view).c_str(), viewFirstFrame,
                                         std::string(stage), view)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
