/*
 * Checks the Vast number type mostly through text: V parses a literal, an operation runs on it,
 * and Full renders every group with three decimals so that the result compares as a string. Many
 * tests loop over case tables, and the divisions by an int are also held to a 128-bit reference
 * computed by ParseThousandths and Thousandths. The configuration and the number pool are static
 * state of VastSystemManager, so the fixture initializes the manager again around each test. Tests
 * that change the pool threshold or silence the log put those back themselves, or later tests
 * would run with them.
 */
#include "framework/numbers/Vast.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/numbers/VastExtensionMethod.h"
#include "framework/numbers/VastSystemManager.h"
#include "platform/runtime/FormatError.h"
#include "platform/runtime/Log.h"
#include "tests/framework/numbers/NumberTestSupport.h"

namespace Brindle::Vast {
namespace {

using numbers_test::Full;

// Leaves the second argument of ToVast at its default, which reads both "1234" and "1,234". Text
// that is no number throws engine::FormatError, so a mistyped literal ends the test with an
// exception.
Vast V(const char* text) { return Vast::ToVast(text); }

using VastTest = numbers_test::DefaultConfigTest<VastSystemManager>;

// One calculation and the text Full gives for its result.
struct ArithmeticCase {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to. The calculation
    // therefore runs inside the test, after SetUp has initialized the manager, and not while this
    // table is being built at program start.
    Vast (*op)();
    const char* full;
};

// The table fixes the rounding and the limits of the operators. A product is rounded to
// thousandths, half up: 0.001 x 0.5 is 500 millionths and becomes 0.001, while 0.001 x 0.4 is 400
// millionths and becomes 0. A subtraction that would go below zero stops at 0, and a division by
// zero gives 0 instead of throwing.
const ArithmeticCase kArithmetic[] = {
    {"999 + 1 carries into the thousands", [] { return V("999") + V("1"); }, "1,000"},
    {"0.5 + 0.5 carries into the units", [] { return V("0.5") + V("0.5"); }, "1"},
    {"carry across three groups", [] { return V("999,999,999.999") + V("0.001"); }, "1,000,000,000"},
    {"5 - 7 stops at zero", [] { return V("5") - V("7"); }, "0"},
    {"1,000 - 1 borrows", [] { return V("1,000") - V("1"); }, "999"},
    {"borrow through zero groups", [] { return V("1,000,000") - V("0.001"); }, "999,999.999"},
    {"equal numbers subtract to zero", [] { return V("12.5") - V("12.5"); }, "0"},
    {"0.5 x 0.5 rounds the millionths", [] { return V("0.5") * V("0.5"); }, "0.250"},
    {"0.001 x 0.5 rounds half up", [] { return V("0.001") * V("0.5"); }, "0.001"},
    {"0.001 x 0.4 rounds down", [] { return V("0.001") * V("0.4"); }, "0"},
    {"1,234 x 1,000", [] { return V("1,234") * V("1,000"); }, "1,234,000"},
    {"12.5 x 4", [] { return V("12.5") * 4; }, "50"},
    {"x 0 is 0", [] { return V("12.5") * 0; }, "0"},
    {"10 / 3", [] { return V("10") / V("3"); }, "3.333"},
    {"1 / 3", [] { return V("1") / V("3"); }, "0.333"},
    {"2 / 3 rounds the last place up", [] { return V("2") / V("3"); }, "0.667"},
    {"2 / int 3 rounds as / 3 does", [] { return V("2") / 3; }, "0.667"},
    {"1 / 0.5", [] { return V("1") / V("0.5"); }, "2"},
    {"2,469 / 1,234.5", [] { return V("2469") / V("1,234.5"); }, "2"},
    {"1,000,000,000 / 1,000,000", [] { return V("1,000,000,000") / V("1,000,000"); }, "1,000"},
    {"/ zero is 0", [] { return V("7") / V("0"); }, "0"},
    {"/ int 0 is 0", [] { return V("7") / 0; }, "0"},
    {"+ int", [] { return V("999.5") + 1; }, "1,000.500"},
    {"+ float (fast split)", [] { return V("1") + 0.5f; }, "1.500"},
    {"- int below 1000", [] { return V("1,500") - 1; }, "1,499"},
    {"- int of 1000 and more", [] { return V("2,200") - 1500; }, "700"},
    {"- a larger int of 1000 and more", [] { return V("1,200") - 1500; }, "0"},
    {"- float borrows, then goes below zero", [] { return V("1.5") - 1.7f; }, "0"},
    {"- float", [] { return V("3.5") - 1.25f; }, "2.250"},
};

// EXPECT_EQ lets the loop go on after a failure, so one run reports each wrong case by its name.
TEST_F(VastTest, Arithmetic) {
    for (const ArithmeticCase& c : kArithmetic) EXPECT_EQ(Full(c.op()), c.full) << c.name;
}

// The value in thousandths, exactly: the reference the divisions are held to.
__extension__ typedef unsigned __int128 Exact;

// Values() lists the groups from the lowest up, with the thousandths at index 0. For 1,234.5 the
// groups are 500, 234 and 1, giving 500 + 234 x 1,000 + 1 x 1,000,000 = 1,234,500. The result is
// exact while the value fits 128 bits; beyond that scale wraps, which does no harm as long as the
// groups up there are zero.
Exact Thousandths(const Vast& v) {
    Exact sum = 0, scale = 1;
    for (int g : v.Values()) {
        sum += scale * static_cast<unsigned>(g);
        scale *= 1000;
    }
    return sum;
}

// Reads the same literals without using Vast, so that an error in its parser cannot hide in the
// reference. The text may hold digits, commas, and one point with at most three decimals; nothing
// here checks that.
Exact ParseThousandths(std::string_view text) {
    Exact whole = 0, decimals = 0;
    // -1 means that no point has been seen yet; from the point on this counts the decimals read.
    int places = -1;
    for (char c : text) {
        if (c == ',') continue;
        if (c == '.') {
            places = 0;
        } else if (places < 0) {
            whole = whole * 10 + static_cast<unsigned>(c - '0');
        } else {
            decimals = decimals * 10 + static_cast<unsigned>(c - '0');
            ++places;
        }
    }
    // Pads the decimals to thousandths: "12.5" leaves decimals 5 and places 1, two rounds make it
    // 500, and the result is 12,500. Without a point the loop multiplies zero and changes nothing.
    for (; places < 3; ++places) decimals *= 10;
    return whole * 1000 + decimals;
}

// Builds the decimal text by hand because standard streams have no output for a 128-bit integer.
// The do-while makes zero come out as "0" and not as an empty string.
std::string Text(Exact v) {
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v > 0);
    return s;
}

// Runs the shared cases first, then two larger quotients, then the comparison with exact
// arithmetic.
TEST_F(VastTest, DivisionByAnIntKeepsTheDecimals) {
    numbers_test::ExpectIntDivisions<Vast>(V, numbers_test::kIntDivisions);
    numbers_test::ExpectIntDivisions<Vast>(
        V, std::vector<numbers_test::IntDivisionCase>{{"1,000.5", 4, "250.125"}, {"123,456", 9, "13,717.333"}});
    // Against exact arithmetic: the quotient keeps every group and its
    // thousandths, within one thousandth of the exact one (its last place is
    // truncated or rounded up), for dividends of every size the 128-bit
    // reference holds.
    struct Case {
        const char* dividend;
        int divisor;
    };
    // The largest dividend is just under 10^36 in thousandths, and an unsigned 128-bit integer
    // holds about 3.4 x 10^38, so none of these overflow the reference. The divisors go from 1 up
    // to the largest int, which itself spans four groups.
    const Case cases[] = {
        {"1,914,595,261,430,684.674", 30091},
        {"1,000,000,000", 3},
        {"123,456,789,012", 9},
        {"999,999,999,999,999,999,999,999,999,999,999.999", 7},
        {"2,147,483,646.999", 2147483647},
        {"1,000,000,000,000", 2147483647},
        {"0.001", 3},
        {"5,000,000,000,000,000,000,000", 1},
        {"987,654,321,987,654,321.5", 1000},
        {"31,415,926,535,897,932", 271828},
    };
    for (const Case& c : cases) {
        const Exact a = ParseThousandths(c.dividend);
        const Exact b = static_cast<unsigned>(c.divisor);
        const Exact got = Thousandths(V(c.dividend) / c.divisor);
        // The dividend is in thousandths and the divisor is a plain count, so the integer quotient
        // is already in thousandths. For 1,000,000,000 / 3 it is 10^12 / 3 = 333,333,333,333,
        // which reads 333,333,333.333.
        const Exact floor = a / b;
        // Accepts the truncated last place or one more. For 0.001 / 3 the floor is 0, so both 0
        // and 0.001 pass.
        EXPECT_TRUE(got == floor || got == floor + 1)
            << c.dividend << " / " << c.divisor << ": " << Text(got) << " thousandths, exact " << Text(floor) << "."
            << Text(a % b * 1000 / b);
    }
    // Exact texts for a few quotients, since the loop above would let the last place differ by
    // one.
    EXPECT_EQ(Full(V("1,914,595,261,430,684.674") / 30091), "63,626,840,631.108");
    EXPECT_EQ(Full(V("1,000,000,000") / 3), "333,333,333.333");
    EXPECT_EQ(Full(V("2,469,135,780") / 1234567890), "2");
}

// A group holds 0 to 999, so 999 + 1 must leave 0 in group 1, the units, and put 1 in group 2.
// CurrentDigit is the index of the highest group in use, and GetValue(-1) reads that group. An
// empty number has no such group, and both calls then give -1.
TEST_F(VastTest, GroupsStayInRangeAfterACarry) {
    Vast v = V("999") + V("1");
    EXPECT_EQ(v.GetValue(1), 0);
    EXPECT_EQ(v.GetValue(2), 1);
    EXPECT_EQ(v.CurrentDigit(), 2);
    EXPECT_EQ(v.GetValue(-1), 1);
    EXPECT_EQ(Vast().GetValue(-1), -1);
    EXPECT_EQ(Vast().CurrentDigit(), -1);
}

// The operators trade low groups for speed, while the named functions with false as last argument
// keep them. In a + b the lone 1 in the units of 1,000,000,001 is lost, giving 2,000,000,000,
// where the exact sum is 2,000,000,001. Squaring 1,000,001 gives the exact product both ways, so
// the loss shows only when the groups lie far enough apart.
TEST_F(VastTest, TheFastArithmeticUsesTheTopGroupsOnly) {
    const Vast a = V("1,000,000,000");
    const Vast b = V("1,000,000,001");
    EXPECT_EQ(Full(a + b), "2,000,000,000");
    EXPECT_EQ(Full(Vast::Addition(a, b, false)), "2,000,000,001");
    EXPECT_EQ(Full(V("3,000,000,000") - b), "2,000,000,000");
    EXPECT_EQ(Full(Vast::Subtraction(V("3,000,000,000"), b, false)), "1,999,999,999");
    EXPECT_EQ(Full(Vast::Multiplication(V("1,000,001"), V("1,000,001"), false)), "1,000,002,000,001");
    EXPECT_EQ(Full(V("1,000,001") * V("1,000,001")), "1,000,002,000,001");
    EXPECT_EQ(Full(V("1,000,000,001") * V("2")), "2,000,000,000");
}

// Results too large for the last group settle at the maximum instead of wrapping or throwing, and
// adding to the maximum leaves it there.
TEST_F(VastTest, AValueBeyondTheLastUnitIsFull) {
    Vast full;
    full.SetValueFull();
    EXPECT_TRUE(full.IsMaxValue());
    // The decimals are cut, not rounded: rounding 999.999 to one place would need a fourth digit
    // before the point.
    EXPECT_EQ(full.ToString(), "999.9Z2");
    EXPECT_TRUE((full + V("1")).IsMaxValue());
    EXPECT_TRUE((full + full).IsMaxValue());
    Vast big;
    // Group 1 is the units, so group 40 stands for 1000^39. The square is 10^234, far above the
    // last group, 53, which stands for 10^156.
    big.SetValue(1, 40, true);  // 10^117
    EXPECT_TRUE((big * big).IsMaxValue());
    Vast top;
    // Group 53 is the last one, so multiplying by 1000 has no group to move the 5 into.
    top.SetValue(5, 53, true);
    EXPECT_TRUE((top * 1000).IsMaxValue());
    top.SetValue(1, 54, true);  // past the last group
    EXPECT_TRUE(top.IsMaxValue());
}

// With true the binary value is split directly: 1.05f is stored slightly below 1.05, so cutting it
// gives 1.049. With false the decimal reading is restored to 1.050, but about seven significant
// digits remain, which turns 16,777,215 into 16,777,220. A negative float gives 0.
TEST_F(VastTest, FloatsSplitFastOrExact) {
    EXPECT_EQ(Full(Vast(1.05f, true)), "1.049");
    EXPECT_EQ(Full(Vast(1.05f, false)), "1.050");
    EXPECT_EQ(Full(Vast(0.1f, false)), "0.100");
    EXPECT_EQ(Full(Vast(1234.5f)), "1,234.500");
    EXPECT_EQ(Full(Vast(-3.0f)), "0");
    EXPECT_EQ(Full(Vast(16777215.0f, false)), "16,777,220");
    EXPECT_EQ(Full(Vast(16777215.0f, true)), "16,777,215");
    // 3e38 is 300 x 1000^12, and with the units in group 1 that puts the 300 in group 13.
    EXPECT_EQ(Vast(3e38f, true).CurrentDigit(), 13);
    EXPECT_EQ(Full(VastExtensionMethod::ToVast(2.5f, false)), "2.500");
}

TEST_F(VastTest, ShortAndFullTexts) {
    const auto shortText = [](const Vast& v, int point) { return v.GetString(-1, point); };
    numbers_test::ExpectTexts(V, shortText, numbers_test::kTexts);
    const numbers_test::TextCase own[] = {
        {"0.5", 0, "0", "0", "0"},
        {"1005", 3, "1.005A", "1,005", "1005"},
        {"1000", 3, "1A", "1,000", "1000"},
        {"1,005,000.009", 2, "1.00B", "1,005,000.00", "1005000.00"},
        {"1,000,001.009", 2, "1B", "1,000,001.00", "1000001.00"},
    };
    numbers_test::ExpectTexts(V, shortText, own);
    numbers_test::ExpectDefaultTexts(V);
}

// The threshold is a group index and the largest value that group may have in the long form. The
// default keeps 999,999,999 long and shortens 1,000,000,000. With (2, 1) the number 1,234 stays
// long because its group 2 is exactly 1; with (2, 0) that 1 is above the limit and the text
// becomes 1.2A.
TEST_F(VastTest, TheLongFormSwitchesToShortAboveTheThreshold) {
    EXPECT_EQ(V("999,999,999").ToStringLong(), "999,999,999");
    EXPECT_EQ(V("1,000,000,000").ToStringLong(), "1C");
    // With a bool as second argument the 2 is the number of decimals, not a group index.
    EXPECT_EQ(V("1,234,567.5").ToStringLong(2, true), "1,234,567.50");
    EXPECT_EQ(V("1,234,567").ToStringLong(2, 999), "1.2B");
    EXPECT_EQ(V("1,234").ToStringLong(2, 1), "1,234");
    EXPECT_EQ(V("1,234").ToStringLong(2, 0), "1.2A");
    EXPECT_EQ(V("1,234").ToStringLong(2, 999, 1, false), "1234");
}

struct ParseCase {
    const char* text;
    const char* full;
};

// Each part between commas counts as one group: the empty part in "1,,5" is a zero group, and
// "1234,5" carries its fourth digit upward to give 1,234,005. Decimals after the third are
// dropped. Empty text reads as zero and is no error.
TEST_F(VastTest, ParsesDigitsCommasAndDecimals) {
    const ParseCase cases[] = {
        {"1,234.5", "1,234.500"},
        {"12.34", "12.340"},
        {"1234567", "1,234,567"},
        {"1,234", "1,234"},
        {"0.05", "0.050"},
        {"7.123", "7.123"},
        {"", "0"},
        {"000", "0"},
        {"1,,5", "1,000,005"},
        {"1234,5", "1,234,005"},
        {"5.", "5"},
        {"0.12345", "0.123"},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(Full(V(c.text)), c.full) << c.text;
        // The constructor from text must read each case just as ToVast does.
        EXPECT_EQ(Full(Vast(std::string_view(c.text))), c.full) << c.text;
    }
}

// Signs, spaces, exponents and a second point are refused instead of being skipped.
TEST_F(VastTest, TextThatIsNoNumberFailsWithAClearError) {
    const char* bad[] = {"12a", "1.2.3", "-5", " 5", "1,2x", "1.5e3"};
    for (const char* text : bad) {
        try {
            V(text);
            // Reached only if the parse did not throw.
            ADD_FAILURE() << text << " parsed";
        } catch (const engine::FormatError& e) {
            // The message must quote the rejected text, so that a bad entry in game data can be
            // found from the log.
            EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
        }
    }
    // With false the text is read as plain digits, so a comma is an error.
    EXPECT_THROW(Vast::ToVast("1,234", false), engine::FormatError);
    // The explicit conversion reads only the comma form.
    EXPECT_EQ(Full(Vast::CastFromString("1,234")), "1,234");
    // A single part without commas may be longer than three digits, because it is carried into the
    // groups above.
    EXPECT_EQ(Full(Vast::CastFromString("1234")), "1,234");
    EXPECT_THROW(Vast::CastFromString("12.5"), engine::FormatError);
}

struct CompareCase {
    const char* a;
    const char* b;
    int order;  // -1: a < b, 0: equal, 1: a > b
};

// Checks all six operators on each pair, so that none of them can disagree with the others. The
// pair 12.5 and 12.50 shows that the written decimals do not matter.
TEST_F(VastTest, Comparisons) {
    const CompareCase cases[] = {
        {"1", "2", -1},    {"2", "1", 1},           {"5", "5", 0},
        {"0.001", "0", 1}, {"1,000", "999.999", 1}, {"1,000,000", "999,999", 1},
        {"0", "0", 0},     {"12.5", "12.50", 0},    {"1,000,000.1", "1,000,000.2", -1},
    };
    for (const CompareCase& c : cases) {
        const Vast a = V(c.a), b = V(c.b);
        EXPECT_EQ(a < b, c.order < 0) << c.a << " < " << c.b;
        EXPECT_EQ(a > b, c.order > 0) << c.a << " > " << c.b;
        EXPECT_EQ(a <= b, c.order <= 0) << c.a << " <= " << c.b;
        EXPECT_EQ(a >= b, c.order >= 0) << c.a << " >= " << c.b;
        EXPECT_EQ(a == b, c.order == 0) << c.a << " == " << c.b;
        EXPECT_EQ(a != b, c.order != 0) << c.a << " != " << c.b;
        EXPECT_EQ(a.Equals(b), c.order == 0);
    }
    EXPECT_TRUE(V("5") == 5);
    EXPECT_TRUE(V("5.5") > 5);
    // 5.5 has an exact binary form, so equality with a float is well defined here.
    EXPECT_TRUE(V("5.5") == 5.5f);
    EXPECT_TRUE(V("5.5") < 5.6f);
}

// A number made from nullptr behaves much like a NaN: even != and a comparison with itself are
// false, so !(a == b) does not mean a != b. IsEmpty and the event log value treat it as empty,
// while arithmetic and text output throw std::logic_error.
TEST_F(VastTest, AMissingNumberComparesFalseAndCountsAsEmpty) {
    const Vast missing = nullptr;
    const Vast one = V("1");
    EXPECT_FALSE(missing == one);
    EXPECT_FALSE(missing != one);
    EXPECT_FALSE(one != missing);
    EXPECT_FALSE(missing < one);
    EXPECT_FALSE(one > missing);
    EXPECT_FALSE(missing <= missing);
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_TRUE(Vast().IsEmpty());
    EXPECT_FALSE(one.IsEmpty());
    EXPECT_EQ(VastExtensionMethod::GetEventLogValue(missing), 0);
    EXPECT_THROW(missing + one, std::logic_error);
    EXPECT_THROW(missing.ToString(), std::logic_error);
}

// Reading as int drops the decimals and stops at 2,147,483,647 for larger values. GetInt(2) counts
// in units of group 2, the thousands, so 5,000,000,000 reads as 5,000,000.
TEST_F(VastTest, IntegerFloatAndEventLogReads) {
    EXPECT_EQ(static_cast<int>(V("1,234.5")), 1234);
    EXPECT_EQ(static_cast<int>(V("2,147,483,646")), 2147483646);
    EXPECT_EQ(static_cast<int>(V("2,147,483,647")), 2147483647);
    EXPECT_EQ(static_cast<int>(V("3,000,000,000")), 2147483647);
    EXPECT_EQ(V("5,000,000,000").GetInt(2), 5000000);
    EXPECT_FLOAT_EQ(static_cast<float>(V("1,234.5")), 1234.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(V("0.25")), 0.25f);
    EXPECT_FLOAT_EQ(static_cast<float>(V("12,345,678")), 12345678.0f);
    struct {
        const char* value;
        int log;
    } logs[] = {{"1,234,567", 7001234}, {"5", 1000005}, {"56", 2000056}, {"999", 3000999},
                {"12,345", 5012345},    {"0.5", 0},     {"0", 0}};
    // The log value is the count of whole digits times 1,000,000 plus the top two whole groups.
    // 1,234,567 has seven digits and starts with 1,234, giving 7,001,234; 12,345 gives 5,012,345.
    // A value below 1 gives 0.
    for (const auto& c : logs) EXPECT_EQ(VastExtensionMethod::GetEventLogValue(V(c.value)), c.log) << c.value;
}

// The steps build on one another, so their order matters: each expected text depends on what the
// call before it left in v.
TEST_F(VastTest, SettingInPlace) {
    Vast v;
    // The vector lists the highest group first, the reverse of Values().
    v.SetValue(std::vector<int>{1, 234, 567});
    EXPECT_EQ(Full(v), "1,234,567");
    v.SetValue(std::vector<int>{12, 5}, 0.25f, true);
    EXPECT_EQ(Full(v), "12,005.250");
    v.SetValue(7, 1.5f, false);
    EXPECT_EQ(Full(v), "8.500");
    // Puts 3 into group 2 and keeps the rest, so 8.500 becomes 3,008.500. With true the other
    // groups would be cleared first.
    v.SetValue(3, 2, false);
    EXPECT_EQ(Full(v), "3,008.500");
    v.SetValue(V("42"));
    EXPECT_EQ(Full(v), "42");
    // Setting a number from itself must keep its value, so the target may not be cleared before
    // the source is read.
    v.SetValue(v);
    EXPECT_EQ(Full(v), "42");
    Vast floored = V("42.7").ToFloor();
    EXPECT_EQ(Full(floored), "42");
    Vast own = V("9.9");
    // With false the number itself is floored, and the returned handle can be ignored.
    own.ToFloor(false);
    EXPECT_EQ(Full(own), "9");
    // Group 2 of 42 is already zero, so the value stays. The index 99 after it is out of range,
    // which is logged and changes nothing.
    v.Clear(2);
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    v.Clear(99);
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("Out Of Index : 99"));
    EXPECT_EQ(Full(v), "42");
    v.Clear();
    EXPECT_TRUE(v.IsEmpty());
}

