/*
 * Checks a number type that stores an amount as groups of three digits and keeps only the top five
 * groups. Most tests are tables: a text is parsed, an operation is applied, and the result is
 * compared as full text, often with the index of its top group. Units, default decimals and
 * long-text limits come from a shared manager, which the fixture covers with default settings and
 * the last test replaces. Other tests cover conversions, the cache of named powers, hashing and
 * the fixed five-group array beneath the type.
 */
#include "framework/numbers/Infinite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/numbers/InfiniteExtensionMethod.h"
#include "framework/numbers/InfiniteSystemManager.h"
#include "framework/numbers/Vast.h"
#include "platform/runtime/FormatError.h"
#include "platform/runtime/Log.h"
#include "tests/framework/numbers/NumberTestSupport.h"

namespace Brindle::Infinite {
namespace {

using numbers_test::Full;  // a point only when there are decimals, or when the decimal group lies below the window

Infinite I(const char* text) { return Infinite::ToInfinite(text); }

using InfiniteTest = numbers_test::DefaultConfigTest<InfiniteSystemManager>;

// The operation is stored as a function pointer, so it runs inside the test and not while the
// static table is being built. The current digit is the index of the top group: 0 for decimals
// only, 1 for units, 2 for thousands.
struct ArithmeticCase {
    const char* name;
    Infinite (*op)();
    const char* full;
    int currentDigit;
};

// The window explains the rows that seem to lose digits. 10^15 has its top group at 6, so the
// window reaches down to group 2 and an added 1 in group 1 is dropped. Results below zero, and
// divisions by zero, give 0.
const ArithmeticCase kArithmetic[] = {
    {"999 + 1", [] { return I("999") + I("1"); }, "1,000", 2},
    {"0.5 + 0.5", [] { return I("0.5") + I("0.5"); }, "1", 1},
    {"a carry moves the window up", [] { return I("999,999,999,999,999") + 1; }, "1,000,000,000,000,000.000", 6},
    {"a units group below the window is dropped", [] { return I("1,000,000,000,000,000") + 1; },
     "1,000,000,000,000,000.000", 6},
    {"the smaller operand on the left", [] { return I("0.25") + I("1,000"); }, "1,000.250", 2},
    {"1,000 - 1 borrows", [] { return I("1,000") - I("1"); }, "999", 1},
    {"5 - 7 stops at zero", [] { return I("5") - I("7"); }, "0", 0},
    {"equal values subtract to zero", [] { return I("12.5") - I("12.5"); }, "0", 0},
    {"borrow through zero groups", [] { return I("1,000,000") - I("0.001"); }, "999,999.999", 2},
    {"- int borrows from the top", [] { return I("1,000") - 500; }, "500", 1},
    {"- int of 1000 and more", [] { return I("2,200") - 1500; }, "700", 1},
    {"- int leaving the top group empty", [] { return I("1,200") - 1100; }, "100", 1},
    {"- a larger int of 1000 and more", [] { return I("1,200") - 1500; }, "0", 0},
    {"- int below zero", [] { return I("3") - 5; }, "0", 0},
    {"int - value", [] { return 10 - I("3.5"); }, "6.500", 1},
    {"float - value", [] { return 10.5f - I("3.5"); }, "7", 1},
    {"value - float", [] { return I("3.5") - 1.25f; }, "2.250", 1},
    {"+ float", [] { return I("1") + 0.5f; }, "1.500", 1},
    {"float +", [] { return 0.5f + I("1"); }, "1.500", 1},
    {"+ a negative int adds nothing", [] { return I("4") + -3; }, "4", 1},
    {"0.5 x 0.5 rounds the millionths", [] { return I("0.5") * I("0.5"); }, "0.250", 0},
    {"12.5 x 4", [] { return I("12.5") * 4; }, "50", 1},
    {"4 x 12.5", [] { return 4 * I("12.5"); }, "50", 1},
    {"x 2.5f", [] { return I("2") * 2.5f; }, "5", 1},
    {"x 0", [] { return I("12.5") * 0; }, "0", 0},
    {"1,000,001 x 1,000,001", [] { return I("1,000,001") * I("1,000,001"); }, "1,000,002,000,001.000", 5},
    {"10^15 x 10^15", [] { return I("1,000,000,000,000,000") * I("1,000,000,000,000,000"); },
     "1,000,000,000,000,000,000,000,000,000,000.000", 11},
    {"2 / 3", [] { return I("2") / I("3"); }, "0.667", 0},
    {"10 / 3", [] { return I("10") / I("3"); }, "3.333", 1},
    {"1 / 3", [] { return I("1") / I("3"); }, "0.333", 0},
    {"2 / int 3", [] { return I("2") / 3; }, "0.667", 0},
    {"5 / 0.5", [] { return I("5") / I("0.5"); }, "10", 1},
    {"1,000,000 / 1,000", [] { return I("1,000,000") / I("1,000"); }, "1,000", 2},
    {"2,469 / 1,234.5", [] { return I("2469") / I("1,234.5"); }, "2", 1},
    {"/ int 1", [] { return I("7.5") / 1; }, "7.500", 1},
    {"/ int 0", [] { return I("7.5") / 0; }, "0", 0},
    {"/ empty", [] { return I("7.5") / I("0"); }, "0", 0},
    {"empty /", [] { return I("0") / I("3"); }, "0", 0},
};

TEST_F(InfiniteTest, Arithmetic) {
    for (const ArithmeticCase& c : kArithmetic) {
        const Infinite r = c.op();
        EXPECT_EQ(Full(r), c.full) << c.name;
        // The index is checked as well as the text, because a borrow or carry has to move it:
        // 1,000 - 1 drops from 2 to 1.
        EXPECT_EQ(r.CurrentDigit(), c.currentDigit) << c.name;
    }
}

TEST_F(InfiniteTest, DivisionByAnIntKeepsTheDecimals) {
    numbers_test::ExpectIntDivisions<Infinite>(I, numbers_test::kIntDivisions);
    // Remainders must pass down through all groups into the decimals: 1,000,000,000.5 / 4 ends in
    // .125. The second result, 13,717,421,001.3888..., is cut to .388 and not rounded.
    const numbers_test::IntDivisionCase large[] = {
        {"1,000,000,000.5", 4, "250,000,000.125"},
        {"123,456,789,012.5", 9, "13,717,421,001.388"},
    };
    numbers_test::ExpectIntDivisions<Infinite>(I, large);
}

TEST_F(InfiniteTest, TheWindowHoldsTheTopFiveGroups) {
    const Infinite big = I("999,999,999,999,999") + 1;
    // Groups are listed from the top. 10^15 needs six whole groups, so the five kept are 1 and
    // four zeros, and the units group has left the window.
    EXPECT_EQ(big.IntArr(), (IntArrangement{1, 0, 0, 0, 0}));
    Infinite v = I("3");
    ++v;
    v++;
    EXPECT_EQ(Full(v), "5");
    --v;
    EXPECT_EQ(Full(v), "4");
    Infinite m = I("1.5");
    // Multiplication changes the object itself as well as returning the result, which the next
    // line confirms.
    EXPECT_EQ(Full(m.Multiplication(I("2"))), "3");
    EXPECT_EQ(Full(m), "3");
    // The second argument is the group to add to: 2 in group 2 is 2,000, so 4 becomes 2,004.
    v.Addition(2, 2);
    EXPECT_EQ(Full(v), "2,004");
    // Group 1 holds only 4, so taking 5 borrows from the thousands: 2,004 - 5 = 1,999.
    v.Subtraction(5, 1);
    EXPECT_EQ(Full(v), "1,999");
    EXPECT_EQ(v.CurrentDigit(), 2);
}

TEST_F(InfiniteTest, FloorAndRound) {
    struct {
        const char* value;
        const char* floor;
        const char* round;
    } cases[] = {{"2.5", "2", "3"}, {"2.499", "2", "2"}, {"0.7", "0", "1"}, {"999.5", "999", "1,000"}, {"7", "7", "7"}};
    for (const auto& c : cases) {
        // Floor and round each get their own value, so neither call can affect the other's result.
        // A half rounds up, and 999.5 carries into a new group as 1,000.
        Infinite f = I(c.value), r = I(c.value);
        EXPECT_EQ(Full(f.ToFloor()), c.floor) << c.value;
        EXPECT_EQ(Full(r.ToRound()), c.round) << c.value;
    }
}

TEST_F(InfiniteTest, ShortAndFullTexts) {
    const auto shortText = [](const Infinite& v, int point) { return v.ToString(point); };
    numbers_test::ExpectTexts(I, shortText, numbers_test::kTexts);
    // Each row gives the value, the number of decimals, the short text, and the full text with and
    // without commas. The short text of 0.123 keeps its three decimals whatever the point, while
    // the full text is cut to it.
    const numbers_test::TextCase own[] = {
        {"0.123", 1, "0.123", "0.1", "0.1"},
        {"0.123", 0, "0.123", "0", "0"},
        {"1,000,000,000,000,000", 1, "1E", "1,000,000,000,000,000.0", "1000000000000000.0"},
        {"1,000,000,000,000,000", 2, "1E", "1,000,000,000,000,000.00", "1000000000000000.00"},
        {"1,000,000,000,000,000", 0, "1E", "1,000,000,000,000,000", "1000000000000000"},
    };
    numbers_test::ExpectTexts(I, shortText, own);
    numbers_test::ExpectDefaultTexts(I);
}

TEST_F(InfiniteTest, UnitNamesContinuePastZ) {
    struct {
        int unitID;
        const char* name;
    } cases[] = {{0, "A"},   {25, "Z"},   {26, "AA"},   {27, "AB"}, {51, "AZ"},
                 {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(InfiniteSystemManager::Instance().GetDigitUnit(c.unitID), c.name) << c.unitID;
    Infinite v;
    // Units start at group 2 with id 0, so group 28 has id 26, which is AA.
    v.Addition(1, 28);
    EXPECT_EQ(v.ToString(), "1AA");
    // 500 one group lower is half a unit, so the text becomes 1.5AA.
    v.Addition(500, 27);
    EXPECT_EQ(v.ToString(), "1.5AA");
}

TEST_F(InfiniteTest, LongAndLogForms) {
    EXPECT_EQ(I("999,999,999").ToStringLong(), "999,999,999");
    EXPECT_EQ(I("1,000,000,000").ToStringLong(), "1C");
    // The first two arguments set the highest group, and the largest value in it, still written in
    // full. 1,234,567.25 has its top group at 3, so a limit of 3 keeps it whole and a limit of 2
    // shortens it to 1.23B.
    EXPECT_EQ(I("1,234,567.25").ToStringLong(3, 999, 2, false), "1234567.25");
    EXPECT_EQ(I("1,234,567.25").ToStringLong(2, 999, 2, false), "1.23B");
    EXPECT_EQ(I("1,234").ToStringLong(2, 0, 1, true), "1.2A");
    // The log form joins the top two groups, three digits each, and adds the index of the top
    // group: 1,234 gives 001, 234 and 2.
    EXPECT_EQ(I("1,234").ToStringForLog(), "001234_2");
    EXPECT_EQ(I("5.25").ToStringForLog(), "005250_1");
    EXPECT_EQ(I("0").ToStringForLog(), "000000_0");
}

struct IntCompareCase {
    const char* value;
    int n;
    int order;  // value against n
};

TEST_F(InfiniteTest, ComparisonsWithInts) {
    // Decimals are not counted in a small value against a whole number, so 5.5 equals 5, yet 0.5
    // is above 0 and 2,000,000,000.5 is above 2,000,000,000. A negative int acts as 0: the value 0
    // equals -5 here.
    const IntCompareCase cases[] = {
        {"5.5", 5, 0},
        {"5", 6, -1},
        {"6", 5, 1},
        {"0", 0, 0},
        {"0.5", 0, 1},
        {"0", -5, 0},
        {"3", -5, 1},
        {"0.5", 1, -1},
        {"999", 1000, -1},
        {"1,000", 999, 1},
        {"1,234", 1234, 0},
        {"1,234.9", 1235, -1},
        {"1,234,567", 1234567, 0},
        {"1,234,567.9", 1234568, -1},
        {"999,999,999", 999999999, 0},
        {"1,000,000,000,000", 2000000000, 1},
        {"2,000,000,000", 2000000000, 0},
        {"2,000,000,000.5", 2000000000, 1},
        {"1,999,999,999", 2000000000, -1},
    };
    for (const IntCompareCase& c : cases) {
        const Infinite v = I(c.value);
        EXPECT_EQ(v == c.n, c.order == 0) << c.value << " == " << c.n;
        EXPECT_EQ(v != c.n, c.order != 0) << c.value << " != " << c.n;
        EXPECT_EQ(v < c.n, c.order < 0) << c.value << " < " << c.n;
        EXPECT_EQ(v > c.n, c.order > 0) << c.value << " > " << c.n;
        EXPECT_EQ(v <= c.n, c.order <= 0) << c.value << " <= " << c.n;
        EXPECT_EQ(v >= c.n, c.order >= 0) << c.value << " >= " << c.n;
        // The comma separates two macro arguments, c.n < v and c.order > 0. With the int on the
        // left the expected sign turns round.
        EXPECT_EQ(c.n<v, c.order> 0) << c.n << " < " << c.value;
        EXPECT_EQ(c.n >= v, c.order <= 0) << c.n << " >= " << c.value;
    }
}

TEST_F(InfiniteTest, ComparisonsWithFloatsAndValues) {
    const Infinite v = I("5.5");
    // Unlike ints, floats are compared with their decimals, so 5.5 is above 5.4 and below 5.6.
    EXPECT_TRUE(v == 5.5f);
    EXPECT_TRUE(v > 5.4f);
    EXPECT_TRUE(v < 5.6f);
    EXPECT_FALSE(v > 5.5f);
    EXPECT_TRUE(0.5f < I("1"));
    EXPECT_TRUE(I("0") == 0.0f);
    struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {{"1", "2", -1},
                 {"1,000", "999.999", 1},
                 {"0.001", "0", 1},
                 {"12.5", "12.50", 0},
                 {"1,000,000,000,000,000", "999,999,999,999,999", 1}};
    for (const auto& c : cases) {
        const Infinite a = I(c.a), b = I(c.b);
        EXPECT_EQ(a < b, c.order < 0) << c.a << " < " << c.b;
        EXPECT_EQ(a >= b, c.order >= 0) << c.a << " >= " << c.b;
        EXPECT_EQ(a == b, c.order == 0) << c.a << " == " << c.b;
        // The type describes the second value against the first: Under is true when b is below a,
        // and EqualOrOver when b is at least a.
        EXPECT_EQ(Infinite::Compare(a, b, Infinite::CompareType::Under), c.order > 0) << c.a << " vs " << c.b;
        EXPECT_EQ(Infinite::Compare(a, b, Infinite::CompareType::EqualOrOver), c.order <= 0) << c.a << " vs " << c.b;
    }
}

TEST_F(InfiniteTest, ParsingAndConversions) {
    struct {
        const char* text;
        const char* full;
    } cases[] = {{"1,234.5", "1,234.500"}, {"12.34", "12.340"},  {"1234567", "1,234,567"}, {"", "0"},
                 {"1,,5", "1,000,005"},    {"0.12345", "0.123"}, {"000.000", "0"}};
    // An empty group counts as 000, so "1,,5" is 1,000,005. Decimals after the third are cut:
    // 0.12345 gives 0.123.
    for (const auto& c : cases) {
        EXPECT_EQ(Full(I(c.text)), c.full) << c.text;
        EXPECT_EQ(Full(Infinite::CastFromString(c.text)), c.full) << c.text;
    }
    EXPECT_EQ(Full(InfiniteExtensionMethod::ToInfinite("1,234", true)), "1,234");
    EXPECT_THROW(I("12a"), engine::FormatError);
    EXPECT_THROW(I("1.2.3"), engine::FormatError);
    // With false as second argument commas are not accepted, so this text fails just as a letter
    // or a second point does.
    EXPECT_THROW(Infinite::ToInfinite("1,234", false), engine::FormatError);

    EXPECT_EQ(Full(Infinite(std::vector<int>{1, 234, 567})), "1,234,567");
    // Seven groups are given from the top, but only five fit, so the 6 and 7 turn into zeros while
    // the size of the number stays.
    EXPECT_EQ(Full(Infinite(std::vector<int>{1, 2, 3, 4, 5, 6, 7})), "1,002,003,004,005,000,000.000");
    EXPECT_EQ(Full(Infinite(-4)), "0");
    EXPECT_EQ(Full(Infinite(-4.5f)), "0");
    // The float nearest to 1.05 lies slightly below it. With false the result is still 1.050; by
    // default it is cut to 1.049.
    EXPECT_EQ(Full(Infinite(1.05f, false)), "1.050");
    EXPECT_EQ(Full(Infinite(1.05f)), "1.049");
    // The source value keeps six whole groups and a decimal one, but only its top five survive the
    // conversion, so the final 567 becomes 000.
    EXPECT_EQ(Full(Infinite(Brindle::Vast::Vast::ToVast("1,234,567,891,234,567.5"))), "1,234,567,891,234,000.000");
    EXPECT_EQ(Full(InfiniteExtensionMethod::ToInfinite(Brindle::Vast::Vast::ToVast("12.5"))), "12.500");
    EXPECT_EQ(Full(Infinite(Brindle::Vast::Vast(nullptr))), "0");

    EXPECT_FLOAT_EQ(static_cast<float>(I("1,234.5")), 1234.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(I("0.25")), 0.25f);
    EXPECT_FLOAT_EQ(static_cast<float>(I("12.5")), 12.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(I("1,000,000,000,000")), 1e12f);
    EXPECT_FLOAT_EQ(static_cast<float>(I("1,234,567")), 1234567.0f);
}

TEST_F(InfiniteTest, PowersAndTheirCache) {
    EXPECT_EQ(Full(Infinite::Pow(I("2"), 10)), "1,024");
    // The third argument is the first term of the series and not a plain factor: the third term of
    // 5, 10, 20 is 5 * 2^2 = 20.
    EXPECT_EQ(Full(Infinite::Pow(I("2"), 3, I("5"))), "20");
    EXPECT_EQ(Full(Infinite::Pow(I("2"), 0)), "1");
    EXPECT_EQ(Full(Infinite::Pow(1.5f, 2)), "2.250");
    // A negative base gives 0 and not 4, in line with negative floats converting to 0.
    EXPECT_EQ(Full(Infinite::Pow(-2.0f, 2)), "0");

    // This holds only while nothing in the process has registered the name before; without a
    // control, a power by name gives 0.
    EXPECT_FALSE(Infinite::Pow_C::IsHavePowControl_Func("gold"));
    EXPECT_EQ(Full(Infinite::Pow("gold", 3)), "0");
    Infinite::Pow_C::Initialize("gold", I("3"));
    EXPECT_TRUE(Infinite::Pow_C::IsHavePowControl_Func("gold"));
    EXPECT_EQ(Full(Infinite::Pow("gold", 4)), "81");
    EXPECT_EQ(Full(Infinite::Pow_C::Pow("gold", 4)), "81");
    Infinite::Pow_C::Initialize("gold", I("2"));  // a new control with an empty cache
    EXPECT_EQ(Full(Infinite::Pow("gold", 4)), "16");
}

TEST_F(InfiniteTest, IntMaxPlacedAtAGroup) {
    const InfiniteSystemManager& m = InfiniteSystemManager::Instance();
    EXPECT_EQ(Full(m.intMaxInf()), "2,147,483,647");
    // The second argument is the group at which the int limit is placed. At 1 the limit is
    // 2,147,483,647, and at 2 it is a thousand times that, so 3,000,000,000 exceeds only the
    // first. The limit itself doesn't count as bigger.
    EXPECT_TRUE(m.IsBiggerThanIntMax(I("3,000,000,000"), 1));
    EXPECT_FALSE(m.IsBiggerThanIntMax(I("2,147,483,647"), 1));
    EXPECT_FALSE(m.IsBiggerThanIntMax(I("3,000,000,000"), 2));
    EXPECT_TRUE(m.IsBiggerThanIntMax(I("3,000,000,000,000"), 2));
}

TEST_F(InfiniteTest, EqualityAndHashAreByValue) {
    EXPECT_TRUE(I("12.5").Equals(I("12.500")));
    EXPECT_EQ(I("12.5").GetHashCode(), I("12.500").GetHashCode());
    // "1" and "1.0" must hash alike and compare equal, or the set would hold three elements.
    std::unordered_set<Infinite> set{I("1"), I("1.0"), I("2")};
    EXPECT_EQ(set.size(), 2u);
    // One object serves as both functors: two arguments compare, one argument hashes.
    Infinite::EqualityComparer cmp;
    EXPECT_TRUE(cmp(I("3"), Infinite(3)));
    EXPECT_EQ(cmp(I("3")), I("3").GetHashCode());
}

TEST(IntArrangement, ShiftsAndOutOfRangePositions) {
    struct {
        int shift;
        IntArrangement after;
    } cases[] = {
        {1, {2, 3, 4, 5, 0}}, {4, {5, 0, 0, 0, 0}}, {-1, {0, 1, 2, 3, 4}}, {-4, {0, 0, 0, 0, 1}},
        {0, {1, 2, 3, 4, 5}}, {5, {1, 2, 3, 4, 5}}, {-5, {1, 2, 3, 4, 5}},
    };
    // A positive shift moves values towards the front and a negative one towards the back; values
    // pushed out are lost and the gaps become 0. A shift of five or more places either way leaves
    // the array unchanged instead of clearing it.
    for (const auto& c : cases) {
        IntArrangement a{1, 2, 3, 4, 5};
        a.ShiftDigit(c.shift);
        EXPECT_EQ(a, c.after) << c.shift;
    }
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    IntArrangement a{1, 2, 3, 4, 5};
    // A read outside the five positions returns -1 and a write changes nothing. Each logs one
    // message, hence the count of 2.
    EXPECT_EQ(a[5], -1);
    a.Set(-1, 7);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(log.Count("Out Of Range // Index : "), 2);
    EXPECT_EQ(a, (IntArrangement{1, 2, 3, 4, 5}));
}

// Uses two units, two decimals and a limit of 999 in group 1, so each setting shows in a text that
// differs from the default.
struct ShortUnits : InfiniteSystemManager::DefaultSetting {
    std::vector<std::string> GetDigitUnitArr() override { return {"K", "M"}; }
    int GetDefaultPoint() override { return 2; }
    InfiniteSystemManager::LongData GetLongData() override { return {1, 999}; }
};

TEST_F(InfiniteTest, TheSettingGivesUnitsPointAndThreshold) {
    InfiniteSystemManager::Initialize(std::make_shared<ShortUnits>());
    // With two units the order is K, M, KK, KM, MK, MM, so id 2 is KK and id 5 is MM.
    EXPECT_EQ(InfiniteSystemManager::Instance().GetDigitUnit(2), "KK");
    EXPECT_EQ(InfiniteSystemManager::Instance().GetDigitUnit(5), "MM");
    EXPECT_EQ(I("1,234").ToString(), "1.23K");
    EXPECT_EQ(I("1,234").ToStringLong(), "1.23K");
    // 999.5 has 999 in group 1, which is not above the limit, so it is written in full with the
    // two default decimals.
    EXPECT_EQ(I("999.5").ToStringLong(), "999.50");
}

}  // namespace
}  // namespace Brindle::Infinite
