/*
 * Loads scenes, templates and data assets from JSON and checks both the resulting objects and the
 * text of the errors. The fixture points the process-wide resource root at the test fixtures and
 * restores it afterwards; tests that need other content write temporary files and pass their path
 * or move the root. A successful load is checked by following references between the created
 * components. A failing one must throw a message that leads to the file, object and field, and
 * must leave the World empty. The last test sends a dumped tree through the loader again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CoreFixtures.h"
#include "platform/core/SceneLoader.h"
#include "BrindleSourceDir.h"

using namespace engine;
using coretest::Linker;
using coretest::SpecialLinker;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/platform/core/fixtures";

struct SceneLoadTest : ::testing::Test {
    // Read while the fixture is being constructed, which is before SetUp replaces the root, so
    // TearDown can put back the value from before the test.
    std::filesystem::path oldRoot = ResourcePath::Root();
    void SetUp() override { ResourcePath::SetRoot(kFixtures); }
    void TearDown() override { ResourcePath::SetRoot(oldRoot); }
};

TEST_F(SceneLoadTest, LoadsObjectsFieldsAndReferences) {
    World world;
    world.LoadSceneNow("linked");
    SceneObject* root = world.Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag, "Character");
    EXPECT_EQ(root->transform()->Position(), (Vector3{10, 20, 0}));
    auto* l = root->GetComponent<Linker>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->value, 7);
    // Colour channels are stored as fractions of 255, so an alpha of 128 becomes about 0.502. The
    // same division is written here so that the comparison can be exact.
    EXPECT_EQ(l->tint, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(l->offset, (Vector3{1, 2, 3}));
    // The child is inactive: found only through the hierarchy.
    EXPECT_EQ(world.Find("Child"), nullptr);
    SceneObject* child = root->transform()->GetChild(0)->gameObject();
    auto* special = child->GetComponent<SpecialLinker>();
    ASSERT_NE(special, nullptr);
    // Parent and child refer to each other, so neither could be fully resolved before the other
    // exists. References have to be filled in once both components have been made.
    EXPECT_EQ(l->peer.Get(), special);
    EXPECT_EQ(l->childTransform.Get(), child->transform());
    EXPECT_EQ(l->outside.Get(), world.Find("Outside"));
    ASSERT_EQ(l->list.size(), 2u);
    EXPECT_EQ(l->list[0].Get(), l);
    EXPECT_EQ(l->list[1].Get(), special);
    EXPECT_EQ(special->power, 4.0f);
    EXPECT_EQ(special->peer.Get(), l);
    EXPECT_FALSE(special->Awoken());  // inactive objects are not awoken
    EXPECT_TRUE(l->Awoken());
}

TEST_F(SceneLoadTest, TemplateReferenceNamesThePrototype) {
    World world;
    world.LoadSceneNow("linked");
    auto* spawner = world.Find("UsesTemplate")->GetComponent<Linker>();
    SceneObject* proto = spawner->outside.Get();
    ASSERT_NE(proto, nullptr);
    EXPECT_TRUE(proto->IsPrototype());
    // Loading the template again in the same World returns the same prototype, so pointer equality
    // is the right test here.
    EXPECT_EQ(proto, world.LoadTemplate("templates/Pair"));
    // The two are the Linkers on Root and on UsesTemplate. The SpecialLinker on the inactive child
    // is left out as well.
    EXPECT_EQ(world.FindObjectsOfType<Linker>().size(), 2u);  // prototypes are never found
    EXPECT_FALSE(proto->GetComponent<Linker>()->Awoken());
}

// One broken scene: name serves as both test name and file name, and each entry of mustMention has
// to appear somewhere in the error text.
struct BadScene {
    const char* name;
    std::string json;
    std::vector<std::string> mustMention;
};

// Uses WithParamInterface because SceneLoadTest already derives from ::testing::Test;
// TestWithParam would bring in that base a second time.
class SceneErrors : public SceneLoadTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneErrors, NameTheFileObjectAndField) {
    const BadScene& c = GetParam();
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    auto dir = std::filesystem::temp_directory_path() / ("brindle-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / (std::string(c.name) + ".json");
    std::ofstream(file) << c.json;
    World world;
    try {
        world.LoadSceneNow(file.string());
        FAIL() << "loading " << c.name << " should fail";
    } catch (const SceneError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find(file.string()), std::string::npos) << msg;
        for (const auto& m : c.mustMention)
            EXPECT_NE(msg.find(m), std::string::npos) << "missing '" << m << "' in: " << msg;
    }
    // Checked after the exception was caught, so objects created before the error was met must
    // have been removed again.
    EXPECT_EQ(world.ObjectCount(), 0u) << "a failed load leaves nothing behind";
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SceneErrors,
    ::testing::Values(
        BadScene{"unknown_component",
                 R"({"objects":[{"id":1,"name":"Hero","components":[{"type":"NoSuchThing"}]}]})",
                 {"'Hero'", "NoSuchThing", "unknown component type"}},
        BadScene{"unknown_field",
                 R"({"objects":[{"id":1,"name":"Hero","components":[{"type":"Linker","valu":3}]}]})",
                 {"'Hero'", "Linker", "'valu'", "unknown field"}},
        BadScene{
            "dangling_reference",
            R"({"objects":[{"id":1,"name":"A","children":[{"id":2,"name":"Arm","components":[{"type":"Linker","peer":{"ref":99}}]}]}]})",
            {"'A/Arm'", "Linker", "'peer'", "99"}},
        BadScene{"wrong_type",
                 R"({"objects":[{"id":1,"name":"Hero","components":[{"type":"Linker","value":"seven"}]}]})",
                 {"'Hero'", "'value'", "number"}},
        BadScene{
            "reference_to_missing_component",
            R"({"objects":[{"id":1,"name":"Hero","components":[{"type":"Linker","peer":{"ref":2}}]},{"id":2,"name":"Plain"}]})",
            {"'Hero'", "'peer'", "'Plain'"}},
        BadScene{"duplicate_id", R"({"objects":[{"id":1,"name":"A"},{"id":1,"name":"B"}]})", {"'B'", "id 1"}},
        BadScene{
            "nested_field_path",
            R"({"objects":[{"id":1,"name":"Hero","components":[{"type":"Linker","list":[{"ref":1},{"ref":5}]}]}]})",
            {"'Hero'", "list[1]", "5"}},
        BadScene{"not_json", R"({"objects":[)", {"not valid JSON", "line 1"}},
        // The library reports these as range errors, not parse errors.
        BadScene{"number_overflow",
                 "{\"objects\":[{\"id\":1,\n\"name\":\"Hero\",\"layer\":1e400}]}",
                 {"not valid JSON", "line 2", "1e400"}},
        BadScene{"field_out_of_range",
                 R"({"objects":[{"id":1,"name":"Hero","components":[{"type":"Linker","value":1e300}]}]})",
                 {"'Hero'", "'value'", "out of range"}},
        BadScene{"deep_nesting",
                 "{\"objects\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
                 {"not valid JSON", "nested deeper than"}},
        BadScene{"deep_bad_value",
                 R"({"objects":[{"id":1,"name":"Hero","components":[{"type":"Linker","label":)" +
                     std::string(200, '[') + std::string(200, ']') + "}]}]}",
                 {"'label'", "expected a string, got [[[[...]]]]"}},
        BadScene{"unknown_member", R"({"objects":[{"id":1,"name":"Hero","colour":"red"}]})", {"'Hero'", "colour"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoadTest, DataAssetCycleIsAnErrorNamingTheChain) {
    auto dir = std::filesystem::temp_directory_path() / ("brindle-chain-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "data");
    // Writes one asset whose only link is next, so each call adds one arrow to the chain.
    auto write = [&](const char* name, const char* next) {
        std::ofstream(dir / "data" / (std::string(name) + ".json"))
            << R"({"type": "Chain", "next": {"asset": "data/)" << next << R"("}})";
    };
    // Self is the shortest cycle, a single file. The other three close over A, B and C, and the
    // expected text starts and ends with the asset that was asked for.
    write("Self", "Self");
    write("A", "B");
    write("B", "C");
    write("C", "A");
    // Asset paths such as data/A are resolved under the root, so it has to move to the temporary
    // directory. TearDown puts the earlier root back.
    ResourcePath::SetRoot(dir);
    struct Case {
        const char* path;
        const char* cycle;
    };
    for (const Case& c : {Case{"data/Self", "'data/Self' -> 'data/Self'"},
                          Case{"data/A", "'data/A' -> 'data/B' -> 'data/C' -> 'data/A'"}}) {
        // A new World for each case, so assets touched by one chain cannot affect the next.
        World world;
        try {
            world.LoadDataAsset(c.path);
            FAIL() << c.path << " should not load";
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.cycle), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

TEST_F(SceneLoadTest, ReadingStopsAtTheDataFileCap) {
    // An endless file: without the cap the read would grow until memory runs out.
    try {
        // The device reports no useful size in advance, so the limit has to be enforced while
        // bytes are being read.
        ResourcePath::ReadFile("/dev/zero");
        FAIL() << "read without end";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("/dev/zero holds more than 16 MB"), std::string::npos) << e.what();
    }
    auto file = std::filesystem::temp_directory_path() / ("brindle-cap-" + std::to_string(::getpid()) + ".json");
    // A file of exactly the limit must still be read in full; just one byte more counts as too
    // much.
    std::ofstream(file) << std::string(ResourcePath::kMaxFileBytes, ' ');
    EXPECT_EQ(ResourcePath::ReadFile(file).size(), ResourcePath::kMaxFileBytes);
    std::filesystem::remove(file);
}

TEST_F(SceneLoadTest, MissingSceneNamesThePath) {
    World world;
    try {
        world.LoadSceneNow("scenes/Nowhere");
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/Nowhere"), std::string::npos) << e.what();
    }
}

TEST_F(SceneLoadTest, DumpReadsBackTheSameFields) {
    World world;
    world.LoadSceneNow("linked");
    SceneObject* root = world.Find("Root");
    // An id that is not in the file makes loading fail, as the dangling_reference case shows, so
    // this link is cut before dumping.
    root->GetComponent<Linker>()->outside = nullptr;  // outside the dumped tree
    Json dumped = world.Dump(*root);
    // Dump yields a single object, while a scene file holds a list under "objects", so the result
    // is wrapped before it is written.
    Json doc = {{"objects", Json::array({dumped})}};
    auto file = std::filesystem::temp_directory_path() / ("brindle-dump-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << doc.dump(2);
    World again;
    again.LoadSceneNow(file.string());
    std::filesystem::remove(file);
    SceneObject* copy = again.Find("Root");
    ASSERT_NE(copy, nullptr);
    auto* l = copy->GetComponent<Linker>();
    EXPECT_EQ(l->value, 7);
    // The expected component is taken from the second World, so a pointer back into the first one
    // would not match.
    EXPECT_EQ(l->peer.Get(), copy->transform()->GetChild(0)->gameObject()->GetComponent<SpecialLinker>());
    // Comparing the two dumps covers all dumped component data of the root, beyond the two fields
    // checked above.
    EXPECT_EQ(again.Dump(*copy)["components"], dumped["components"]);
}

}  // namespace