// A Vast is a handle to a number. Copying and assigning make a new number, while Share and a move
// give a handle to the same one. Changing a to 9 must therefore show through shared and leave the
// other three at 5.
TEST_F(VastTest, CopiesAreNewNumbersAndOnlyShareSharesOne) {
    Vast a = V("5");
    Vast shared = a.Share();
    Vast copy = Vast::Copy(a);
    Vast constructed(a);
    Vast assigned = V("1");
    assigned = a;
    a.SetValue(9, 1, true);
    EXPECT_EQ(shared.ToString(), "9");
    EXPECT_EQ(copy.ToString(), "5");
    EXPECT_EQ(constructed.ToString(), "5");
    EXPECT_EQ(assigned.ToString(), "5");
    // The other direction: a change to a copy must not reach the source.
    constructed.SetValue(7, 1, true);
    EXPECT_EQ(a.ToString(), "9");
    EXPECT_TRUE(shared.IsSameNumber(a));
    EXPECT_FALSE(constructed.IsSameNumber(a));
    Vast moved = std::move(shared);
    EXPECT_TRUE(moved.IsSameNumber(a));
    const Vast missing(nullptr);
    // Copying a missing number gives a missing number and does not throw.
    const Vast missingCopy(missing);
    EXPECT_TRUE(missingCopy.IsNull());
    Vast floored = V("2.5");
    EXPECT_TRUE(floored.ToFloor(false).IsSameNumber(floored));
    EXPECT_EQ(floored.ToString(), "2");
    EXPECT_NE(copy.GetHashCode(), a.GetHashCode());
    Vast::EqualityComparer cmp;
    EXPECT_TRUE(cmp(copy, V("5")));
    EXPECT_EQ(cmp(copy), 0u);
}

