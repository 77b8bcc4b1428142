// SceneObject::Find over 1,000 elements, with and without the name cache.
#include <benchmark/benchmark.h>

#include "bench_scene.hpp"
#include "support/world.hpp"

using com::velkor::adv::SceneObject;

namespace {

// The last element in tree order: the slowest to find by searching.
const char* kLast = "透明_spot_49_18";

void BM_FindCached(benchmark::State& state) {
    testing_support::World w;
    w.load(manyElementsScene());
    SceneObject::キャッシュをする = true;
    SceneObject::Find(kLast);
    for (auto _ : state) benchmark::DoNotOptimize(SceneObject::Find(kLast));
    SceneObject::キャッシュをする = false;
}
BENCHMARK(BM_FindCached);

void BM_FindUncached(benchmark::State& state) {
    testing_support::World w;
    w.load(manyElementsScene());
    for (auto _ : state) benchmark::DoNotOptimize(SceneObject::Find(kLast));
}
BENCHMARK(BM_FindUncached);

}  // namespace
