/*
 * Maps between SystemLanguage values, their English names and the locale texts that systems
 * report. LanguageFromLocale cuts a locale down to its language code and looks that up in a table,
 * except for Chinese, where the later subtags choose the script. ParseLanguage accepts a number, a
 * name or a locale, tried in that order, and falls back on LanguageFromLocale for the last. The
 * functions work on constant tables and keep no state between calls.
 */
#include "platform/device/SystemLanguage.h"

#include <array>
#include <charconv>
#include <string>

namespace engine {
namespace {

// The position in this array is the numeric value of the enumerator: LanguageName and
// ParseLanguage cast straight between the two. The order must therefore match SystemLanguage, and
// a name inserted in the middle would shift the ones after it.
constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

// Codes are stored in lower case, since the lookup compares them with lowered text; several codes
// may lead to one language.
struct Code {
    std::string_view code;
    SystemLanguage language;
};

// ISO 639 codes, with the older and sibling codes systems still report.
constexpr Code kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},       {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},         {"he", SystemLanguage::Hebrew},        {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},     {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},     {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},        {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},       {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

// Folds ASCII letters only, so the result does not depend on the process locale.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool IsAlpha(std::string_view text) {
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return !text.empty();
}

// The first subtag that is recognised decides, so a script placed before a region wins: "hans_hk"
// is simplified although "hk" alone means traditional. Without a known subtag the answer is plain
// Chinese.
SystemLanguage Chinese(std::string_view rest) {
    // rest: the subtags after "zh", lower case, separated by '_' or '-'.
    std::size_t start = 0;
    // When `start` equals the size, the tag is empty and matches nothing; `start` then becomes
    // size + 1, which ends the loop. An empty `rest` takes that path at once.
    while (start <= rest.size()) {
        std::size_t end = rest.find_first_of("_-", start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view tag = rest.substr(start, end - start);
        if (tag == "hans" || tag == "cn" || tag == "sg" || tag == "my") return SystemLanguage::ChineseSimplified;
        if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return SystemLanguage::ChineseTraditional;
        start = end + 1;
    }
    return SystemLanguage::Chinese;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    auto n = static_cast<int>(language);
    // An enum can hold a value cast from any integer, so the index is checked before the array is
    // read.
    if (n < 0 || n >= static_cast<int>(kNames.size())) return "Unknown";
    return kNames[static_cast<std::size_t>(n)];
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // Drop ".codeset" and "@modifier".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // The views below point into this string, so it has to outlive them.
    std::string text = Lower(locale);
    std::size_t cut = text.find_first_of("_-");
    // Without a separator `cut` is npos and the whole text is the language. "pt_BR.UTF-8" has
    // become "pt_br" by now and yields "pt".
    std::string_view language = std::string_view(text).substr(0, cut);
    // The length check also turns away "C" and "POSIX", which name no language.
    if (language.size() < 2 || language.size() > 3 || !IsAlpha(language)) return SystemLanguage::Unknown;
    if (language == "zh") {
        return Chinese(cut == std::string::npos ? std::string_view() : std::string_view(text).substr(cut + 1));
    }
    for (const auto& code : kCodes) {
        if (code.code == language) return code.language;
    }
    return SystemLanguage::Unknown;
}

std::optional<SystemLanguage> ParseLanguage(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int number = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text; "12abc" goes on to the name and locale lookups
    // instead. A whole number outside 0 to 42 is rejected here and not tried as anything else.
    if (ec == std::errc() && ptr == text.data() + text.size()) {
        if (number < 0 || number >= static_cast<int>(kNames.size())) return std::nullopt;
        return static_cast<SystemLanguage>(number);
    }
    std::string lower = Lower(text);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The text "unknown" matches the last name and returns Unknown as a value, whereas text
        // that matches nothing returns nullopt.
        if (Lower(kNames[i]) == lower) return static_cast<SystemLanguage>(i);
    }
    SystemLanguage fromLocale = LanguageFromLocale(text);
    if (fromLocale == SystemLanguage::Unknown) return std::nullopt;
    return fromLocale;
}

}  // namespace engine
