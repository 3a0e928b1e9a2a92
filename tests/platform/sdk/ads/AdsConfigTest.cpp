// The placements configuration: the shipped file and the errors a bad one gives.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/assets/Assets.h"
#include "platform/sdk/ads/AdsConfig.h"

using namespace engine;

namespace {

// Guards the data file itself rather than the parser: Load reads the shipped placements, and the
// four ids below have to exist with the stated platform and kind. A renamed id or a removed ad in
// the file fails here instead of in the running game.
TEST(AdsConfigFile, ShippedFileHasEveryPlacementTheGameUsesAndEachOneFills) {
    AdsConfig config = AdsConfig::Load();
    struct Expected {
        const char* id;
        const char* platform;
        AdKind kind;
    };
    for (const Expected& e : {Expected{"Rewarded_Android", "Android", AdKind::Rewarded},
                              Expected{"Interstitial_Android", "Android", AdKind::Interstitial},
                              Expected{"Rewarded_iOS", "iOS", AdKind::Rewarded},
                              Expected{"Interstitial_iOS", "iOS", AdKind::Interstitial}}) {
        const PlacementConfig* p = config.FindPlacement(e.id);
        // ASSERT rather than EXPECT, because the next lines dereference p and a missing placement
        // returns null.
        ASSERT_NE(p, nullptr) << e.id;
        EXPECT_EQ(p->platform, e.platform) << e.id;
        EXPECT_EQ(p->kind, e.kind) << e.id;
        // A placement that no house ad fits still parses, but loading it reports NoFill, so the
        // shipped file is checked for it here.
        EXPECT_FALSE(config.HouseAdsFor(p->kind).empty()) << e.id << " would never fill";
    }
    for (const HouseAd& ad : config.houseAds) {
        // Parse does not look pictures up. A wrong path would otherwise surface only when a
        // placement is loaded, as an InternalError report.
        SpritePtr s = Assets::LoadSprite(ad.picture);
        EXPECT_GT(s->Width(), 0) << ad.id;
        EXPECT_FALSE(ad.line.empty()) << ad.id;
        // The game runs in Korean and English: each ad speaks both.
        for (SystemLanguage language : {SystemLanguage::Korean, SystemLanguage::English})
            EXPECT_EQ(ad.lines.count(language), 1u) << ad.id << " has no " << LanguageName(language) << " line";
        // LineFor falls back to another language when one is absent, so differing results show
        // that Korean and English have texts of their own and not one text entered twice.
        EXPECT_NE(ad.LineFor(SystemLanguage::Korean), ad.LineFor(SystemLanguage::English)) << ad.id;
    }
    // These sprites are named here directly and not through a houseAds entry, so the loop above
    // does not cover them.
    for (const char* chrome : {"ads/close", "ads/countdown", "ads/button"})
        EXPECT_NO_THROW(Assets::LoadSprite(chrome)) << chrome;
}

// The input leaves out skippable, url and kinds. The results pin what absence means: not
// skippable, no url, and an ad that fits both kinds.
TEST(AdsConfigFile, OptionalMembersTakeTheirDefaults) {
    // The 0.5 also shows that a countdown may be a fraction of a second; the rule is above 0, not
    // at least 1.
    AdsConfig c = AdsConfig::Parse(Json::parse(R"({"placements": [{"id": "P", "platform": "iOS", "kind": "rewarded",
        "countdownSeconds": 0.5}], "houseAds": [{"id": "a", "picture": "ads/pictures/heroes", "line": "x"}]})"),
                                   "f.json");
    EXPECT_FALSE(c.placements[0].skippable);
    EXPECT_DOUBLE_EQ(c.placements[0].countdownSeconds, 0.5);
    EXPECT_TRUE(c.houseAds[0].url.empty());
    EXPECT_TRUE(c.houseAds[0].Fits(AdKind::Rewarded) && c.houseAds[0].Fits(AdKind::Interstitial));
}

