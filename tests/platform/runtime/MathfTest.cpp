/*
 * Checks the float helpers in Mathf, and RoundHalfEven beside them, against fixed values worked
 * out by hand. The first test fixes how ties round, the second gives the helpers arguments inside
 * and outside their range, and the last shows why a sum of float steps should not be compared with
 * its exact target. The tests share no state and can run in any order.
 */
#include "platform/runtime/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Row {
        float value;
        int expected;
    };
    // Ties go to the even integer: 2.5 gives 2 and 3.5 gives 4, mirrored below zero. The sum 1e6f
    // + 0.5f is exact in a float, so it is a real tie as well.
    const Row rows[] = {{2.5f, 2}, {3.5f, 4},   {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0}, {1.5f, 2},
                        {2.4f, 2}, {2.6f, 3},   {-0.5f, 0},  {-2.6f, -3}, {0.0f, 0}, {1e6f + 0.5f, 1000000},
                        {7.0f, 7}, {-7.49f, -7}};
    for (const auto& r : rows) {
        EXPECT_EQ(Mathf::RoundToInt(r.value), r.expected) << r.value;
        EXPECT_EQ(RoundHalfEven(r.value), r.expected) << r.value;
        EXPECT_EQ(Mathf::Round(r.value), static_cast<float>(r.expected)) << r.value;
    }
    // Durations divided by intervals, as repeated calls count them.
    EXPECT_EQ(RoundHalfEven(1.25 / 0.5), 2.0);
    EXPECT_EQ(RoundHalfEven(1.75 / 0.5), 4.0);
}

TEST(MathfHelpers, ClampLerpAndFriends) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f);
    // Equal ends would divide by zero; the result must be 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0.0f, 10.0f, 20.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The value runs up to 3 and back: 4 is one past the top, so 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 3.0f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::PI * Mathf::Rad2Deg, 180.0f);
}

TEST(MathfHelpers, SinglePrecisionSumsStayBelowTheirTarget) {
    // Fifty physics steps of 0.02 in single precision stay just below 1.
    float sum = 0.0f;
    for (int i = 0; i < 50; ++i) sum += 0.02f;
    // Hence a progress value built this way does not reach 1 after 50 steps.
    EXPECT_LT(sum, 1.0f);
    EXPECT_FALSE(Mathf::Clamp01(sum) == 1.0f);
}

}  // namespace
}  // namespace engine