// A fractional exponent goes up to the next whole one, so 2 to the power 2.5 is computed as 2 x 2
// x 2 = 8. Exponent 0 gives 1.
TEST_F(VastTest, PowersRaiseToTheExponentRoundedUp) {
    EXPECT_EQ(Full(Vast::Math::Pow(2, 10, true)), "1,024");
    EXPECT_EQ(Full(Vast::Math::Pow(1.5f, 2, false)), "2.250");
    EXPECT_EQ(Full(Vast::Math::Pow(2, 2.5f, true)), "8");
    EXPECT_EQ(Full(Vast::Math::Pow(2, 0, true)), "1");
    EXPECT_EQ(Full(Vast::Math::Pow(1.05f, 1, true)), "1.050");
}

// Records each pool count it is notified of, so the test can compare the last one with the real
// count.
struct CountingDefault : VastSystemManager::BaseDefault {
    std::vector<int> counts;
    void OnNotifyPoolCount(int count) override { counts.push_back(count); }
};

// Counts are compared relative to one another, because the size of the pool at the start is not
// this test's concern.
TEST_F(VastTest, ThePoolLendsNumbersAndTakesThemBackOnce) {
    auto counting = std::make_shared<CountingDefault>();
    VastSystemManager::Initialize(counting);
    const int before = VastSystemManager::PoolCount();
    Vast a = VastSystemManager::Spawn();
    Vast b = VastSystemManager::Spawn(V("7"));
    EXPECT_EQ(b.ToString(), "7");
    const int lent = VastSystemManager::PoolCount();
    a.Dispose();
    EXPECT_TRUE(a.IsDispose());
    // A second return must do nothing. If the number entered the pool twice, two later callers
    // would be lent the same one and overwrite each other.
    a.Dispose();  // once only
    EXPECT_EQ(VastSystemManager::PoolCount(), lent + 1);
    {
        Vast dropped = V("3");  // never disposed: back in the pool with its last handle
        EXPECT_EQ(VastSystemManager::PoolCount(), lent);
    }
    EXPECT_EQ(VastSystemManager::PoolCount(), lent + 1);
    EXPECT_LE(lent, before);
    // Fatal on purpose, since back() on an empty vector is undefined.
    ASSERT_FALSE(counting->counts.empty());
    EXPECT_EQ(counting->counts.back(), lent + 1);

    // Taken numbers come back cleared.
    Vast again = VastSystemManager::Spawn();
    EXPECT_TRUE(again.IsEmpty());
    EXPECT_FALSE(again.IsDispose());
}