TEST(AdsConfigFile, ALineIsOneTextForEveryLanguageOrATextPerLanguage) {
    // Splices one raw JSON value in as the ad's line, so a case can pass either a quoted string or
    // an object. The ad is returned by value because the config it comes from is a temporary that
    // ends with the return statement.
    auto ad = [](const char* line) {
        std::string text =
            std::string(R"({"placements": [], "houseAds": [{"id": "a", "picture": "p", "line": )") + line + "}]}";
        return AdsConfig::Parse(Json::parse(text), "f.json").houseAds.at(0);
    };
    struct Case {
        const char* line;
        SystemLanguage language;
        const char* shown;
    };
    // The cases follow the lookup order: own language, then English, then the first language held.
    // Japanese with ko and en gives the English text. French with ko and ja has neither French nor
    // English and gives the Japanese text, although ko is written first, so "first" is not the
    // order in the file. The last case shows that a region suffix is accepted with either "_" or
    // "-": ko_KR counts as Korean.
    for (const Case& c : {
             Case{R"("Hold the line")", SystemLanguage::Korean, "Hold the line"},
             Case{R"("Hold the line")", SystemLanguage::English, "Hold the line"},
             Case{R"({"ko": "선을 지켜라", "en": "Hold the line"})", SystemLanguage::Korean, "선을 지켜라"},
             Case{R"({"ko": "선을 지켜라", "en": "Hold the line"})", SystemLanguage::English, "Hold the line"},
             // A language without its own text reads English, else the first language's.
             Case{R"({"ko": "선을 지켜라", "en": "Hold the line"})", SystemLanguage::Japanese, "Hold the line"},
             Case{R"({"ko": "선을 지켜라", "en": "Hold the line"})", SystemLanguage::Unknown, "Hold the line"},
             Case{R"({"ko": "선을 지켜라", "ja": "ラインを守れ"})", SystemLanguage::French, "ラインを守れ"},
             Case{R"({"ko_KR": "선을 지켜라", "en-US": "Hold the line"})", SystemLanguage::Korean, "선을 지켜라"},
         }) {
        EXPECT_EQ(ad(c.line).LineFor(c.language), c.shown) << c.line << " in " << LanguageName(c.language);
    }
}

// One malformed configuration and the place its error must name. A null placement or houseAd
// stands for a valid entry, so a case breaks one array while the other stays good and cannot be
// the source of the error.
struct BadConfig {
    const char* name;
    // Pasted between the array's brackets as it is, so it may hold two entries separated by a
    // comma, as DuplicateId does, or something that is not an object.
    const char* placement;  // replaces the one placement entry
    const char* houseAd;    // replaces the one house ad entry
    // A case may give just a fragment of the message when the exact wording does not matter, as
    // UnknownPlatform does by stopping after the field name.
    const char* where;      // expected in the message after the file name
};

class AdsConfigError : public ::testing::TestWithParam<BadConfig> {};

// Builds a whole document from the case and expects Parse to throw AssetError. Another exception
// type is not caught here and fails the test, so the fragments must themselves be well-formed
// JSON.
TEST_P(AdsConfigError, NamesTheFileTheEntryAndTheField) {
    const BadConfig& c = GetParam();
    std::string text =
        std::string(R"({"placements": [)") +
        (c.placement ? c.placement
                     : R"({"id": "P", "platform": "Android", "kind": "rewarded", "countdownSeconds": 3})") +
        R"(], "houseAds": [)" +
        (c.houseAd ? c.houseAd : R"({"id": "a", "picture": "ads/pictures/heroes", "line": "x"})") + "]}";
    try {
        AdsConfig::Parse(Json::parse(text), "ads/Bad.json");
        FAIL() << "accepted " << text;
    } catch (const AssetError& e) {
        std::string m = e.what();
        // rfind with start position 0 can match only at the beginning, which makes this a
        // starts-with check: the message has to open with the name that was passed to Parse.
        EXPECT_EQ(m.rfind("ads/Bad.json: ", 0), 0u) << m;
        EXPECT_NE(m.find(c.where), std::string::npos) << m;
    }
}

