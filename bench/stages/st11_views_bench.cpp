// Stage 1's views drawn for the first time on a 1080 x 1920 screen: each
// room view and close-up as the player first opens it, every picture it
// shows rasterised from its SVG source at the size it takes there, and its
// texts (the goal: within one frame at 24 frames a second, 41.7 ms). The
// view's own picture alone is in the Svg benchmarks.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/element.hpp"
#include "platform/render/renderer.hpp"
#include "support/drawing.hpp"
#include "support/world.hpp"

namespace {

const std::vector<std::string> kViews = {
    "bg_st01_0",      "bg_st01_1",       "bg_st01_2",      "up_s1_1_cabinet", "up_s1_1_cabinet_r",
    "up_s1_1_cabinet_t", "up_s1_1_gas",  "up_st1_1_gas_z", "up_st1_1_sink",   "up_st1_1_towel",
    "up_st1_1_towel_z", "up_s1_1_tap",   "up_st1_1_table", "up_st1_1_nezu",   "up_st1_1_button",
    "up_st1_1_button_anm_door_01",       "up_s1_2_door",   "up_s1_2_cabinet", "up_st1_2_scale",
    "z_itm_bln_r_1",
};

// The stage's scene loaded as the game has it at start (nothing run yet),
// with one view moved on screen; a new renderer holds no texture yet.
void BM_Stage1ViewFirstDraw(benchmark::State& state, const std::string& view) {
    testing_support::World w({1080, 1920}, {}, TRELM_CONTENT_DIR);
    w.rt().scenes().load("st11");
    w.rt().completeLoads();
    w.element(view).rect().anchoredPosition = {0, 0};
    for (auto _ : state) {
        platform::render::Renderer renderer(w.rt(), testing_support::pictures(), testing_support::fonts());
        benchmark::DoNotOptimize(renderer.draw().pixels.data());
        state.PauseTiming();
        state.counters["texture_MiB"] = static_cast<double>(renderer.stats().textureBytes) / (1 << 20);
        state.ResumeTiming();
    }
}

const bool registered = [] {
    for (const auto& v : kViews)
        benchmark::RegisterBenchmark(("BM_Stage1ViewFirstDraw/" + v).c_str(), BM_Stage1ViewFirstDraw, v)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
