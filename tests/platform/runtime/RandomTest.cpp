/*
 * Checks the random generator for repeatable sequences and for the limits of its integer, float,
 * unit and circle draws. Seeds are fixed, so a run draws the same numbers each time. The range
 * tests draw thousands of values, check each against its bounds, then look at how far the draws
 * spread.
 */
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomGenerator, DeterministicForASeed) {
    Random a(42), b(42), c(43);
    std::vector<std::uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t x = a.NextUInt();
        first.push_back(x);
        EXPECT_EQ(x, b.NextUInt());
        // One difference in 100 draws is enough, since two seeds may agree on single values.
        differs |= x != c.NextUInt();
    }
    EXPECT_TRUE(differs);
    // Reseeding must restart the sequence from its first value, not carry on from the hundredth.
    a.InitState(42);
    for (std::uint32_t x : first) EXPECT_EQ(a.NextUInt(), x);

    Random::SeedDefault(7);
    Random reference(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Random::Default().Range(0, 1000), reference.Range(0, 1000));
}

TEST(RandomGenerator, IntegerRangesExcludeTheUpperEnd) {
    struct Row {
        int min, max;
    };
    // The upper end is excluded, so {0, 1} can only give 0. The INT_MIN to INT_MAX row has a width
    // that doesn't fit in an int.
    const Row rows[] = {{0, 1}, {0, 4}, {-3, 3}, {5, 6}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}};
    Random r(1);
    for (const auto& row : rows) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            int v = r.Range(row.min, row.max);
            ASSERT_GE(v, row.min) << row.min << ".." << row.max;
            ASSERT_LT(v, row.max) << row.min << ".." << row.max;
            seen.insert(v);
        }
        // Widened before subtracting, because INT_MAX - INT_MIN would overflow an int.
        long long span = static_cast<long long>(row.max) - row.min;
        if (span <= 6) {
            EXPECT_EQ(static_cast<long long>(seen.size()), span) << "every value is drawn";
        }
    }
    // An empty or reversed range answers its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 3), 5);
}

TEST(RandomGenerator, FloatRangesStayInsideBothEnds) {
    Random r(2);
    struct Row {
        float min, max;
    };
    // Reversed ends are allowed for floats, and equal ends must give that one value.
    const Row rows[] = {{0.0f, 1.0f}, {-5.0f, 5.0f}, {3.0f, -3.0f}, {100.0f, 100.5f}, {2.0f, 2.0f}};
    for (const auto& row : rows) {
        float lo = std::fmin(row.min, row.max), hi = std::fmax(row.min, row.max);
        // Each starts at the opposite end, so the first draw replaces both.
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 20000; ++i) {
            float v = r.Range(row.min, row.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::fmin(seenLo, v);
            seenHi = std::fmax(seenHi, v);
        }
        // The draws spread over the whole range.
        EXPECT_LE(seenLo - lo, (hi - lo) * 0.01f);
        // The extremes must come within 1% of the width: 0.1 for -5 to 5. For equal ends this
        // becomes 0 <= 0.
        EXPECT_LE(hi - seenHi, (hi - lo) * 0.01f);
    }
    for (int i = 0; i < 20000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        RandomPoint p = r.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
    }
}

TEST(RandomGenerator, ValueReachesBothEnds) {
    // 23 bits map onto [0, 1]: within 2^26 draws both ends come up.
    Random r(3);
    bool zero = false, one = false;
    // 2^26 draws over 2^23 values is about eight per value on average; the loop stops as soon as
    // both ends are seen.
    for (int i = 0; i < (1 << 26) && !(zero && one); ++i) {
        float v = r.Value();
        zero |= v == 0.0f;
        one |= v == 1.0f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}

}  // namespace
}  // namespace engine
