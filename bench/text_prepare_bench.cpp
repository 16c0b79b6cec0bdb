// Line preparation and the web-page reader on long input that once took quadratic time: a long line of
// UTF-8 that was not decoded (every lead byte is deleted) and a page with many "&" that are not entities.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/content/external_html.h"
#include "core/content/prepare_lines.h"

namespace {

// One line of undecoded UTF-8 Spanish: about one byte in eight is a 0xC3 lead byte to delete.
std::string undecodedLine(std::size_t bytes) {
    const std::string words[] = {"a\xC3\xB1o ",   "canci\xC3\xB3n ", "ni\xC3\xB1o ",    "casa ",
                                 "\xE2\x82\xAC ", "m\xC3\xA1s\t",    "ping\xC3\xBCino "};
    std::string line;
    line.reserve(bytes + 16);
    for (std::size_t i = 0; line.size() < bytes; ++i) line += words[i % 7];
    return line;
}

void BM_PrepareLongUndecodedLine(benchmark::State& state) {
    const std::string line = undecodedLine(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::string> lines{line};
        state.ResumeTiming();
        teclora::PrepareLines(lines, false, false);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_PrepareLongUndecodedLine)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);

// A web page whose text has an "&" every few characters and not one ";".
void BM_HtmlManyAmpersands(benchmark::State& state) {
    std::string page = "<html><body><p>";
    while (page.size() < static_cast<std::size_t>(state.range(0))) page += "R&D y P&G, ";
    page += "</p></body></html>";
    for (auto _ : state) {
        std::string text;
        benchmark::DoNotOptimize(teclora::htmlToText(page, text));
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(page.size()));
}
BENCHMARK(BM_HtmlManyAmpersands)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
