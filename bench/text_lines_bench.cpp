// A 10 MB UTF-8 text file turned into working lines: read, decode to CP1252, split, prepare.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench_folder.h"
#include "core/content/external_lesson.h"
#include "core/content/text_file.h"

namespace {

// Spanish-looking prose with accents, tabs, blank lines and CR LF / LF endings.
const std::string& tenMegabyteFile() {
    // The lambda runs once per process, so every benchmark here shares one file, which is
    // rewritten on each run of the program.
    static const std::string path = [] {
        const auto file = teclora::bench::BenchFolder::path() / "10mb.txt";
        const char* words[] = {"el",    "año",       "pequeña", "cigüeña", "voló", "sobre",
                               "río",   "\tcanción", "corazón", "también", "niño", "España",
                               "¿qué?", "¡sí!",      "mañana",  "casa"};
        // A fixed seed makes the text, and so the timings, the same from run to run.
        std::mt19937 random(7);
        // The text starts with the UTF-8 byte order mark.
        std::string text = "\xEF\xBB\xBF";
        // The line that crosses 10 MiB is still appended, so the file ends slightly larger.
        while (text.size() < (10u << 20)) {
            std::string line = "  ";
            // Six to fifteen words per line.
            const int count = 6 + static_cast<int>(random() % 10);
            for (int i = 0; i < count; ++i) {
                // The modulus equals the sixteen entries of words.
                line += words[random() % 16];
                line += ' ';
            }
            text += line;
            // About one line in three ends in CR LF, the rest in LF.
            text += (random() % 3 == 0) ? "\r\n" : "\n";
            if (random() % 20 == 0) text += "\n";
        }
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }();
    return path;
}

// The whole road of a lesson file: LoadExternalFile (read, decode, split, PrepareLines, explanation).
void BM_TextFileToWorkingLines(benchmark::State& state) {
    const std::string& path = tenMegabyteFile();
    std::size_t lines = 0;
    for (auto _ : state) {
        teclora::ExternalLesson lesson = teclora::LoadExternalFile(path, false, true, 0, nullptr);
        lines = lesson.start.workingLines.size();
        benchmark::DoNotOptimize(lesson);
    }
    state.counters["lines"] = static_cast<double>(lines);
    // Throughput counts a nominal 10 MiB per iteration, not the file's exact size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * (10 << 20));
}
BENCHMARK(BM_TextFileToWorkingLines)->Unit(benchmark::kMillisecond);

void BM_TextFileReadAndDecode(benchmark::State& state) {
    const std::string& path = tenMegabyteFile();
    // Only reading and decoding are timed here, without the split and preparation above.
    for (auto _ : state) benchmark::DoNotOptimize(teclora::DecodeUtf8Text(teclora::ReadTextFile(path)));
}
BENCHMARK(BM_TextFileReadAndDecode)->Unit(benchmark::kMillisecond);

}  // namespace
