#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/classic/typing_engine.h"
#include "core/foundation/cp1252.h"

namespace {

using namespace teclora;

struct FixedClock : Clock {
    LocalDateTime now() const override { return {2024, 2, 9, 15, 5, 7}; }
};

// A speed-text lesson: twenty prepared lines of Spanish prose with accents, each ended by a space.
std::vector<std::string> lessonLines() {
    const char* const prose[] = {
        "Había una vez un pequeño pueblo junto al río, donde los días pasaban despacio.",
        "Cada mañana, el panadero encendía el horno antes de que saliera el sol.",
        "Los niños corrían por la plaza y las campanas de la iglesia marcaban las horas.",
        "En otoño, las hojas cubrían los caminos con un manto dorado y crujiente.",
        "La maestra enseñaba a escribir a máquina con paciencia, letra a letra.",
    };
    std::vector<std::string> lines;
    for (int i = 0; i < 20; ++i) lines.push_back(cp(prose[i % 5]) + " ");
    return lines;
}

// Types the whole lesson again and again, each key right, through KeyPress.
void BM_KeyPressPractice(benchmark::State& state) {
    Language language;
    CheatMode cheat;
    FixedClock clock;
    NullTypingOutput out;
    const MeasureText fixed = [](std::string_view text) { return static_cast<int>(text.size()) * 22; };
    TypingEngine engine(out, fixed, language, cheat, clock);
    engine.options.showHands = true;
    engine.options.showKeyboard = true;
    engine.setZoneWidth(1000);
    const std::vector<std::string> lines = lessonLines();
    std::string keys;
    for (const auto& l : lines) keys += l;
    const bool exam = state.range(0) != 0;

    std::int64_t typed = 0;
    for (auto _ : state) {
        engine.startSession({lines, exam, 17, 20, 0, "bench"});
        for (char c : keys) engine.keyPress(static_cast<unsigned char>(c));
        typed += static_cast<std::int64_t>(keys.size());
        if (engine.active()) state.SkipWithError("the lesson did not finish");
    }
    state.counters["keys/s"] = benchmark::Counter(static_cast<double>(typed), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(typed);
}
BENCHMARK(BM_KeyPressPractice)->Arg(0)->Arg(1);

// Every fourth key wrong: misses, messages and, in exams, marks.
void BM_KeyPressWithErrors(benchmark::State& state) {
    Language language;
    CheatMode cheat;
    FixedClock clock;
    NullTypingOutput out;
    const MeasureText fixed = [](std::string_view text) { return static_cast<int>(text.size()) * 22; };
    TypingEngine engine(out, fixed, language, cheat, clock);
    engine.setZoneWidth(1000);
    const std::vector<std::string> lines = lessonLines();
    const bool exam = state.range(0) != 0;

    std::int64_t typed = 0;
    for (auto _ : state) {
        engine.startSession({lines, exam, 0, 20, 0, "bench"});
        int n = 0;
        while (engine.active()) {
            const std::string& line = engine.currentLine();
            const unsigned char expected = static_cast<unsigned char>(line[engine.position() - 1]);
            engine.keyPress(++n % 4 == 0 ? 'x' : expected);
            ++typed;
        }
    }
    state.counters["keys/s"] = benchmark::Counter(static_cast<double>(typed), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(typed);
}
BENCHMARK(BM_KeyPressWithErrors)->Arg(0)->Arg(1);

// The captions a window rebuilds after every key.
void BM_RefreshStatsCaptions(benchmark::State& state) {
    StatsSnapshot s;
    s.stats = {120, 900, 31, 317};
    s.lineNumber = 7;
    s.lineCount = 20;
    s.position = 33;
    s.lineLength = 78;
    s.lessonNumber = 9;
    for (auto _ : state) benchmark::DoNotOptimize(RefreshStats(s, 0, {179, 179}));
}
BENCHMARK(BM_RefreshStatsCaptions);

}  // namespace
