/*
 * Pins how device locale strings, stored numbers and typed text turn into SystemLanguage values,
 * by tables of input and expected result. LanguageFromLocale falls back to Unknown for text it
 * can't place, while ParseLanguage reports such text with an empty optional. The number table ties
 * enum values to fixed integers, so inserting or reordering enumerators fails here before it
 * changes the meaning of stored data.
 */
#include "platform/device/SystemLanguage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct LocaleCase {
    const char* locale;
    SystemLanguage expected;
};

TEST(SystemLanguage, LocalesMapToEngineNumbers) {
    // For Chinese the script tag outranks the region: zh_HK.Big5 is Traditional by its region, yet
    // zh-Hans-HK is Simplified, and a bare zh stays the general Chinese value. Letter case,
    // encoding and @ suffixes do not change the result, and a full name such as korean is not a
    // locale.
    const LocaleCase cases[] = {
        {"ko_KR.UTF-8", SystemLanguage::Korean},
        {"ko", SystemLanguage::Korean},
        {"en_US", SystemLanguage::English},
        {"en-GB", SystemLanguage::English},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.Big5", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"pt_BR", SystemLanguage::Portuguese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"de_DE@euro", SystemLanguage::German},
        {"sr_RS@latin", SystemLanguage::SerboCroatian},
        {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"he_IL", SystemLanguage::Hebrew},
        {"AR_EG", SystemLanguage::Arabic},
        {"C", SystemLanguage::Unknown},
        {"C.UTF-8", SystemLanguage::Unknown},
        {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
        {"hi_IN", SystemLanguage::Unknown},
        {"!!garbage!!", SystemLanguage::Unknown},
        {"k", SystemLanguage::Unknown},
        {"_KR", SystemLanguage::Unknown},
        {"korean", SystemLanguage::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageFromLocale(c.locale), c.expected) << "'" << c.locale << "'";
    }
}

TEST(SystemLanguage, NumbersMatchTheSavedRecord) {
    // The saved user record and the localization table store these numbers.
    const std::pair<SystemLanguage, int> numbers[] = {
        {SystemLanguage::Afrikaans, 0},
        {SystemLanguage::Arabic, 1},
        {SystemLanguage::English, 10},
        {SystemLanguage::French, 14},
        {SystemLanguage::German, 15},
        {SystemLanguage::Japanese, 22},
        {SystemLanguage::Korean, 23},
        {SystemLanguage::Lithuanian, 25},
        {SystemLanguage::Portuguese, 28},
        {SystemLanguage::Russian, 30},
        {SystemLanguage::Spanish, 34},
        {SystemLanguage::ChineseSimplified, 40},
        {SystemLanguage::ChineseTraditional, 41},
        {SystemLanguage::Unknown, 42},
    };
    for (auto [language, number] : numbers) EXPECT_EQ(static_cast<int>(language), number) << LanguageName(language);
    EXPECT_EQ(LanguageName(SystemLanguage::SerboCroatian), "SerboCroatian");
    // 99 lies past 42, the highest number in the table, so the name lookup must cope with a cast
    // value that has no enumerator.
    EXPECT_EQ(LanguageName(static_cast<SystemLanguage>(99)), "Unknown");
}

TEST(SystemLanguage, ParseAcceptsNumbersNamesAndLocales) {
    // Unknown is a valid answer and differs from no answer: 42 and the word Unknown both parse,
    // while 43, the next number, gives nullopt. The empty string gives nullopt here but Unknown
    // from LanguageFromLocale. 23x fails because the whole text must be a number, not just its
    // start.
    const std::pair<const char*, std::optional<SystemLanguage>> cases[] = {
        {"23", SystemLanguage::Korean},
        {"0", SystemLanguage::Afrikaans},
        {"42", SystemLanguage::Unknown},
        {"korean", SystemLanguage::Korean},
        {"ChineseTraditional", SystemLanguage::ChineseTraditional},
        {"Unknown", SystemLanguage::Unknown},
        {"ja", SystemLanguage::Japanese},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"43", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"klingon", std::nullopt},
        {"23x", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseLanguage(text), expected) << "'" << text << "'";
}

}  // namespace
}  // namespace engine
