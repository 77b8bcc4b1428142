// GameStat.set状態 on a map of 100 entries, whole and in its two parts:
// serializing plus Base64 (goal: under 20 µs) and the durable write of the
// preferences store, which should be nearly all of it.
#include <benchmark/benchmark.h>

#include "engine/game_stat.hpp"
#include "engine/storage/save_codec.hpp"
#include "platform/element.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/scene.hpp"
#include "support/temp_dir.hpp"

namespace {

using namespace com::velkor::adv;

// About what the five stages write: short keys, mostly flags.
OrderedStringMap hundredEntries() {
    OrderedStringMap map;
    for (int i = 0; i < 100; ++i)
        map.set("proc_st" + std::to_string(i / 20 + 1) + "_手順" + std::to_string(i) + "入力成功", i % 7 ? "true" : "false");
    return map;
}

void SetFlag_SerializeAndBase64(benchmark::State& state) {
    auto map = hundredEntries();
    bool flag = false;
    for (auto _ : state) {
        map.set("proc_st1_手順0入力成功", (flag = !flag) ? "true" : "false");
        benchmark::DoNotOptimize(encodeSave(map));
    }
}
BENCHMARK(SetFlag_SerializeAndBase64)->Unit(benchmark::kMicrosecond);

// What a write over a stored save the store did not write or read itself
// adds: decoding it (one that does not decode is kept aside first). A save
// it wrote or read is known to decode and is not decoded again.
void SetFlag_CheckStoredSave(benchmark::State& state) {
    const std::string stored = encodeSave(hundredEntries());
    for (auto _ : state) benchmark::DoNotOptimize(decodeSave(stored).ok());
}
BENCHMARK(SetFlag_CheckStoredSave)->Unit(benchmark::kMicrosecond);

void SetFlag_DurableWrite(benchmark::State& state) {
    test_support::TempDir dir;
    platform::log::setEcho(false);
    platform::Preferences prefs(dir / "prefs.sqlite3");
    auto map = hundredEntries();
    const std::string texts[2] = {encodeSave(map), (map.set("proc_st1_手順0入力成功", "false"), encodeSave(map))};
    int i = 0;
    for (auto _ : state) prefs.setString("velkordata_0", texts[i ^= 1]);
}
BENCHMARK(SetFlag_DurableWrite)->Unit(benchmark::kMicrosecond);

void SetFlag_Whole(benchmark::State& state) {
    test_support::TempDir dir;
    platform::log::setEcho(false);
    platform::Runtime runtime({dir.path(), dir.path(), {}, {}});
    auto scene = std::make_unique<platform::Scene>("env", -1);
    scene->addRoot("GameStat").add<GameStat>();
    runtime.scenes().load(std::move(scene), platform::LoadMode::additive);
    runtime.completeLoads();
    for (const auto& [k, v] : hundredEntries()) GameStat::set値(k, v);
    bool flag = false;
    for (auto _ : state) GameStat::set状態("proc_st1_手順0入力成功", flag = !flag);
}
BENCHMARK(SetFlag_Whole)->Unit(benchmark::kMicrosecond);

}  // namespace
