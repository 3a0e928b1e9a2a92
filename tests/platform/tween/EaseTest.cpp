/*
 * Checks the easing curves in three ways: chosen points against a table of known values, both ends
 * together with inputs outside 0 to 1, and the overshoot of the elastic curve across its run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

using namespace engine;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Reference values worked out from the textbook formulas.
constexpr EasePoint kPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},        {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},        {Ease::Unset, 0.5f, 0.75f},  // the default ease is OutQuad
    {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},  {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},  {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutElastic, 0.1f, 1.25f},     {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.25f, 0.47265625f},
    {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
};

// Some table entries follow from others: InBounce at 0.5 is 1 - 0.765625 = 0.234375, and
// InOutBounce at 0.25 is half of that, 0.1171875. The tolerance allows for float rounding.
TEST(Ease, MatchesReferenceValues) {
    for (const EasePoint& p : kPoints) {
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.t;
    }
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndClampsItsInput) {
    // Walks the enum by number, so it relies on InOutBounce having the highest value; an ease
    // placed after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, -2.0f), 0.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 3.0f), 1.0f) << EaseName(e);
        // NaN fails every ordered comparison, so a plain range check would let it through.
        EXPECT_EQ(Evaluate(e, std::nanf("")), 0.0f) << EaseName(e);
        EXPECT_NE(EaseName(e), "Unknown");
    }
}

TEST(Ease, OutElasticOvershootsThenSettles) {
    float peak = 0;
    // Samples 0.01 to 0.99; the table's point at 0.1 already reaches 1.25, above the 1.2 asked
    // for.
    for (int i = 1; i < 100; ++i) peak = std::max(peak, Evaluate(Ease::OutElastic, i / 100.0f));
    EXPECT_GT(peak, 1.2f);
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.99f), 1.0f, 0.001f);
}

}  // namespace