// The threshold is static, so it is saved first and put back at the end. The checks in between are
// non-fatal, so a failed one does not skip that last step.
TEST_F(VastTest, AGrowingPoolWarnsAndRaisesItsThreshold) {
    const int saved = VastSystemManager::PoolingSystem::poolCount;
    // Set close to the current count, so that a few numbers are enough to pass it.
    VastSystemManager::PoolingSystem::poolCount = VastSystemManager::PoolCount() + 2;
    const int threshold = VastSystemManager::PoolingSystem::poolCount;
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    {
        // The inner scope drops all four numbers before the log is read.
        std::vector<Vast> many;
        for (int i = 0; i < 4; ++i) many.push_back(Vast());
    }
    engine::Log::SetQuiet(false);
    // The message names the threshold that was passed, kept in a local because poolCount has been
    // raised by 1000 by now.
    EXPECT_TRUE(log.Contains(std::to_string(threshold) + "개 초과"));
    EXPECT_EQ(VastSystemManager::PoolingSystem::poolCount, threshold + 1000);
    VastSystemManager::PoolingSystem::poolCount = saved;
}

// Threads take and return numbers at the same time; afterwards both the sums and the contents of
// the pool are checked.
TEST_F(VastTest, ThePoolServesSeveralThreadsAtOnce) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    // One element per thread, and each thread writes its own, so the counters need no lock. They
    // are read after the joins.
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < kRounds; ++i) {
                Vast sum = Vast(i) + Vast(t * 1000);
                if (static_cast<int>(sum) != i + t * 1000) ++wrong[static_cast<size_t>(t)];
                // Even rounds return the sum explicitly and odd rounds through its last handle, so
                // both ways back run side by side.
                if (i % 2 == 0) sum.Dispose();
            }
        });
    }
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[static_cast<size_t>(t)], 0) << "thread " << t;
    // No number went back to the pool twice.
    const int pooled = VastSystemManager::PoolCount();
    EXPECT_GT(pooled, 0);
    std::vector<Vast> all;
    // All handles are kept alive in the vector, so nothing returns to the pool while it is
    // emptied. A number stored twice would then appear as two handles to the same one.
    for (int i = 0; i < pooled; ++i) all.push_back(VastSystemManager::Spawn());
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(all[i].IsSameNumber(all[j])) << i << " and " << j;
    }
}

