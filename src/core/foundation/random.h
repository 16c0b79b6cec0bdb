#pragma once
// The program's one random generator. Seeded from the clock when created; the theme generator and
// the games reseed it when they start, and tests seed it with a fixed number.

#include <cstdint>
#include <random>

namespace teclora {

class RandomGenerator {
  public:
    // Seeded from the clock.
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed) : engine_(seed) {}

    void seed(std::uint32_t seed) { engine_.seed(seed); }
    // A new seed from the clock.
    void reseed();

    // A whole number from 0 to n - 1, every value equally likely; 0 when n <= 0.
    int below(int n);

  private:
    std::mt19937 engine_;
};

}  // namespace teclora
