/*
 * Checks the numeric helpers: wrapping into a range, angles, curves, edge points, distance tests
 * and level-up sums. Most tests run a table of inputs with results worked out by hand, and compare
 * floats within a tolerance where trigonometry or scaling is involved. Some calls go through
 * Brindle_Library and others through Math_C, so both entrances are covered. The level-up test
 * needs a small cost type of its own, which is passed to the calculation by value and by pointer.
 */
#include <gtest/gtest.h>

#include <limits>

#include <cmath>

#include "framework/util/Brindle_Library.h"
#include "framework/util/Calc_C.h"
#include "framework/util/Math_C.h"
#include "platform/runtime/Log.h"

using Brindle::Brindle_Library;
using Brindle::Math_C;
using engine::Vector2;
using engine::Vector3;

namespace {

// The value counts as an offset from min, not as a position in the range. For 5 in 2..4 there are
// 3 values, 5 mod 3 = 2, and 2 + 2 = 4. Negative offsets wrap upwards: -4 leaves 2 and gives 4
// again.
TEST(CaseWrap, IntegerOffsetsFromMinWrapBothWays) {
    struct Row {
        int value, min, max, expected;
    };
    const Row rows[] = {{5, 2, 4, 4},  {-1, 2, 4, 4}, {0, 2, 4, 2}, {3, 3, 3, 3},  {1, 2, 4, 3},
                        {-3, 2, 4, 2}, {-4, 2, 4, 4}, {7, 0, 2, 1}, {-7, 0, 2, 2}, {100, -5, 5, -4}};
    for (const Row& r : rows) {
        EXPECT_EQ(Math_C::Case_Func(r.value, r.min, r.max), r.expected) << r.value << " in " << r.min << ".." << r.max;
    }
}

TEST(CaseWrap, MaxBelowMinLogsAndAnswersMinusOne) {
    // Quiet is switched on around the expected error and off again at the end, since the setting
    // would carry over into later tests; the capture still sees the message.
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    EXPECT_EQ(Math_C::Case_Func(1, 4, 2), -1);
    EXPECT_EQ(log.Count("Max value is lower than Min value"), 1);
    // The float form answers the same -1, counted in thousandths.
    EXPECT_FLOAT_EQ(Math_C::Case_Func(0.5f, 2.0f, 1.0f), -0.001f);
    engine::Log::SetQuiet(false);
}

TEST(CaseWrap, FloatFormWorksOnThousandths) {
    // 1.5 is 1500 thousandths, and 0..1 holds 1001 of them with both ends, so 1500 - 1001 = 499
    // remains.
    EXPECT_NEAR(Math_C::Case_Func(1.5f, 0.0f, 1.0f), 0.499f, 1e-6);
    EXPECT_NEAR(Math_C::Case_Func(-0.001f, 0.0f, 1.0f), 1.0f, 1e-6);
    EXPECT_NEAR(Math_C::Case_Func(0.25f, 0.0f, 1.0f), 0.25f, 1e-6);
}

TEST(CaseWrap, ValuesBeyondTheIntRangeStayInTheirRange) {
    // No exact result is asked for here, only that it stays between min and max.
    for (float huge : {1e30f, -1e30f, std::numeric_limits<float>::infinity()}) {
        float r = Math_C::Case_Func(huge, 0.0f, 1.0f);
        EXPECT_GE(r, 0.0f) << huge;
        EXPECT_LE(r, 1.0f) << huge;
    }
    // NaN has no offset, and min is the answer.
    EXPECT_FLOAT_EQ(Math_C::Case_Func(std::numeric_limits<float>::quiet_NaN(), 2.0f, 3.0f), 2.0f);
    // The full int range holds 2^32 values, a count that does not fit in an int itself.
    EXPECT_EQ(Math_C::Case_Func(5, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::min() + 5);
}

TEST(Angles, ZeroIsUpAndClockwiseIsPositive) {
    struct Row {
        Vector2 target;
        float angle;
    };
    const Vector2 from{10, 10};
    const Row rows[] = {{{10, 20}, 0},  {{20, 10}, 90}, {{10, 0}, 180},
                        {{0, 10}, 270}, {{20, 20}, 45}, {{10, 10.000001f}, 0}};
    for (const Row& r : rows) {
        EXPECT_NEAR(Math_C::GetAngle_Func(from, r.target, false), r.angle, 1e-3) << r.target.x << "," << r.target.y;
        // The last argument turns the sign round: 90 becomes -90.
        EXPECT_NEAR(Math_C::GetAngle_Func(from, r.target, true), -r.angle, 1e-3);
    }
    // The look-at turns the object's up side towards the target.
    engine::Quaternion q = Math_C::GetLookAt_Func({0, 0, 0}, {5, 0, 0});
    // The target is to the right, so the up side must come out as (1, 0).
    Vector3 up = q * Vector3{0, 1, 0};
    EXPECT_NEAR(up.x, 1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);
}

TEST(Geometry, BezierCircumferenceAndEdges) {
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25: y = 0.5 x 2 = 1.
    Vector2 mid = Math_C::GetBezier_Func(Vector2{0, 0}, Vector2{1, 2}, Vector2{2, 0}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1);
    EXPECT_FLOAT_EQ(mid.y, 1);
    // At t = 2 the weights are 1, -4 and 4, so x = -4 x 1 + 4 x 2 = 4.
    Vector3 beyond = Math_C::GetBezier_Func(Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{2, 0, 0}, 2.0f);
    EXPECT_FLOAT_EQ(beyond.x, 4);  // t is not clamped

    // Uses the same convention as the angles: 0 degrees is up, 90 is right.
    Vector2 up = Brindle_Library::GetCircumferencePos_Func(Vector2{1, 1}, 2, 0);
    EXPECT_NEAR(up.x, 1, 1e-5);
    EXPECT_NEAR(up.y, 3, 1e-5);
    Vector2 right = Math_C::GetCircumferencePos_Func(Vector2{1, 1}, 2, 90);
    EXPECT_NEAR(right.x, 3, 1e-5);
    EXPECT_NEAR(right.y, 1, 1e-5);

    struct Row {
        Vector2 start, target, offset, expected;
    };
    // The ray from start through target is followed to the border of -2..2. Towards (1, 0.5) the
    // side is reached at twice the step, at (2, 1). When start and target coincide, the start
    // comes back.
    const Row rows[] = {
        {{0, 0}, {1, 0.5f}, {0, 0}, {2, 1}},                                    // side edge first
        {{0, 0}, {0.5f, 1}, {0, 0}, {1, 2}},                                    // top edge first
        {{0, 0}, {1, 1}, {0, 0}, {2, 2}},                                       // corner: the top edge wins the tie
        {{0, 0}, {0, 1}, {1, 1}, {0, 3}},                                       // the rectangle moved by the offset
        {{0, 0}, {-1, 0}, {0, 0}, {-2, 0}},  {{1, 1}, {1, 1}, {0, 0}, {1, 1}},  // no direction
    };
    for (const Row& r : rows) {
        Vector2 p = Math_C::GetEdgePosInSquareArea_Func(r.start, r.target, {-2, -2}, {2, 2}, r.offset);
        EXPECT_NEAR(p.x, r.expected.x, 1e-5);
        EXPECT_NEAR(p.y, r.expected.y, 1e-5);
    }
}

TEST(Geometry, DistanceChecksAreInclusive) {
    // The offset (3, 4) has length 5, exactly the limit, which still counts as within reach.
    EXPECT_TRUE(Math_C::CheckDistance_Func(Vector2{0, 0}, Vector2{3, 4}, 5));
    EXPECT_FALSE(Math_C::CheckDistance_Func(Vector2{0, 0}, Vector2{3, 4}, 4.99f));
    EXPECT_TRUE(Brindle_Library::CheckDistance_Func(Vector3{0, 0, 0}, Vector3{1, 2, 2}, 3));
    EXPECT_TRUE(Brindle_Library::CheckClose_Func(Vector2{0, 0}, Vector2{0, 2}, 2));
    EXPECT_TRUE(Brindle_Library::CheckInside_Func(Vector2{2, 0}, Vector2{0, 0}, Vector2{2, 2}));
    EXPECT_FALSE(Brindle_Library::CheckInside_Func(Vector2{2.01f, 0}, Vector2{0, 0}, Vector2{2, 2}));
    // Each colour channel moves halfway to 1, so 0.5 becomes 0.75; alpha comes out as 1 whatever
    // it was.
    engine::Color g = Brindle_Library::GetGradientColor_Func({0.5f, 0, 1, 0.2f}, 0.5f);
    EXPECT_EQ(g, (engine::Color{0.75f, 0.5f, 1, 1}));
}

// The smallest cost entry the calculation accepts: one fixed amount per level.
struct Need : Brindle::Calc_C::ICalc_LvUpData {
    int need;
    explicit Need(int n) : need(n) {}
    int GetNeedExp() const override { return need; }
};

TEST(LevelUp, ClimbsWhileExperienceCoversTheCost) {
    struct Row {
        int lv, exp, add;
        std::vector<int> needs;
        int afterLv, afterExp;
        bool isMax;
    };
    // The first cost leads from level 1 to 2. With 250 and two costs of 100 the level climbs to 3
    // and keeps 50; the table is used up, so isMax is set. An exact match also climbs, leaving 0.
    // At the top, experience is kept and not spent.
    const Row rows[] = {
        {1, 0, 250, {100, 100}, 3, 50, true},
        {1, 0, 99, {100, 100}, 1, 99, false},
        {1, 50, 50, {100, 100}, 2, 0, false},
        {2, 10, 0, {100}, 2, 10, true},
        {1, 0, 0, {}, 1, 0, true},
        {1, 0, 350, {100, 200, 300}, 3, 50, false},
    };
    for (const Row& r : rows) {
        std::vector<Need> table;
        for (int n : r.needs) table.emplace_back(n);
        // Starting values that no row expects, so an output left unwritten shows up.
        int lv = -1, exp = -1;
        bool isMax = false;
        Brindle::Calc_C::CalcLv_Func(r.lv, r.exp, r.add, table, lv, exp, isMax);
        EXPECT_EQ(lv, r.afterLv) << r.add;
        EXPECT_EQ(exp, r.afterExp) << r.add;
        EXPECT_EQ(isMax, r.isMax) << r.add;
    }
    std::vector<Need> table{Need(10)};
    // The same calculation also takes a table of pointers to the interface.
    std::vector<const Brindle::Calc_C::ICalc_LvUpData*> pointers{&table[0]};
    int lv = 0, exp = 0;
    bool isMax = false;
    Brindle::Calc_C::CalcLv_Func(1, 5, 5, pointers, lv, exp, isMax);
    EXPECT_EQ(lv, 2);
    EXPECT_TRUE(isMax);
}

}  // namespace
