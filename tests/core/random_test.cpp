/*
 * Tests RandomGenerator: equal seeds give equal below() sequences, and reseeding restarts or
 * changes the sequence. below(n) stays within 0 to n - 1 and reaches every value, and a bound of
 * zero or less gives 0.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/foundation/random.h"

namespace teclora {
namespace {

TEST(RandomGenerator, SameSeedSameSequenceAndReseedChangesIt) {
    RandomGenerator a(42), b(42);
    std::array<int, 50> first{}, second{};
    for (int i = 0; i < 50; ++i) {
        first[i] = a.below(1000);
        second[i] = b.below(1000);
    }
    EXPECT_EQ(first, second);

    a.seed(42);
    EXPECT_EQ(a.below(1000), first[0]);
    a.seed(43);
    std::array<int, 50> other{};
    for (int i = 0; i < 50; ++i) other[i] = a.below(1000);
    EXPECT_NE(other, first);
}

TEST(RandomGenerator, BelowStaysInRangeAndReachesEveryValue) {
    RandomGenerator random(7);
    for (int n : {1, 2, 3, 9, 10, 17}) {
        std::array<int, 17> seen{};
        for (int i = 0; i < 2000; ++i) {
            const int value = random.below(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            ++seen[value];
        }
        // Each value must appear more than half its even share; for n = 9 that is 2000 / 9 / 2 =
        // 111 times.
        for (int v = 0; v < n; ++v) EXPECT_GT(seen[v], 2000 / n / 2) << "n=" << n << " v=" << v;
    }
    EXPECT_EQ(random.below(0), 0);
    EXPECT_EQ(random.below(-5), 0);
}

}  // namespace
}  // namespace teclora
