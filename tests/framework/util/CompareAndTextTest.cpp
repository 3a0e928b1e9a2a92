/*
 * Covers the comparison and logic helpers, rich text tags, placeholder formatting, tagged log
 * lines and the enum name cache. Small local types stand in for what the helpers call back into:
 * fixed logic values, a formatter that echoes its argument ids, and log filters. The log filter is
 * global state, so the tagged log test installs filters of different lifetimes and clears it at
 * the end. The enum checks depend on order, since a lenient parse adds to the cache.
 */
#include <gtest/gtest.h>

#include "framework/util/Debug_C.h"
#include "framework/util/Enum_C.h"
#include "framework/util/Extention_C.h"
#include "framework/util/RichText_C.h"
#include "framework/util/StringFormat_C.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"

using namespace Brindle;

namespace util_test {
// The gap before Cherry separates value from position: Cherry is 5 but third in the list, and 3
// has no name.
enum class Fruit { Apple = 0, Banana = 1, Cherry = 5 };
}
BRINDLE_ENUM_NAMES(util_test::Fruit, Apple, Banana, Cherry)

namespace util_test {

TEST(Compare, EveryTypeAgainstItsTarget) {
    struct Row {
        int value;
        CompareType type;
        int target;
        bool expected;
    };
    // The target is measured against the stored value, not the other way round: with value 10,
    // Above holds for target 11 and Below for target 9. More and Less include equality, and None
    // is false.
    const Row rows[] = {
        {10, CompareType::More, 10, true},     {10, CompareType::More, 9, false},   {10, CompareType::Above, 10, false},
        {10, CompareType::Above, 11, true},    {10, CompareType::Less, 10, true},   {10, CompareType::Less, 11, false},
        {10, CompareType::Below, 9, true},     {10, CompareType::Below, 10, false}, {10, CompareType::Equal, 10, true},
        {10, CompareType::Unequal, 10, false}, {10, CompareType::Unequal, 3, true}, {10, CompareType::None, 10, false}};
    for (const Row& r : rows) {
        EXPECT_EQ(Extention_C::IsCompare_Func(r.value, r.type, r.target), r.expected) << static_cast<int>(r.type);
        EXPECT_EQ(CompareDataInt(r.value, r.type).IsCompare_Func(r.target), r.expected);
        EXPECT_EQ(CompareDataFloat(static_cast<float>(r.value), r.type).IsCompare_Func(static_cast<float>(r.target)),
                  r.expected);
    }
    EXPECT_EQ(CompareDataInt(10, CompareType::More).ToString_Func(), "비교 방식(값) : 이상(10)");
    EXPECT_EQ(CompareDataInt(-3, CompareType::Unequal).ToString_Func(), "비교 방식(값) : 다름(-3)");
    // None has no text and gives a null pointer, so a caller has to check before using it as a
    // string.
    EXPECT_EQ(Extention_C::GetLczKor_Func(CompareType::None), nullptr);
    EXPECT_STREQ(Extention_C::GetLczKor_Func(CompareType::Below), "미만");
}

struct Fixed : ILogic_C {
    bool value;
    explicit Fixed(bool v) : value(v) {}
    bool IsLogicallyTrue_Func() override { return value; }
};

TEST(Compare, LogicalFolds) {
    Fixed t(true), f(false);
    struct Row {
        std::vector<ILogic_C*> items;
        LogicType type;
        bool expected;
    };
    // An empty list gives the neutral value of its fold, true for AND and false for OR. None is
    // false even when its item is true.
    const Row rows[] = {{{}, LogicType::AND, true},       {{}, LogicType::OR, false},
                        {{&t, &t}, LogicType::AND, true}, {{&t, &f}, LogicType::AND, false},
                        {{&f, &t}, LogicType::OR, true},  {{&f, &f}, LogicType::OR, false},
                        {{&t}, LogicType::None, false}};
    for (const Row& r : rows) EXPECT_EQ(Extention_C::IsLogicallyTrue_Func(r.items, r.type), r.expected);
}

TEST(Texts, RichTextTags) {
    EXPECT_EQ(RichText_C::SetBold_Func("hit"), "<b>hit</b>");
    EXPECT_EQ(RichText_C::SetSize_Func("hit", 40), "<size=40>hit</size>");
    // Alpha is written as a fourth byte: 0.5 * 255 is 127.5, rounded up to 128, which is 80 in
    // hex.
    EXPECT_EQ(RichText_C::SetColor_Func("hit", {1, 0, 0, 0.5f}), "<color=#FF000080>hit</color>");
}

struct Formatter : StringFormat_C::IFormatter {
    int n;
    explicit Formatter(int n_) : n(n_) {}
    int FormattingNum() const override { return n; }
    // Echoing the id makes the output show which argument filled which placeholder, even when they
    // appear out of order.
    std::string GetFormattingStr_Func(int id) override { return "#" + std::to_string(id); }
};

TEST(Texts, FormatterFillsUpToFiveArguments) {
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    Formatter zero(0), two(2), five(5), six(6);
    EXPECT_EQ(StringFormat_C::GetFormatting_Func("{0} and {1}", zero), "{0} and {1}");
    EXPECT_EQ(StringFormat_C::GetFormatting_Func("{1} then {0}", two), "#1 then #0");
    EXPECT_EQ(StringFormat_C::GetFormatting_Func("{0}{1}{2}{3}{4}", five), "#0#1#2#3#4");
    // Six is over the limit of five, so the text comes back unformatted and the count is logged.
    EXPECT_EQ(StringFormat_C::GetFormatting_Func("{0}", six), "{0}");
    EXPECT_TRUE(log.Contains("_formattingNum : 6"));
    engine::Log::SetQuiet(false);
}

class Filter : public engine::Component, public Debug_C::IDebug_C {
    BRINDLE_COMPONENT(Filter, engine::Component)
public:
    bool IsLogType_Func(Debug_C::PrintLogType type) override {
        // Tests for a shared bit, so a combined type passes as long as MonsterSpawn is among its
        // flags.
        return (type & Debug_C::PrintLogType::MonsterSpawn) != Debug_C::PrintLogType::None;
    }
};

TEST(TaggedLog, LinesCarryTheTagNamesAndTheFilterDecides) {
    using T = Debug_C::PrintLogType;
    struct Row {
        T type;
        const char* line;
    };
    // Combined flags are listed by name, joined with commas, but the three DB flags together print
    // as the single name DB_Json. A bit without a name prints as its number.
    const Row rows[] = {{T::MonsterSpawn, "MonsterSpawn : x"},
                        {T::HeroAni | T::MonsterSpawn, "HeroAni, MonsterSpawn : x"},
                        {T::DB_ExcelToString | T::DB_StringToJson | T::DB_ExcelToString_IgnoreCol, "DB_Json : x"},
                        {T::All, "All : x"},
                        {T::None, "None : x"},
                        {static_cast<T>(1), "1 : x"}};
    for (const Row& r : rows) EXPECT_EQ(Debug_C::GetLine_Func("x", r.type), r.line);

    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    // The line is written although no filter is installed, a state in which IsLogType_Func answers
    // false.
    Debug_C::Warning_Func("spawned", T::MonsterSpawn);
    EXPECT_TRUE(log.Contains("MonsterSpawn : spawned"));
    engine::Log::SetQuiet(false);

    EXPECT_FALSE(Debug_C::IsLogType_Func(T::MonsterSpawn));
    {
        engine::World world;
        Filter* filter = world.CreateObject("Filter")->AddComponent<Filter>();
        Debug_C::Init_Func(filter);
        EXPECT_TRUE(Debug_C::IsLogType_Func(T::MonsterSpawn));
        EXPECT_FALSE(Debug_C::IsLogType_Func(T::Tile));
    }
    EXPECT_FALSE(Debug_C::IsLogType_Func(T::MonsterSpawn));  // the filter went with its world

    struct PlainFilter : Debug_C::IDebug_C {
        bool IsLogType_Func(Debug_C::PrintLogType) override { return true; }
    } plain;
    Debug_C::Init_Func(&plain);  // not an engine object: kept as it is
    EXPECT_TRUE(Debug_C::IsLogType_Func(T::MonsterSpawn));
    // plain lives on this function's stack, so the global filter must be cleared before the test
    // returns or it would be left dangling.
    Debug_C::Init_Func(nullptr);
    EXPECT_FALSE(Debug_C::IsLogType_Func(T::MonsterSpawn));
}

TEST(Enums, CachedNamesAndParses) {
    using C = Enum_C::EnumContainer<Fruit>;
    EXPECT_EQ(Enum_C::ToString_Func(Fruit::Cherry), "Cherry");
    // A value without a name is printed as its number.
    EXPECT_EQ(C::ToString_NoGC_Func(static_cast<Fruit>(3)), "3");
    EXPECT_EQ(C::GetEnumItemAll_Func(), (std::vector<Fruit>{Fruit::Apple, Fruit::Banana, Fruit::Cherry}));
    EXPECT_EQ(C::EnumByIntDic.at(Fruit::Cherry), 5);

    Fruit f = Fruit::Cherry;
    EXPECT_TRUE(C::TryToEnum_Func("Banana", f));
    EXPECT_EQ(f, Fruit::Banana);
    EXPECT_FALSE(C::TryToEnum_Func("banana", f));
    // A failed parse sets the output to the zero value, so f does not stay at Banana. This parse
    // is case-sensitive, unlike ToEnum_NoGC_Func below.
    EXPECT_EQ(f, Fruit::Apple);
    EXPECT_FALSE(C::TryToEnum_Func("  ", f));

    EXPECT_EQ(C::ToEnum_NoGC_Func("cherry"), Fruit::Cherry);  // parsed ignoring case, then cached
    EXPECT_TRUE(C::IsEnum_Func("cherry"));
    // Empty text gives the zero value without throwing, while an unknown name throws. IsEnum_Func
    // still answers false for empty text, which tells it apart from a real "Apple".
    EXPECT_EQ(C::ToEnum_NoGC_Func(""), Fruit::Apple);
    EXPECT_THROW(C::ToEnum_NoGC_Func("Durian"), engine::FormatError);
    EXPECT_FALSE(C::IsEnum_Func("Durian"));
    EXPECT_FALSE(C::IsEnum_Func(""));
}

}  // namespace util_test

namespace util_test {
BRINDLE_REGISTER(Filter)
}
