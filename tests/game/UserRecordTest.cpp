/*
 * Checks how the player's record is read at start-up, corrected, and written back as JSON text.
 * Most tests put a text into the store under Key(), build a GameRun so that the systems load it,
 * then look at the record in memory, at the store and at the log. The order matters: the text must
 * be stored and the log capture created before the run, because loading happens inside its
 * constructor. A bad value costs its own member, a text that holds no record at all gives the
 * default one, and in both cases the original text is kept under the key with .unreadable added.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "tests/game/GameServicesFixture.h"

using namespace engine;
using game_test::GameRun;
using game_test::GameServicesTest;
using Json = nlohmann::json;

namespace {

TEST_F(GameServicesTest, FirstLaunchStartsFromTheProvidersDefaultRecordInTheDeviceLanguage) {
    GameRun run;
    // The reference below dereferences the pointer, so a missing record has to end the test here.
    ASSERT_NE(run.user->userData, nullptr);
    const UserData& d = *run.user->userData;
    EXPECT_EQ(d.userCommonData.bestStage, 1);
    EXPECT_EQ(d.userCommonData.tryCount, 0);
    EXPECT_FALSE(d.userCommonData.isTutorialDone);
    EXPECT_TRUE(d.isBgmOn);
    EXPECT_TRUE(d.isSfxOn);
    EXPECT_EQ(d.playtime, 0);
    // Korean is the device language the fixture sets, not a fixed default of the record.
    EXPECT_EQ(d.langTypeID, static_cast<int>(SystemLanguage::Korean));
    // Equality with the exact tick count is possible because the fixture pins the clock.
    EXPECT_EQ(d.lastOffTime.tick, now.Ticks());
    EXPECT_TRUE(d.userWealthDataList.empty());
    EXPECT_EQ(::UserSystem_Manager::Instance.Get(), run.user);
    // The layer-2 stamp asks for a save: the first frame writes the record.
    EXPECT_FALSE(Store().HasKey(Key()));
    run.loop.Step();
    // Ends the test when nothing was written, since parsing a missing text would throw instead of
    // giving a clear failure.
    ASSERT_TRUE(Store().HasKey(Key()));
    EXPECT_EQ(Json::parse(Store().GetString(Key()))["userCommonData"]["bestStage"], 1);
}

TEST_F(GameServicesTest, TheSavedTextUsesTheRecordsMemberNames) {
    GameRun run;
    // Gives the wealth list one entry, so that its saved form can be checked as well.
    run.user->wealth.TryGetWealthControl_Func(Brindle::FrameWork::UserSystem_Manager::WealthControl::Earn,
                                              WealthType::Gold, 50, false, false, false);
    // Writes the record without stepping a frame.
    run.save->OnApplicationEvent_Func();
    const Json saved = Json::parse(Store().GetString(Key()));
    // Collects the member names of an object. The JSON library keeps objects sorted by name, so
    // the expected lists are alphabetical and say nothing of the order in which members were
    // written.
    auto keys = [](const Json& j) {
        std::vector<std::string> out;
        for (auto& [k, v] : j.items()) out.push_back(k);
        return out;
    };
    EXPECT_EQ(keys(saved), (std::vector<std::string>{"isBgmOn", "isSfxOn", "langTypeID", "lastOffTime", "playtime",
                                                     "userCommonData", "userWealthDataList"}));
    // The saved time holds more than its tick: the names of its getters are members of the text
    // too, so the exact list is fixed here.
    EXPECT_EQ(keys(saved["lastOffTime"]),
              (std::vector<std::string>{"GetPassTime", "GetRemainTime", "GetTime", "GetTimeStr", "IsEmpty", "tick"}));
    EXPECT_EQ(saved["lastOffTime"]["tick"], now.Ticks());
    EXPECT_EQ(saved["lastOffTime"]["IsEmpty"], false);
    EXPECT_EQ(keys(saved["userCommonData"]), (std::vector<std::string>{"bestStage", "isTutorialDone", "tryCount"}));
    // Gold is saved as the number 1. Comparing parsed values, not text, leaves spacing and member
    // order out of the check.
    EXPECT_EQ(saved["userWealthDataList"], Json::parse(R"([{"wealthType": 1, "quantity": 50}])"));
}

// One stored text with what the record must hold after loading. The name becomes part of the
// test's name, so it has to be unique and keep to letters, digits and underscores.
struct SavedCase {
    const char* name;
    const char* text;
    int tryCount;
    int bestStage;
    bool bgm;
    size_t wealthEntries;
};

// Joins the service fixture, which supplies store and clock, with a parameter of its own type.
// WithParamInterface is used because the fixture already derives from the gtest base.
class SavedRecord : public GameServicesTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(SavedRecord, LoadsTheMembersPresentAndKeepsTheDefaultsOfTheOthers) {
    const SavedCase& c = GetParam();
    // Has to come before the run, which loads the record while it is constructed.
    Store().SetString(Key(), c.text);
    GameRun run;
    const UserData& d = *run.user->userData;
    EXPECT_EQ(d.userCommonData.tryCount, c.tryCount);
    EXPECT_EQ(d.userCommonData.bestStage, c.bestStage);
    EXPECT_EQ(d.isBgmOn, c.bgm);
    EXPECT_EQ(d.userWealthDataList.size(), c.wealthEntries);
    // The saved language stays; the device language is only for new records.
    EXPECT_EQ(d.langTypeID, 10);
    // Layer 2 stamped the last-off time after reading it.
    EXPECT_EQ(d.lastOffTime.tick, now.Ticks());
    // Unknown, missing, null and repeated members are ordinary input: none of them makes the
    // record count as unreadable, so no copy is set aside.
    EXPECT_FALSE(Store().HasKey(Key() + ".unreadable"));
}

// The first case has its try count 4, best stage 9 and music off read as saved although unknown
// members stand among them. Without common data the defaults are 0 tries and stage 1, and a null
// behaves just like an absent member. Two entries of the same wealth type leave one.
INSTANTIATE_TEST_SUITE_P(
    Game, SavedRecord,
    ::testing::Values(
        SavedCase{"unknown_member_and_no_wealth_list",
                  R"({"playtime": 0, "isBgmOn": false, "langTypeID": 10, "futureFeature": {"x": [1, 2]},
                      "lastOffTime": {"tick": 638000000000000000, "GetTime": "whatever", "IsEmpty": false},
                      "userCommonData": {"isTutorialDone": true, "tryCount": 4, "bestStage": 9, "extra": 1}})",
                  4, 9, false, 0},
        SavedCase{"no_common_data", R"({"langTypeID": 10, "userWealthDataList": [{"wealthType": 1, "quantity": 5}]})",
                  0, 1, true, 1},
        SavedCase{"nulls_count_as_missing",
                  R"({"langTypeID": 10, "userCommonData": null, "userWealthDataList": null, "isBgmOn": null})", 0, 1,
                  true, 0},
        SavedCase{
            "duplicate_wealth_type_keeps_the_first",
            R"({"langTypeID": 10, "userWealthDataList": [{"wealthType": 1, "quantity": 5}, {"wealthType": 1, "quantity": 9}]})",
            0, 1, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameServicesTest, ADuplicateWealthEntryKeepsTheFirstQuantity) {
    Store().SetString(
        Key(), R"({"userWealthDataList": [{"wealthType": 1, "quantity": 5}, {"wealthType": 1, "quantity": 9}]})");
    // Created before the run, because the complaint is logged during loading.
    LogCapture log;
    GameRun run{game_test::kQuietStart};
    // The first entry's 5 stands: the later 9 neither replaces it nor is added to give 14.
    EXPECT_EQ(run.user->wealth.GetQuantity_Func(WealthType::Gold), 5);
    EXPECT_TRUE(log.Contains("twice")) << log.Text();
}

TEST_F(GameServicesTest, AnUnreadableMemberTakesItsDefaultAndEveryOtherMemberIsKept) {
    // Two members are bad, at different depths: a try count that is a word and a negative tick.
    // Good members stand before, between and after them, so the test also shows that reading goes
    // on past a bad one.
    const std::string text = R"({"userCommonData": {"bestStage": 7, "tryCount": "many", "isTutorialDone": true},
                                 "isBgmOn": false, "playtime": 95, "lastOffTime": {"tick": -5},
                                 "userWealthDataList": [{"wealthType": 1, "quantity": 50}]})";
    Store().SetString(Key(), text);
    LogCapture log;
    GameRun run{game_test::kQuietStart};
    const UserData& d = *run.user->userData;
    EXPECT_EQ(d.userCommonData.bestStage, 7);
    EXPECT_TRUE(d.userCommonData.isTutorialDone);
    EXPECT_EQ(d.userCommonData.tryCount, 0);  // the bad member alone takes its default
    EXPECT_FALSE(d.isBgmOn);
    EXPECT_EQ(d.playtime, 95);
    EXPECT_EQ(d.lastOffTime.tick, now.Ticks());  // its default, then the start-up stamp
    EXPECT_EQ(run.user->wealth.GetQuantity_Func(WealthType::Gold), 50);
    // The copy is the whole original text, not just the bad members, so nothing that was saved is
    // lost.
    EXPECT_EQ(Store().GetString(Key() + ".unreadable"), text);
    EXPECT_TRUE(log.Contains("userCommonData.tryCount")) << log.Text();
    EXPECT_TRUE(log.Contains("lastOffTime.tick")) << log.Text();
}

// Saved counters no game can produce: each is set back into range at load,
// with a log line naming it, and the rest of the record is kept.
struct OutOfRangeCase {
    const char* name;
    const char* text;
    int tryCount, bestStage, gold;
    // Counted after loading: an entry with an unknown type is dropped, while one with a negative
    // quantity stays with its quantity set to 0.
    size_t wealthEntries;
    const char* logged;  // part of the log line; empty: nothing to say
};

class OutOfRangeRecord : public GameServicesTest, public ::testing::WithParamInterface<OutOfRangeCase> {};

TEST_P(OutOfRangeRecord, IsClampedAtLoadAndSaysWhat) {
    // The try count, best stage and gold are compared with the corrected values, while the
    // tutorial flag, true in each of the texts, stands for the untouched rest.
    const OutOfRangeCase& c = GetParam();
    Store().SetString(Key(), c.text);
    LogCapture log;
    GameRun run{game_test::kQuietStart};
    const UserData& d = *run.user->userData;
    EXPECT_EQ(d.userCommonData.tryCount, c.tryCount);
    EXPECT_EQ(d.userCommonData.bestStage, c.bestStage);
    EXPECT_TRUE(d.userCommonData.isTutorialDone) << "the rest of the record is kept";
    EXPECT_EQ(d.userWealthDataList.size(), c.wealthEntries);
    EXPECT_EQ(run.user->wealth.GetQuantity_Func(WealthType::Gold), c.gold);
    if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    } else {
        // A record within range must not bring a range complaint.
        EXPECT_FALSE(log.Contains("out of range")) << log.Text();
    }
    EXPECT_FALSE(Store().HasKey(Key() + ".unreadable")) << "a value set into range is no unreadable record";
}

// Tries are raised to at least 0 and the best stage to at least 1, so -3 tries become 0 and stages
// -2 and 0 both become 1. The log names a list entry by its index from 0: the negative gold is the
// second entry and appears as [1]. There both entries remain, while the entry with type 7 is
// removed and leaves one. The last case shows that the largest int is itself a valid count.
INSTANTIATE_TEST_SUITE_P(
    Game, OutOfRangeRecord,
    ::testing::Values(OutOfRangeCase{"negative_try_count",
                                     R"({"userCommonData": {"isTutorialDone": true, "tryCount": -3, "bestStage": 4}})",
                                     0, 4, 0, 0, "userCommonData.tryCount -3"},
                      OutOfRangeCase{"negative_best_stage",
                                     R"({"userCommonData": {"isTutorialDone": true, "tryCount": 6, "bestStage": -2}})",
                                     6, 1, 0, 0, "userCommonData.bestStage -2"},
                      OutOfRangeCase{"best_stage_zero",
                                     R"({"userCommonData": {"isTutorialDone": true, "tryCount": 6, "bestStage": 0}})",
                                     6, 1, 0, 0, "userCommonData.bestStage 0"},
                      OutOfRangeCase{"negative_gold",
                                     R"({"userCommonData": {"isTutorialDone": true},
                           "userWealthDataList": [{"wealthType": 2, "quantity": 3}, {"wealthType": 1, "quantity": -1000}]})",
                                     0, 1, 0, 2, "userWealthDataList[1].quantity -1000"},
                      OutOfRangeCase{"unknown_wealth_type",
                                     R"({"userCommonData": {"isTutorialDone": true},
                           "userWealthDataList": [{"wealthType": 7, "quantity": 5}, {"wealthType": 1, "quantity": 40}]})",
                                     0, 1, 40, 1, "unknown wealthType 7"},
                      OutOfRangeCase{
                          "largest_try_count_is_kept",
                          R"({"userCommonData": {"isTutorialDone": true, "tryCount": 2147483647, "bestStage": 21}})",
                          2147483647, 21, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The counts saturate at the largest int instead of wrapping (the sanitizer's overflow).
TEST_F(GameServicesTest, CountsAtTheLargestIntStayThere) {
    // The try count starts at the largest int, and the gold 47 below it.
    Store().SetString(Key(), R"({"userCommonData": {"tryCount": 2147483647},
                                 "userWealthDataList": [{"wealthType": 1, "quantity": 2147483600}]})");
    GameRun run;
    run.user->common.AddTryCount_Func();
    EXPECT_EQ(run.user->common.GetTryCount_Func(), 2147483647);
    // Earning 100 would give 2147483700, which is 53 too many. The gain is cut to what fits, and
    // the call still reports success.
    EXPECT_TRUE(run.user->wealth.TryGetWealthControl_Func(Brindle::FrameWork::UserSystem_Manager::WealthControl::Earn,
                                                          WealthType::Gold, 100, false, false, false));
    EXPECT_EQ(run.user->wealth.GetQuantity_Func(WealthType::Gold), 2147483647);
    run.save->OnApplicationEvent_Func();
    // The limit must also survive saving, not just hold in memory.
    EXPECT_EQ(Json::parse(Store().GetString(Key()))["userCommonData"]["tryCount"], 2147483647);
}

// One bad value, written as a piece of JSON text that the test joins to a fixed record. The piece
// is a std::string because some cases are put together from parts.
struct BadValueCase {
    const char* name;
    std::string members;  // the record's members beside userCommonData (tryCount 77, bestStage 6)
    int gold;
    const char* logged;  // the member path the log names
};

class BadValueInRecord : public GameServicesTest, public ::testing::WithParamInterface<BadValueCase> {};

// A value JSON cannot hold costs only its own member: the counters and the
// other members are read as saved, and the text is kept as it was.
TEST_P(BadValueInRecord, OnlyThatMemberTakesItsDefault) {
    const BadValueCase& c = GetParam();
    // The bad piece follows the counters and the music flag. The closing brace is added here, so a
    // piece must bring neither a brace for the record nor a trailing comma.
    const std::string text =
        R"({"userCommonData": {"bestStage": 6, "tryCount": 77}, "isBgmOn": false, )" + c.members + "}";
    Store().SetString(Key(), text);
    LogCapture log;
    GameRun run{game_test::kQuietStart};
    const UserData& d = *run.user->userData;
    EXPECT_EQ(d.userCommonData.tryCount, 77);
    EXPECT_EQ(d.userCommonData.bestStage, 6);
    EXPECT_FALSE(d.isBgmOn);
    EXPECT_EQ(run.user->wealth.GetQuantity_Func(WealthType::Gold), c.gold);
    EXPECT_EQ(Store().GetString(Key() + ".unreadable"), text);
    EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    EXPECT_TRUE(log.Contains("every other member is kept")) << log.Text();
}

// Placed after the bad value in two of the cases, so that finding the 50 gold proves that the
// members behind the bad one are read as well.
const std::string kGold50 = R"("userWealthDataList": [{"wealthType": 1, "quantity": 50}])";

// The number 1e400 is beyond what a double can hold, and NaN is no JSON token, so an ordinary
// strict parse would reject the entire text. In the NaN case the quantity itself is bad and gold
// falls to 0. The third case nests 300 arrays in a member the record does not know, which is still
// reported by its path.
INSTANTIATE_TEST_SUITE_P(
    Game, BadValueInRecord,
    ::testing::Values(
        BadValueCase{"playtime_out_of_range", R"("playtime": 1e400, )" + kGold50, 50, "playtime: '1e400'"},
        BadValueCase{"nan_gold", R"("playtime": 9, "userWealthDataList": [{"wealthType": 1, "quantity": NaN}])", 0,
                     "userWealthDataList[0].quantity: 'NaN'"},
        BadValueCase{"unknown_member_nested_too_deep",
                     R"("future": )" + std::string(300, '[') + std::string(300, ']') + ", " + kGold50, 50,
                     "future[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

// One damaged text and a part of the log line it must cause. Cases that leave out the last member
// describe a text from which no record can be read.
struct CorruptCase {
    const char* name;
    std::string text;
    const char* reason;        // part of the logged reason
    bool isRecordLost = true;  // false: one member is bad, the rest of the (here empty) record is read
};

class CorruptRecord : public GameServicesTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptRecord, StartsFromTheDefaultRecordAndKeepsTheTextAside) {
    const CorruptCase& c = GetParam();
    Store().SetString(Key(), c.text);
    LogCapture log;
    {
        // The run lives in an inner block, so the store is examined after its systems are gone.
        GameRun run{game_test::kQuietStart};
        ASSERT_NE(run.user->userData, nullptr);
        EXPECT_EQ(run.user->userData->userCommonData.bestStage, 1);
        EXPECT_EQ(run.user->userData->userCommonData.tryCount, 0);
        // A default record takes the device's language; a read record keeps its own (here the member's default).
        if (c.isRecordLost) {
            // Not checked for a record that was partly read, since such a record does not take the
            // device language.
            EXPECT_EQ(run.user->userData->langTypeID, static_cast<int>(SystemLanguage::Korean));
        }
        // Gives the save that start-up asked for its frame, so the store holds a newly written
        // record when the block ends.
        run.loop.StepFrames(2);
    }
    // The save during the run went to the main key and must have left this copy alone.
    EXPECT_EQ(Store().GetString(Key() + ".unreadable"), c.text);
    EXPECT_TRUE(log.Contains(Key() + ".unreadable")) << log.Text();
    EXPECT_TRUE(log.Contains(c.reason)) << log.Text();
    // The next save writes a good record; the kept text is still there.
    EXPECT_EQ(Json::parse(Store().GetString(Key()))["userCommonData"]["tryCount"], 0);
    EXPECT_EQ(Store().GetString(Key() + ".unreadable"), c.text);
}

// The cases fall into two groups. A cut-off text is not JSON, and null, an array or 42 are JSON
// but no object, so these lose the record. The cases marked false lose one member. Of the two deep
// ones, 47000 levels are refused for their depth, while 200 are accepted and fail because an array
// is no count. A bad number inside a cut-off text counts as a lost record, since the broken text
// outweighs the bad member.
INSTANTIATE_TEST_SUITE_P(
    Game, CorruptRecord,
    ::testing::Values(
        CorruptCase{"not_json", R"({"userCommonData": {"tryCount": 3)", "not JSON"},
        CorruptCase{"null_literal", "null", "no record"}, CorruptCase{"array", "[1, 2, 3]", "no record"},
        CorruptCase{"number", "42", "no record"},
        CorruptCase{"wrong_kind", R"({"userCommonData": {"tryCount": "many"}})", "userCommonData.tryCount", false},
        CorruptCase{"tick_out_of_range", R"({"lastOffTime": {"tick": -5}})", "lastOffTime.tick", false},
        CorruptCase{"overflowing_int", R"({"playtime": 99999999999})", "playtime", false},
        CorruptCase{"number_overflow", R"({"playtime": 1e400})", "playtime: '1e400' is out of range", false},
        CorruptCase{"nan_token", R"({"playtime": NaN})", "playtime: 'NaN' is not a JSON value", false},
        CorruptCase{"deep_member",
                    R"({"userCommonData": {"tryCount": )" + std::string(47000, '[') + std::string(47000, ']') + "}}",
                    "nested deeper than", false},
        CorruptCase{"bad_value_and_broken_text", R"({"playtime": 1e400, "tryCount": 3)", "not JSON"},
        CorruptCase{"deep_but_allowed",
                    R"({"userCommonData": {"tryCount": )" + std::string(200, '[') + std::string(200, ']') + "}}",
                    "userCommonData.tryCount", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
