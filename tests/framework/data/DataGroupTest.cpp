/*
 * Checks keyed record tables: loading them from JSON, lining the records up at initialization, and
 * reaching them by position or by key. Both ways lead to the same record objects. GetData_Func
 * answers the first record for a missing key or a position past the end, whereas TryGetData_Func
 * and IsContain_Func report the miss; a negative position or an empty table throws. Malformed
 * files are rejected while loading, before any lookup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"
#include "tests/framework/data/DataFixtures.h"
#include "BrindleSourceDir.h"

using namespace engine;
using data_test::Fruit;
using data_test::FruitGroup;

namespace {

// Swaps the resource root for the lifetime of the object. It has to exist before a table is
// loaded, and it restores the old root even when a test leaves early.
struct FixtureRoot {
    std::filesystem::path old = ResourcePath::Root();
    FixtureRoot() {
        ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/data/fixtures");
    }
    ~FixtureRoot() { ResourcePath::SetRoot(old); }
};

struct DataGroupTest : ::testing::Test {
    // Declared before world, so the root is set before the world exists and restored after it is
    // destroyed.
    FixtureRoot root;
    World world;
    FruitGroup* table = nullptr;
    void SetUp() override {
        table = world.LoadDataAsset<FruitGroup>("data/Fruit");
        // ASSERT macros return from the function, which a constructor does not allow, so the
        // loading is done in SetUp.
        ASSERT_NE(table, nullptr);
        table->Init_Func();
    }
};

TEST_F(DataGroupTest, InitLinesRecordsUpInFileOrderAndRunsTheirHooks) {
    ASSERT_EQ(table->GetDataNum(), 3);
    // The label is filled by the record's own hook during initialization, so it shows that the
    // hook ran on this record.
    EXPECT_EQ(table->GetDataArr()[0]->label, "Apple:3");
    EXPECT_EQ(table->GetDataArr()[1]->label, "Pear:5");
    EXPECT_EQ(table->GetDataArr()[2]->label, "Fig:7");
    EXPECT_EQ(table->projectInits, 1);
    // File order, not sorted order, which would put fig before pear.
    EXPECT_EQ(table->GetKeyArr(), (std::vector<std::string>{"apple", "pear", "fig"}));
    // The position and the key reach the same record.
    EXPECT_EQ(table->GetData_Func(1), table->GetData_Func("pear"));
}

// With three records the positions 0 to 2 are valid, and 3 or 1000 falls back to record 0. A
// caller cannot tell this fallback from a real hit on the first record; TryGetData_Func can.
TEST_F(DataGroupTest, LookupsAnswerTheFirstRecordForMissingKeysAndPositions) {
    struct Case {
        const char* what;
        Fruit* got;
        const char* name;
    } cases[] = {
        {"index 0", table->GetData_Func(0), "Apple"},
        {"index 2", table->GetData_Func(2), "Fig"},
        {"index 3 = count", table->GetData_Func(3), "Apple"},
        {"index far past the end", table->GetData_Func(1000), "Apple"},
        {"key present", table->GetData_Func("fig"), "Fig"},
        {"key missing", table->GetData_Func("plum"), "Apple"},
        {"blank key", table->GetData_Func(""), "Apple"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.got, nullptr) << c.what;
        EXPECT_EQ(c.got->name, c.name) << c.what;
    }
}

TEST(DataGroupBeforeInit, ATableReadBeforeItsInitializationAnswersItsRecordsAndSaysSo) {
    FixtureRoot root;
    World world;
    LogCapture log;
    Log::SetQuiet(true);
    FruitGroup* table = world.LoadDataAsset<FruitGroup>("data/Fruit");
    ASSERT_NE(table, nullptr);
    // Init_Func has not run yet, but count, position, key and array must already work.
    EXPECT_EQ(table->GetDataNum(), 3);
    EXPECT_EQ(table->GetData_Func(2)->name, "Fig");
    EXPECT_EQ(table->GetData_Func(1), table->GetData_Func("pear"));
    EXPECT_EQ(table->GetDataArr().size(), 3u);
    Log::SetQuiet(false);
    // Five reads came before initialization, yet the notice is logged once per table rather than
    // once per read.
    EXPECT_EQ(log.Count("read before its data manager initialized it"), 1) << log.Text();
    EXPECT_TRUE(log.Contains("data/Fruit")) << log.Text();
    // Initializing late still runs the hooks, so the label appears even though the record was read
    // earlier.
    table->Init_Func();
    EXPECT_EQ(table->GetData_Func(2)->label, "Fig:7");
}

TEST_F(DataGroupTest, NegativeIndexIsAnErrorNamingTheTable) {
    // Caught by hand instead of with EXPECT_THROW, because the message must name both the table
    // and the index.
    try {
        table->GetData_Func(-1);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("data/Fruit"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("-1"), std::string::npos) << e.what();
    }
}

TEST_F(DataGroupTest, TryGetAndContainAnswerFalseForBlankAndMissingKeys) {
    struct Case {
        const char* key;
        bool present;
    } cases[] = {{"pear", true}, {"", false}, {"   ", false}, {"plum", false}, {"Pear", false}};
    for (const Case& c : cases) {
        // A non-null junk pointer that is never dereferenced. A miss must overwrite it with null,
        // which a null starting value could not show.
        Fruit* found = reinterpret_cast<Fruit*>(0x1);
        EXPECT_EQ(table->TryGetData_Func(c.key, found), c.present) << "'" << c.key << "'";
        EXPECT_EQ(found != nullptr, c.present) << "'" << c.key << "'";
        // Keys are case-sensitive, so "Pear" misses where "pear" hits, and a key of spaces counts
        // as missing.
        EXPECT_EQ(table->IsContain_Func(c.key), c.present) << "'" << c.key << "'";
    }
}

TEST(DataGroupEmpty, AnEmptyTableFailsClearlyInsteadOfAnsweringGarbage) {
    FruitGroup empty;
    empty.Init_Func();
    EXPECT_EQ(empty.GetDataNum(), 0);
    // There is no first record to fall back on, so position 0 throws here although it is valid in
    // a filled table.
    EXPECT_THROW(empty.GetData_Func(0), std::out_of_range);
    EXPECT_THROW(empty.GetData_Func("apple"), std::out_of_range);
    Fruit* found = nullptr;
    EXPECT_FALSE(empty.TryGetData_Func("apple", found));
}

TEST(DataGroupLoad, MalformedTablesAreErrorsNamingFileKeyAndField) {
    FixtureRoot root;
    struct Case {
        const char* path;
        std::vector<std::string> mentions;
    } cases[] = {
        {"broken/DuplicateKey", {"DuplicateKey.json", "dataDic", "'apple'", "twice"}},
        {"broken/UnknownField", {"UnknownField.json", "'apple'", "colour"}},
        {"broken/NotPairs", {"NotPairs.json", "dataDic", "key"}},
    };
    for (const Case& c : cases) {
        // A fresh world for each file, so nothing from a failed load reaches the next case.
        World world;
        try {
            world.LoadDataAsset(c.path);
            // ADD_FAILURE records the failure and carries on, so the remaining files are still
            // tried; FAIL would leave the test.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const SceneError& e) {
            for (const std::string& m : c.mentions)
                EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << c.path << ": " << e.what();
        }
    }
}

}  // namespace