// The expected places follow one pattern: array and index, the id in quotes if the entry has one,
// then the field. A missing id therefore gives "placements[0].id" and a bad kind gives
// "placements[0] 'P'.kind". Duplicates are blamed on the later entry, hence index 1. Unknown
// members are errors so that a misspelling such as "skipable" is reported instead of leaving the
// default in force. The codes en and en_GB both mean English, so together they count as two texts
// for one language.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdsConfigError,
    ::testing::Values(
        BadConfig{"NoId", R"({"platform": "Android", "kind": "rewarded", "countdownSeconds": 3})", nullptr,
                  "placements[0].id: missing"},
        BadConfig{"UnknownKind", R"({"id": "P", "platform": "Android", "kind": "banner", "countdownSeconds": 3})",
                  nullptr, "placements[0] 'P'.kind: expected \"rewarded\" or \"interstitial\", got \"banner\""},
        BadConfig{"UnknownPlatform", R"({"id": "P", "platform": "Windows", "kind": "rewarded", "countdownSeconds": 3})",
                  nullptr, "placements[0] 'P'.platform"},
        BadConfig{"ZeroCountdown", R"({"id": "P", "platform": "Android", "kind": "rewarded", "countdownSeconds": 0})",
                  nullptr, "placements[0] 'P'.countdownSeconds: expected a number of seconds above 0"},
        BadConfig{"TextCountdown", R"({"id": "P", "platform": "Android", "kind": "rewarded", "countdownSeconds": "5"})",
                  nullptr, "'P'.countdownSeconds"},
        BadConfig{"UnknownMember",
                  R"({"id": "P", "platform": "Android", "kind": "rewarded", "countdownSeconds": 3, "skipable": true})",
                  nullptr, "placements[0] 'P'.skipable: unknown member"},
        BadConfig{"DuplicateId",
                  R"({"id": "P", "platform": "Android", "kind": "rewarded", "countdownSeconds": 3},
                     {"id": "P", "platform": "iOS", "kind": "rewarded", "countdownSeconds": 3})",
                  nullptr, "placements[1] 'P'.id: placement id used twice"},
        BadConfig{"PlacementNotAnObject", R"("P")", nullptr, "placements[0]: expected an object"},
        BadConfig{"AdIdTwice", nullptr,
                  R"({"id": "a", "picture": "p", "line": "x"}, {"id": "a", "picture": "q", "line": "y"})",
                  "houseAds[1] 'a'.id: house ad id used twice"},
        BadConfig{"AdUnknownMember", nullptr, R"({"id": "a", "picture": "p", "line": "x", "link": "y"})",
                  "houseAds[0] 'a'.link: unknown member"},
        BadConfig{"AdWithoutPicture", nullptr, R"({"id": "a", "line": "x"})", "houseAds[0] 'a'.picture: missing"},
        BadConfig{"AdWithUnsafeUrl", nullptr,
                  R"({"id": "a", "picture": "p", "line": "x", "url": "file:///etc/passwd"})",
                  "houseAds[0] 'a'.url: not an http, https or mailto link"},
        BadConfig{"AdWithBadKind", nullptr, R"({"id": "a", "picture": "p", "line": "x", "kinds": ["video"]})",
                  "houseAds[0] 'a'.kinds[0]"},
        BadConfig{"AdWithoutLine", nullptr, R"({"id": "a", "picture": "p"})", "houseAds[0] 'a'.line: missing"},
        BadConfig{"AdWithEmptyLine", nullptr, R"({"id": "a", "picture": "p", "line": ""})",
                  "houseAds[0] 'a'.line: must not be empty"},
        BadConfig{"AdWithNumberLine", nullptr, R"({"id": "a", "picture": "p", "line": 7})",
                  "houseAds[0] 'a'.line: expected a text or an object of texts by language code, got 7"},
        BadConfig{"AdWithNoLanguages", nullptr, R"({"id": "a", "picture": "p", "line": {}})",
                  "houseAds[0] 'a'.line: expected a text or an object"},
        BadConfig{"AdWithUnknownLanguage", nullptr,
                  R"({"id": "a", "picture": "p", "line": {"en": "x", "klingon": "y"}})",
                  "houseAds[0] 'a'.line.klingon: not a language code"},
        BadConfig{"AdWithEmptyLanguageText", nullptr, R"({"id": "a", "picture": "p", "line": {"en": "x", "ko": ""}})",
                  "houseAds[0] 'a'.line.ko: must not be empty"},
        BadConfig{"AdWithLanguageTextNotText", nullptr, R"({"id": "a", "picture": "p", "line": {"ko": ["x"]}})",
                  "houseAds[0] 'a'.line.ko: expected a string"},
        BadConfig{"AdWithALanguageTwice", nullptr, R"({"id": "a", "picture": "p", "line": {"en": "x", "en_GB": "y"}})",
                  "houseAds[0] 'a'.line.en_GB: a second text for English"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers text that fails before there is any JSON to check, which needs Load and a real file
// because the other error cases hand Parse a finished Json value.
TEST(AdsConfigFile, TextTheParserRejectsFailsWithTheFileAndPlace) {
    auto saved = ResourcePath::Root();
    // The process id in the directory name keeps test processes running at the same time out of
    // each other's files.
    auto root = std::filesystem::temp_directory_path() / ("brindle_adsjson_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "ads");
    // The resource root is shared static state. Load("ads/Over") now resolves to ads/Over.json
    // under the temporary directory.
    ResourcePath::SetRoot(root);
    std::ofstream(root / "ads" / "Over.json")
        << "{\"placements\": [{\"id\": \"P\",\n\"countdownSeconds\": 1e400}], \"houseAds\": []}";
    try {
        AdsConfig::Load("ads/Over");
        // ADD_FAILURE records the failure and carries on, where FAIL would return and skip the
        // restoring of the root below.
        ADD_FAILURE() << "loaded";
    } catch (const AssetError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Over.json: not valid JSON: line 2"), std::string::npos) << m;
    }
    // Put back before the directory is removed, since later tests in this process load their
    // assets through the same root.
    ResourcePath::SetRoot(saved);
    std::filesystem::remove_all(root);
}

}  // namespace
