/*
 * Runs the start-up manager inside a small World and compares the Init_Func calls its systems
 * receive, layer by layer. A test creates the manager on an inactive object, fills iInitDataArr
 * and sets flags, then activates the object, which starts the initialization; the scene tests get
 * the same effect by loading a scene. RecordingSystem and RecordingAsset append to the one list
 * behind Calls(), so the order across systems shows up as a plain vector of strings. That list,
 * the clock hook, Provider::Instance and the resource root are global state, which is why the
 * fixtures and tests reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/startup/GameSystem_Manager2.h"
#include "framework/startup/StartupClock.h"
#include "platform/core/ResourcePath.h"
#include "platform/loop/FrameLoop.h"
#include "tests/framework/startup/StartupFixtures.h"
#include "BrindleSourceDir.h"

using namespace engine;
using Brindle::FrameWork::GameSystem_Manager;
using Brindle::FrameWork::GameSystem_Manager2;
using Brindle::FrameWork::StartupClock;
using startup_test::Calls;
using startup_test::RecordingSystem;

namespace {

// A start-up whose owner runs it by hand.
class ManualStartup : public GameSystem_Manager {
    BRINDLE_COMPONENT(ManualStartup, GameSystem_Manager)
public:
    using GameSystem_Manager::Init_Func;
};

// A system that looks for the provider's instance in every layer.
class Provider : public Component, public GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(Provider, Component)
public:
    // Static, so it outlives the world of the test that filled it; a test has to reset it before
    // relying on it being empty.
    inline static Ref<Provider> Instance;
    void Init_Func(int _layer) override {
        // Registers in layer 0, so a system listed after the provider finds it in that same layer,
        // while one listed before it has to wait for layer 1.
        if (_layer == 0) Instance = this;
    }
};

class Needy : public Component, public GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(Needy, Component)
public:
    // Gets one entry per Init_Func call, so index n is the answer seen in layer n.
    std::vector<bool> foundByLayer;
    void Init_Func(int) override { foundByLayer.push_back(static_cast<bool>(Provider::Instance)); }
};

struct StartupFixture : ::testing::Test {
    World world;
    // Keeps a reference to world and therefore has to be declared after it.
    FrameLoop loop{world};
    int clockInits = 0;

    void SetUp() override {
        // The list is shared by all recording systems in the process, so calls from an earlier
        // test would otherwise appear in this one's expectation.
        Calls().clear();
        // The hook captures this fixture; TearDown replaces it with an empty function so that no
        // later start-up calls into a destroyed object.
        StartupClock::Install([this] { ++clockInits; });
    }
    void TearDown() override { StartupClock::Install({}); }

    RecordingSystem* System(const std::string& label) {
        auto* s = world.CreateObject(label)->AddComponent<RecordingSystem>();
        s->label = label;
        return s;
    }
    // A start-up on an inactive object, so that its list is set before it awakes.
    template <class T = GameSystem_Manager2>
    T* Startup(std::vector<GameSystem_Manager::IInitializer*> systems) {
        SceneObject* o = world.CreateObject("Startup");
        o->SetActive(false);
        T* m = o->AddComponent<T>();
        for (auto* s : systems) m->iInitDataArr.push_back({Ref<GameSystem_Manager::IInitializer>(s), ""});
        // Returned while still inactive, so the caller can change flags such as isAutoInit or
        // isDontDestroy before activation makes the manager read them.
        return m;
    }
};

// The list has four slots and three layers. The null slot is passed over and A, listed twice, is
// called twice per layer, which gives three calls in each layer and nine in total.
TEST_F(StartupFixture, EveryLayerFinishesBeforeTheNextAndRepeatsAndGapsAreKept) {
    RecordingSystem* a = System("A");
    RecordingSystem* b = System("B");
    GameSystem_Manager2* m = Startup({a, b, nullptr, a});
    EXPECT_TRUE(Calls().empty());
    m->gameObject()->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A:0", "B:0", "A:0", "A:1", "B:1", "A:1", "A:2", "B:2", "A:2"}));
}

TEST_F(StartupFixture, ASystemDestroyedBeforeStartUpIsSkipped) {
    RecordingSystem* a = System("A");
    RecordingSystem* b = System("B");
    GameSystem_Manager2* m = Startup({a, b});
    world.Destroy(a->gameObject());
    // A frame passes between Destroy and activation, so the manager meets a list entry whose
    // target is already gone.
    loop.Step();
    m->gameObject()->SetActive(true);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B:0", "B:1", "B:2"}));
}

struct OrderCase {
    const char* name;
    bool providerFirst;
    std::vector<bool> needyFinds;  // by layer
};

class DependencyOrder : public StartupFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DependencyOrder, LayerZeroSeesOnlyEarlierSystemsLaterLayersSeeAll) {
    // Empties what the previous parameter case left behind, so that the answer in layer 0 depends
    // on the list order alone.
    Provider::Instance.Reset();
    auto* provider = world.CreateObject("Provider")->AddComponent<Provider>();
    auto* needy = world.CreateObject("Needy")->AddComponent<Needy>();
    std::vector<GameSystem_Manager::IInitializer*> order{provider, needy};
    // Both cases create the provider object first and differ just in the list, which shows that
    // list order decides and creation order does not.
    if (!GetParam().providerFirst) std::swap(order[0], order[1]);
    Startup(order)->gameObject()->SetActive(true);
    EXPECT_EQ(needy->foundByLayer, GetParam().needyFinds);
}

// With the provider listed later, Needy runs first in layer 0 and finds nothing; Provider then
// sets Instance, so layers 1 and 2 find it, giving false, true, true. The last argument turns the
// case name into the test's suffix, so names must stay alphanumeric and unique.
INSTANTIATE_TEST_SUITE_P(Orders, DependencyOrder,
                         ::testing::Values(OrderCase{"ProviderListedFirst", true, {true, true, true}},
                                           OrderCase{"ProviderListedLater", false, {false, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupFixture, EmptyListStillSetsCultureFrameRateInitializesClockAndRemovesLogViewer) {
    // Starts from a value other than 60, so the check below can pass only if the start-up sets the
    // rate.
    Time::SetTargetFrameRate(30);
    bool localeChanged = false;
    try {
        // Throws std::runtime_error when the system lacks this locale; the flag then tells a
        // reader of a failure message whether the culture had really been changed beforehand.
        std::locale::global(std::locale("C.UTF-8"));
        localeChanged = true;
    } catch (const std::runtime_error&) {
        // no other locale installed: the check below still holds
    }
    SceneObject* viewer = world.CreateObject("LogViewer");
    Ref<Component> viewerComponent = viewer->AddComponent<startup_test::LogViewerStandIn>();
    GameSystem_Manager2* m = Startup({});
    m->logViewerClass = viewerComponent;
    m->gameObject()->SetActive(true);

    EXPECT_EQ(Time::TargetFrameRate(), 60);
    EXPECT_EQ(std::locale().name(), "C") << "changed before: " << localeChanged;
    // A null second argument queries the C library's locale without changing it. It is checked
    // beside std::locale() because number formatting in C functions follows this one.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_EQ(clockInits, 1);
    // The manager's own reference is cleared during start-up, whereas the viewer component is
    // checked after a further frame.
    EXPECT_FALSE(m->logViewerClass.WasSet());
    loop.Step();
    EXPECT_FALSE(viewerComponent);
}

TEST_F(StartupFixture, WithoutAutoInitNothingRunsUntilTheOwnerCalls) {
    RecordingSystem* a = System("A");
    auto* m = Startup<ManualStartup>({a});
    m->isAutoInit = false;
    m->gameObject()->SetActive(true);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(clockInits, 0);
    // Can be called from here because ManualStartup re-declares Init_Func as public. The clock
    // count shows that the manual call runs the whole start-up, not just the list.
    m->Init_Func();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A:0", "A:1", "A:2"}));
    EXPECT_EQ(clockInits, 1);
}

struct SceneFileFixture : StartupFixture {
    // Read when the fixture is constructed, before SetUp replaces the root, so TearDown can put
    // the earlier value back.
    std::filesystem::path oldRoot = ResourcePath::Root();
    void SetUp() override {
        StartupFixture::SetUp();
        ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/startup/fixtures");
    }
    void TearDown() override {
        ResourcePath::SetRoot(oldRoot);
        StartupFixture::TearDown();
    }
};

TEST_F(SceneFileFixture, SceneListsComponentsAndDataAssetsAndTheStartUpSurvivesALoad) {
    world.LoadSceneNow("scenes/Startup");
    // Checked without stepping the loop: LoadSceneNow has run the start-up by the time it returns.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"scene:0", "asset:0", "scene:1", "asset:1", "scene:2", "asset:2"}));
    auto* m = world.FindObjectOfType<GameSystem_Manager2>();
    ASSERT_NE(m, nullptr);
    // Slot 2 holds the data asset and slot 1 is empty, so three slots produce just two calls per
    // layer.
    EXPECT_EQ(m->iInitDataArr[2].GetTypeNameStr(), "RecordingAsset");
    EXPECT_FALSE(m->iInitDataArr[1].iInitializer);

    world.LoadScene("scenes/Next");
    loop.Step();
    // Compares the pointer and not mere presence, since a newly created manager would also be
    // found by type.
    EXPECT_EQ(world.FindObjectOfType<GameSystem_Manager2>(), m);  // kept across the load
    EXPECT_EQ(world.Find("LogViewer"), nullptr);
    EXPECT_EQ(world.Find("Systems"), nullptr);  // scene objects went with their scene
    EXPECT_NE(world.Find("NextSceneRoot"), nullptr);
}

TEST_F(SceneFileFixture, AReferenceToAComponentThatIsNoInitializerSaysSo) {
    try {
        world.LoadSceneNow("scenes/NotAnInitializer");
        FAIL() << "the scene loaded";
    } catch (const SceneError& e) {
        const std::string what = e.what();
        // The message has to name the component found, the interface required and, below, the
        // field being filled, so that someone editing the scene can locate the bad reference.
        EXPECT_NE(what.find("has component 'LogViewerStandIn', but it is not a "
                            "Brindle::FrameWork::GameSystem_Manager::IInitializer"),
                  std::string::npos)
            << what;
        EXPECT_NE(what.find("iInitializer"), std::string::npos) << what;
    }
}

// A restart reloads the scene that holds the start-up: the new start-up takes
// over, and nothing piles up however often it happens.
TEST_F(SceneFileFixture, ReloadsLeaveOneStartUpAndOneOfEachPersistentSystem) {
    // Makes index 0 stand for this scene, which LoadScene(0) in the loop depends on.
    world.SetBuildScenes({"scenes/Startup"});
    world.LoadSceneNow("scenes/Startup");
    for (int reload = 1; reload <= 3; ++reload) {
        world.LoadScene(0);
        // Two frames pass before counting, which leaves time for the load and for destruction that
        // follows from it.
        loop.Step();
        loop.Step();
        EXPECT_EQ(world.FindObjectsOfType<GameSystem_Manager2>(true).size(), 1u) << "reload " << reload;
        EXPECT_EQ(world.FindObjectsOfType<RecordingSystem>(true).size(), 1u) << "reload " << reload;
        // Every kept object (start-up, singletons) once.
        std::vector<std::string> names;
        for (SceneObject* root : world.RootObjects()) names.push_back(root->name);
        // Sorting puts equal names next to each other, so adjacent_find reports a duplicate root
        // object if there is one.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "reload " << reload;
    }
    // The surviving start-up is the last scene's, with its own systems.
    GameSystem_Manager2* m = world.FindObjectOfType<GameSystem_Manager2>();
    ASSERT_NE(m, nullptr);
    // A manager left over from an earlier load would point at systems that went with their scene,
    // and this entry would then be null.
    EXPECT_NE(m->iInitDataArr[0].iInitializer.Get(), nullptr);
}

TEST_F(SceneFileFixture, WithoutDontDestroyTheStartUpGoesWithItsScene) {
    GameSystem_Manager2* m = Startup({});
    // Has to be set before activation, while the manager has not yet started.
    m->isDontDestroy = false;
    m->gameObject()->SetActive(true);
    // A Ref turns false once its object is destroyed; the raw pointer m would dangle and could not
    // be tested.
    Ref<GameSystem_Manager2> kept = m;
    world.LoadScene("scenes/Next");
    loop.Step();
    EXPECT_FALSE(kept);
}

}  // namespace
