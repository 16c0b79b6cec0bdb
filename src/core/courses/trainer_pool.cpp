/*
 * Derives the Personal Trainer's pools. trainerAdaptiveExtra counts each byte of the base pool,
 * then, for each tally character that has errors, appends as many copies as trainerExtraCount
 * gives for its pool count and error count. The number of copies is capped per character. A
 * character that is absent from the base pool gets no copies, whatever its errors.
 * trainerDistinctLetters checks that a free-letters text has enough variety.
 */
#include "core/courses/trainer_pool.h"

#include <algorithm>
#include <array>

namespace teclora {

namespace {

// One missed character never adds more than this many copies, whatever the counters hold.
constexpr std::int64_t kMaxCopiesPerCharacter = 1 << 16;

}  // namespace

int trainerDistinctLetters(std::string_view text) {
    std::array<bool, 256> seen{};
    int distinct = 0;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == ' ') continue;
        // Only ASCII letters fold, so "aAb c" counts 3: the space is skipped and "A" joins "a".
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (!seen[c]) {
            seen[c] = true;
            ++distinct;
        }
    }
    return distinct;
}

std::int64_t trainerExtraCount(std::int64_t occurrencesInPool, std::int64_t errors) {
    if (occurrencesInPool <= 0 || errors <= 0) return 0;
    // 1.5 * k * t = 3kt / 2, exact in integers; an odd 3kt is a half, which goes to the even neighbour.
    const std::int64_t threeKT = 3 * occurrencesInPool * errors;
    std::int64_t copies = threeKT / 2;
    // For k = 1, t = 1: 3kt = 3 and 3 / 2 = 1 is odd, so 1.5 rounds to 2. For k = 1, t = 3: 9 / 2
    // = 4 is even, so 4.5 stays 4.
    if (threeKT % 2 != 0 && copies % 2 != 0) ++copies;
    return copies;
}

std::string trainerAdaptiveExtra(std::string_view basePool, std::string_view alphabet,
                                 std::span<const int> counters) {
    std::array<std::int64_t, 256> inPool{};
    for (char ch : basePool) ++inPool[static_cast<unsigned char>(ch)];

    std::string extra;
    // counters[0] is never read, so a span of size s pairs at most s - 1 counters with the
    // alphabet, and an empty span gives no extra.
    const std::size_t n = std::min(alphabet.size(), counters.empty() ? 0 : counters.size() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const int errors = counters[i + 1];
        if (errors <= 0) continue;
        const char ch = alphabet[i];
        const std::int64_t copies = std::min(
            trainerExtraCount(inPool[static_cast<unsigned char>(ch)], errors), kMaxCopiesPerCharacter);
        extra.append(static_cast<std::size_t>(copies), ch);
    }
    return extra;
}

std::string trainerAdaptiveExtra(std::string_view basePool, const ErrorTally& tally) {
    std::array<int, kTallySize + 1> counters{};
    // Only counters 1..kTallySize are copied, so slot 0 stays zero.
    for (int i = 1; i <= kTallySize; ++i) counters[static_cast<std::size_t>(i)] = tally.counter(i);
    return trainerAdaptiveExtra(basePool, tallyAlphabet(), counters);
}

}  // namespace teclora
