#include <benchmark/benchmark.h>

#include <string>

#include "core/foundation/cp1252.h"

static void BM_Utf8ToCp1252(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "La pequeña cigüeña voló sobre el río. ";
    for (auto _ : state) benchmark::DoNotOptimize(teclora::utf8ToCp1252(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8ToCp1252);
