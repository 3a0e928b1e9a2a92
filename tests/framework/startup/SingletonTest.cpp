/*
 * Checks what Instance() returns when a singleton is missing, already placed in the world, or
 * destroyed. The fixture silences the log and points the resource root at the test scenes, both
 * global settings that TearDown puts back.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/startup/Singleton_C.h"
#include "platform/core/ResourcePath.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "BrindleSourceDir.h"

using namespace engine;

namespace singleton_test {

class Placed : public Brindle::Singleton_C<Placed> {
    BRINDLE_COMPONENT(Placed, Brindle::Singleton_C<Placed>)
};

class Created : public Brindle::Singleton_Func_Mono_DontDestroy<Created> {
    BRINDLE_COMPONENT(Created, Brindle::Singleton_Func_Mono_DontDestroy<Created>)
public:
    int inits = 0;
    void Init_Func() override { ++inits; }
};

struct SingletonFixture : ::testing::Test {
    World world;
    FrameLoop loop{world};
    std::filesystem::path oldRoot = ResourcePath::Root();
    void SetUp() override {
        Log::SetQuiet(true);
        ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/startup/fixtures");
    }
    void TearDown() override {
        ResourcePath::SetRoot(oldRoot);
        Log::SetQuiet(false);
    }
};

TEST_F(SingletonFixture, MissingInstanceIsCreatedOnceWithAWarningAndSurvivesSceneLoads) {
    LogCapture log;
    // One object more after two Instance() calls proves that the second call returned the first
    // one's result.
    size_t before = world.ObjectCount();
    Created* first = Created::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Created::Instance(), first);
    EXPECT_EQ(world.ObjectCount(), before + 1);
    EXPECT_EQ(log.Count("싱글턴 객체를 동적 생성하였습니다. 따라서 Data Initialize를 고려해주시기 바랍니다. - "
                        "singleton_test::Created"),
              1);
    EXPECT_EQ(first->gameObject()->name, "(Singleton)singleton_test::Created");

    world.LoadScene("scenes/Next");
    loop.Step();
    // The same pointer after the load means the object was kept, not created again.
    EXPECT_EQ(Created::Instance(), first);
}

TEST_F(SingletonFixture, PlacedComponentIsFoundWithoutWarningAndKept) {
    Placed* placed = world.CreateObject("PlacedHolder")->AddComponent<Placed>();
    // Capturing starts after the component is placed, so the empty text covers just what
    // Instance() logs.
    LogCapture log;
    EXPECT_EQ(Placed::Instance(), placed);
    EXPECT_EQ(log.Text(), "");
    world.LoadScene("scenes/Next");
    loop.Step();
    EXPECT_EQ(Placed::Instance(), placed);
}

TEST_F(SingletonFixture, InstanceOfADestroyedComponentIsMadeAnew) {
    Created* first = Created::Instance();
    world.Destroy(first->gameObject());
    // Lets the destruction finish, so the next Instance() call cannot return the old component.
    loop.Step();
    Created* second = Created::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsAlive());
    // Both instances use the same object name; finding the second one's object shows that the old
    // one no longer answers to it.
    EXPECT_EQ(world.Find("(Singleton)singleton_test::Created"), second->gameObject());
}

}  // namespace singleton_test
