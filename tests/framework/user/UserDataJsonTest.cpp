/*
 * Checks how records with a templated Reflect method are turned into JSON and back. ReadRecord and
 * WriteRecord run on the two local structs, while UserData_C goes through its own ToJson_Func and
 * FromJson_Func. The fixture empties the network time servers and fixes the clock before a test
 * body runs, so members derived from the time do not depend on the machine. Input that cannot be
 * read is expected to throw UserDataJsonError with text that starts with the path of the offending
 * member.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/time/TimeSystem_Manager.h"
#include "framework/user/UserData_C.h"
#include "platform/core/World.h"
#include "platform/runtime/Clock.h"

using namespace engine;
using Brindle::FrameWork::ReadRecord;
using Brindle::FrameWork::UserData_C;
using Brindle::FrameWork::UserDataJsonError;
using Brindle::FrameWork::UserJson;
using Brindle::FrameWork::WriteRecord;

namespace {

// The defaults are part of the expectations: a key absent from the JSON leaves id at 0 and name at
// "none".
struct Entry {
    int id = 0;
    std::string name = "none";
    template <class V>
    void Reflect(V& v) {
        v.Field("id", id);
        v.Field("name", name);
    }
};

struct Holder {
    std::vector<std::shared_ptr<Entry>> entries;
    Entry single;
    // A one-byte member, so that 256, one past its maximum, can be shown to be refused instead of
    // wrapping to 0.
    unsigned char small = 7;
    template <class V>
    void Reflect(V& v) {
        v.Field("entries", entries);
        v.Field("single", single);
        v.Field("small", small);
    }
};

struct UserDataJsonTest : ::testing::Test {
    World world;
    std::unique_ptr<ScopedClock> clock;
    void SetUp() override {
        NetworkTimeSettings offline;
        offline.servers.clear();
        Brindle::TimeSystem_Manager::SetNetworkTimeSettings(offline);
        clock = std::make_unique<ScopedClock>([] { return DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc); });
    }
};

TEST_F(UserDataJsonTest, WritesEveryMemberAndTheTickWithItsReadOnlyMembers) {
    UserData_C record;
    record.lastOffTime = Brindle::DateTimeTick(DateTime(2025, 12, 31, 23, 0, 0));
    const UserJson j = record.ToJson_Func();
    EXPECT_EQ(j["playtime"], 0);
    EXPECT_EQ(j["isBgmOn"], true);
    EXPECT_EQ(j["isSfxOn"], true);
    EXPECT_EQ(j["langTypeID"], 10);
    EXPECT_EQ(j["lastOffTime"]["tick"], DateTime(2025, 12, 31, 23, 0, 0).Ticks());
    EXPECT_EQ(j["lastOffTime"]["GetTimeStr"], "12/31/2025 23:00:00");
    EXPECT_EQ(j["lastOffTime"]["IsEmpty"], false);
    // Their presence is checked and their values are left open.
    for (const char* member : {"GetTime", "GetRemainTime", "GetPassTime"})
        EXPECT_TRUE(j["lastOffTime"].contains(member)) << member;
}

TEST_F(UserDataJsonTest, ReadingTakesThePresentMembersOnlyTickFromTimesAndIgnoresUnknownOnes) {
    UserData_C record;
    // 12.0 is accepted for playtime because its value is whole; 1.5 is refused further down. The
    // other members of lastOffTime contradict the tick or have the wrong kind, and must neither
    // change the result nor raise an error.
    record.FromJson_Func(UserJson::parse(R"({
        "isSfxOn": false, "playtime": 12.0, "unknown": [1, {"x": 2}],
        "lastOffTime": {"tick": 5000, "GetTime": "2099-01-01T00:00:00", "IsEmpty": true, "GetTimeStr": 3}})"));
    EXPECT_FALSE(record.isSfxOn);
    EXPECT_TRUE(record.isBgmOn);
    EXPECT_EQ(record.playtime, 12);
    EXPECT_EQ(record.langTypeID, 10);
    EXPECT_EQ(record.lastOffTime.tick, 5000);
}

TEST_F(UserDataJsonTest, ListsRecreateTheirEntriesAndNullEntriesAreDropped) {
    Holder h;
    ReadRecord(UserJson::parse(
                   R"({"entries": [{"id": 1}, null, {"id": 2, "name": "b", "more": 0}], "single": {"name": "s"}})"),
               h);
    // The null takes no slot, so the object with id 2 ends up at index 1.
    ASSERT_EQ(h.entries.size(), 2u);
    EXPECT_EQ(h.entries[0]->id, 1);
    EXPECT_EQ(h.entries[0]->name, "none");
    EXPECT_EQ(h.entries[1]->name, "b");
    EXPECT_EQ(h.single.id, 0);
    EXPECT_EQ(h.single.name, "s");
    EXPECT_EQ(WriteRecord(h)["entries"], UserJson::parse(R"([{"id": 1, "name": "none"}, {"id": 2, "name": "b"}])"));
}

TEST_F(UserDataJsonTest, AMemberOfTheWrongKindNamesItsPath) {
    // 3000000000 does not fit a signed 32-bit integer. The last two ticks fit in 64 bits and still
    // have to be refused.
    struct Case {
        const char* text;
        const char* path;
    } cases[] = {
        {R"({"isBgmOn": 1})", "isBgmOn"},
        {R"({"playtime": 1.5})", "playtime"},
        {R"({"playtime": 3000000000})", "playtime"},
        {R"({"langTypeID": "10"})", "langTypeID"},
        {R"({"lastOffTime": 5})", "lastOffTime"},
        {R"({"lastOffTime": {"tick": "soon"}})", "lastOffTime.tick"},
        {R"({"lastOffTime": {"tick": -1}})", "lastOffTime.tick"},
        {R"({"lastOffTime": {"tick": 9223372036854775807}})", "lastOffTime.tick"},
    };
    for (const Case& c : cases) {
        UserData_C record;
        try {
            record.FromJson_Func(UserJson::parse(c.text));
            ADD_FAILURE() << c.text << " was read";
        } catch (const UserDataJsonError& e) {
            // rfind with position 0 can match at the start of the text and nowhere else, so this
            // is a prefix test that yields 0 or npos.
            EXPECT_EQ(std::string(e.what()).rfind(c.path, 0), 0u) << c.text << ": " << e.what();
        }
    }
    // List positions in a path count from zero, so a fault in the second entry reads
    // entries[1].id.
    struct NestedCase {
        const char* text;
        const char* path;
    } nested[] = {
        {R"({"entries": [{"id": 1}, {"id": true}]})", "entries[1].id"},
        {R"({"entries": {"id": 1}})", "entries"},
        {R"({"single": [1]})", "single"},
        {R"({"small": 256})", "small"},
    };
    for (const NestedCase& c : nested) {
        Holder h;
        try {
            ReadRecord(UserJson::parse(c.text), h);
            ADD_FAILURE() << c.text << " was read";
        } catch (const UserDataJsonError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.path, 0), 0u) << c.text << ": " << e.what();
        }
    }
}

}  // namespace
