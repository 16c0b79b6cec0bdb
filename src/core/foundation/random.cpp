#include "core/foundation/random.h"

#include <chrono>

namespace teclora {

namespace {

std::uint32_t clockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto wide = static_cast<std::uint64_t>(ticks);
    return static_cast<std::uint32_t>(wide ^ (wide >> 32));
}

}  // namespace

RandomGenerator::RandomGenerator() : engine_(clockSeed()) {}

void RandomGenerator::reseed() {
    engine_.seed(clockSeed());
}

int RandomGenerator::below(int n) {
    if (n <= 1) return 0;
    // Rejection keeps every value equally likely and gives the same sequence on every platform for a
    // given seed (the standard distributions are free to differ between libraries).
    const auto range = static_cast<std::uint32_t>(n);
    const std::uint32_t limit = 0xFFFFFFFFu - (0xFFFFFFFFu % range + 1) % range;
    std::uint32_t value = engine_();
    while (value > limit) value = engine_();
    return static_cast<int>(value % range);
}

}  // namespace teclora