// The point of 7 is out of range on purpose, and the long form ends at 999 in the units group.
struct MetricDefault : VastSystemManager::BaseDefault {
    VastSystemManager::UnitSystem GetDigitSystem() override { return VastSystemManager::UnitSystem::MetricUnits; }
    int GetDefaultPoint() override { return 7; }
    VastSystemManager::LongData GetLongData() override { return {1, 999}; }
};

// DigitSize leaves out the decimals and the units, so 8 unit names mean 10 groups, and the default
// of 52 means 54 groups with 53 as the last index.
TEST_F(VastTest, TheConfigurationSetsUnitsPointAndSize) {
    EXPECT_EQ(VastSystemManager::Instance().DigitSize(), 52);
    EXPECT_EQ(VastSystemManager::MaxIntVast().ToStringFull(0, true), "2,147,483,647");
    engine::LogCapture log;
    engine::Log::SetQuiet(true);
    VastSystemManager::Initialize(std::make_shared<MetricDefault>());
    engine::Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains("DefaultPoint의 범위를 초과했습니다."));
    EXPECT_EQ(VastSystemManager::Instance().DefaultPoint(), 3);
    EXPECT_EQ(VastSystemManager::Instance().DigitSize(), 8);
    EXPECT_EQ(V("1,234").ToString(), "1.234k");
    // 1,234 reaches group 2, above the configured {1, 999}, and turns short. 999.5 stays within it
    // and is written long, with the three decimals that the point of 7 was limited to.
    EXPECT_EQ(V("1,234").ToStringLong(), "1.234k");
    EXPECT_EQ(V("999.5").ToStringLong(), "999.500");
    Vast full;
    full.SetValueFull();
    EXPECT_EQ(full.Values().size(), 10u);
    EXPECT_EQ(full.ToString(), "999.999y");
    // MaxIntVast was already read under the default configuration above, so this shows that it
    // follows the new size.
    EXPECT_EQ(VastSystemManager::MaxIntVast().Values().size(), 10u);
}

}  // namespace
}  // namespace Brindle::Vast
