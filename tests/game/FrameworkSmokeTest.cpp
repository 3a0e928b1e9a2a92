/*
 * Runs the framework's smoke scene twice against one data folder to show that a saved record
 * survives from one run to the next. The first run changes the try count, lets the save timer pass
 * and quits; the second loads a copy of the scene with a probe added to its start-up list. The
 * probe copies the record into statics during layer 1, which lets the test compare the loaded
 * values with those stamped later in start-up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/save/Application_C.h"
#include "framework/startup/GameSystem_Manager.h"
#include "platform/core/Component.h"
#include "platform/core/ResourcePath.h"
#include "platform/loop/FrameLoop.h"
#include "tests/game/GameServicesFixture.h"

using namespace engine;
using game_test::GameServicesTest;
using Json = nlohmann::json;

namespace {

// Listed after the user system: sees the record as layer 1 built it, before layer 2 stamps it.
class ReadBackProbe : public Component, public Brindle::FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(ReadBackProbe, Component)
public:
    // Static, so the test can read them without finding the component. The value -1 means that the
    // probe never got as far as reading a record.
    inline static int tryCount = -1;
    inline static long long lastOffTick = -1;
    void Init_Func(int _layer) override {
        if (_layer != 1 || !::UserSystem_Manager::Instance) return;
        tryCount = ::UserSystem_Manager::Instance->userData->userCommonData.tryCount;
        lastOffTick = ::UserSystem_Manager::Instance->userData->lastOffTime.tick;
    }
};
BRINDLE_REGISTER(ReadBackProbe)

// The smoke scene with the probe listed last.
std::filesystem::path SceneWithProbe(const std::filesystem::path& dir) {
    // Edits the shipped scene in memory, so the copy follows changes to the original and differs
    // just by the probe.
    Json scene = Json::parse(ResourcePath::ReadFile(ResourcePath::Find("scenes/FrameworkSmoke", {".json"})));
    scene["objects"].push_back(
        {{"id", 100}, {"name", "Probe"}, {"components", Json::array({{{"type", "ReadBackProbe"}}})}});
    for (Json& o : scene["objects"]) {
        for (Json& c : o["components"]) {
            if (c["type"] == "GameSystem_Manager2") {
                // The ref 100 is the id given to the probe's object above; appending puts its
                // entry behind those already listed.
                c["iInitDataArr"].push_back(
                    {{"iInitializer", {{"ref", 100}, {"component", "ReadBackProbe"}}}, {"typeNameStr", "Probe"}});
            }
        }
    }
    const std::filesystem::path file = dir / "FrameworkSmokeProbe.json";
    std::ofstream(file) << scene.dump(2);
    return file;
}

// Two headless runs, one after the other, against one data folder.
TEST_F(GameServicesTest, TheSmokeSceneSavesWithinOneIntervalAndTheNextRunReadsItBack) {
    long long written = 0;
    {
        // The inner scope destroys this world and its loop before the second run builds its own.
        World world;
        FrameLoop loop(world);
        world.LoadSceneNow("scenes/FrameworkSmoke");
        ASSERT_NE(::UserSystem_Manager::Instance.Get(), nullptr);
        ::UserSystem_Manager::Instance->common.AddTryCount_Func();
        // The test's clock is moved by hand, apart from the frame time that StepSeconds plays.
        now = now.AddSeconds(2);
        loop.StepSeconds(3.1);
        ASSERT_TRUE(Store().HasKey(Key()));
        EXPECT_EQ(Json::parse(Store().GetString(Key()))["userCommonData"]["tryCount"], 1);
        // One more second, so the tick written on quitting differs from that of any earlier save.
        now = now.AddSeconds(1);
        Brindle::FrameWork::Application_C::NotifyQuit();  // the end of the run
        written = Json::parse(Store().GetString(Key()))["lastOffTime"]["tick"].get<long long>();
        EXPECT_EQ(written, now.Ticks());
    }
    // The quit was announced through a static call and is not tied to a World, so it is reset
    // before the next run.
    Brindle::FrameWork::Application_C::ResetQuit_Func();
    // An hour's gap keeps the old stamp and the new one apart: the probe must see the first, the
    // finished start-up the second.
    now = now.AddHours(1);
    World world;
    FrameLoop loop(world);
    world.LoadSceneNow(SceneWithProbe(dataDir).string());
    EXPECT_EQ(ReadBackProbe::tryCount, 1);
    EXPECT_EQ(ReadBackProbe::lastOffTick, written);
    ASSERT_NE(::UserSystem_Manager::Instance.Get(), nullptr);
    EXPECT_EQ(::UserSystem_Manager::Instance->userData->lastOffTime.tick, now.Ticks());
}

}  // namespace
