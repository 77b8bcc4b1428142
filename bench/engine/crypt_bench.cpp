// Crypt.Decrypt of a 64 KiB document, and in the same run the independent
// implementation's decipher of the same bytes (goal: at least 1.5 times as
// fast). The oracle times its own loop, after a warm-up, and reports
// nanoseconds per decipher; that is this benchmark's manual time.
#include <benchmark/benchmark.h>

#include "engine/crypto/crypt.hpp"
#include "platform/base64.hpp"
#include "platform/log.hpp"
#include "support/oracle.hpp"

namespace {

using com::velkor::adv::Crypt;

const std::string key = "K~acV$excr^[*Ql)3e|$bwwTg.&{pJ}U", iv = "d*SEATl1n2$JZ-d3W1!CeXb]!O)seq:w";

const std::string& document() {
    static const std::string cipher = [] {
        Crypt::useKey(key, iv);
        std::string xml = "<?xml version=\"1.0\"?><root>";
        for (int i = 0; xml.size() < 64 * 1024 - 64; ++i)
            xml += "<conf name=\"key" + std::to_string(i) + "\" value=\"設定" + std::to_string(i) + "\"/>";
        xml.resize(64 * 1024 - 7);
        xml += "</root>";
        return Crypt::Encrypt(xml).text;
    }();
    return cipher;
}

void Decrypt_64KiB(benchmark::State& state) {
    const std::string& cipher = document();
    Crypt::useKey(key, iv);
    for (auto _ : state) benchmark::DoNotOptimize(Crypt::Decrypt(cipher));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 64 * 1024);
}
BENCHMARK(Decrypt_64KiB)->Unit(benchmark::kMicrosecond);

// Only the decipher: the bytes are decoded from Base64 before the loop.
void Decrypt_64KiB_Oracle(benchmark::State& state) {
    if (!test_support::oracleAvailable()) {
        state.SkipWithError("the oracle (mono) is not installed");
        return;
    }
    const std::string& cipher = document();
    for (auto _ : state) {
        auto ns = test_support::runOracle({"time-decrypt", key, iv, "200"}, cipher);
        if (!ns) {
            state.SkipWithError("the oracle failed");
            return;
        }
        state.SetIterationTime(std::stod(*ns) * 1e-9);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 64 * 1024);
}
BENCHMARK(Decrypt_64KiB_Oracle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace
