// One headless frame with 1,000 elements and 50 routines waiting.
#include <benchmark/benchmark.h>

#include "bench_scene.hpp"
#include "platform/element.hpp"
#include "support/world.hpp"

namespace {

struct Host : platform::Behaviour {};

// A wait of 1e9 seconds is over 31 years, which keeps the routine pending while frames are
// measured.
platform::Routine waitLong() { co_await platform::seconds(1e9); }

void BM_HeadlessFrame(benchmark::State& state) {
    testing_support::World w;
    w.load(manyElementsScene());
    auto& host = w.element("Canvas").add<Host>();
    // Started before the timed loop, so the cost of starting is not counted.
    for (int i = 0; i < 50; ++i) host.startRoutine(waitLong());
    for (auto _ : state) w.rt().runFrame();
}
BENCHMARK(BM_HeadlessFrame);

}  // namespace
