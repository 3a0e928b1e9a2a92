/*
 * Tests keyed object pools in a small engine world, first through PoolingSystemManager and then
 * through the PoolingSystem_Manager component, which adds placement, logging and startup
 * registration. A pool copies an inactive template, lends the copies with Spawn and takes them
 * back with Despawn, oldest return first. Each test builds its own world and frame loop. Tests
 * that check destruction run a frame with loop.Step() first and then look at the Refs, which read
 * as false once their object is gone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "framework/pooling/PoolingSystemManager.h"
#include "framework/pooling/PoolingSystem_Manager.h"
#include "platform/core/ResourcePath.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "BrindleSourceDir.h"

namespace {

using Brindle::FrameWork::PoolingSystem_Manager;
using Brindle::PoolingSystem::IKeyedPooler;
using Brindle::PoolingSystem::IPooler;
using Brindle::PoolingSystem::PoolingSystemManager;
using engine::Ref;
using engine::SceneObject;

// Counts its initializations, so tests can show that the call comes once when an object is made
// and not again when it is reused.
class Bubble : public engine::Component, public IPooler {
    BRINDLE_COMPONENT(Bubble, engine::Component)
public:
    int inits = 0;
    void InitializedByPoolingSystem() override { ++inits; }
};

// Names its own pool: key 7 gives "Spark7", so one component type can serve several pools.
class Spark : public engine::Component, public IKeyedPooler {
    BRINDLE_COMPONENT(Spark, engine::Component)
public:
    int key = 0;
    void InitializedByPoolingSystem() override {}
    std::string GetPoolingKey() const override { return "Spark" + std::to_string(key); }
    template <class V>
    void Reflect(V& v) {
        // The layer-zero test relies on key reaching the copies, since it reads the key back from
        // a spawned object.
        v.Field("key", key);
    }
};

// Members are built in the order they are declared and destroyed in reverse. The world must stay
// first, because the loop, the root, the template and the pools all depend on it.
struct PoolingTest : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    SceneObject* root = world.CreateObject("Pools");
    SceneObject* bubbleTemplate = MakeTemplate<Bubble>("Bubble");
    PoolingSystemManager<std::string> pools{root->transform()};

    template <class T>
    SceneObject* MakeTemplate(const std::string& name) {
        SceneObject* o = world.CreateObject(name);
        o->AddComponent<T>();
        // Switched off so that the template only serves as a source for copies and takes no part
        // in the scene.
        o->SetActive(false);
        return o;
    }
    int Id(const engine::Component* c) {
        // -2 is a value the lookup does not give for an unknown key, which is -1, so an id that
        // was not written stands out.
        int id = -2;
        pools.TryGetPoolerID_Func("b", c, id);
        return id;
    }
};

// Three objects are made ahead and four are asked for, so the fourth is made on demand and gets
// the next id, 3.
TEST_F(PoolingTest, PreloadedObjectsLeaveInCreationOrderAndAnEmptyPoolGrows) {
    ASSERT_TRUE(pools.TryGeneratePool<Bubble>("b", bubbleTemplate, 3));
    EXPECT_EQ(pools.GetLoadNum("b"), 3);
    EXPECT_EQ(pools.GetTotalLoadedPoolerNum_Func("b"), 3);

    std::vector<Bubble*> out;
    for (int i = 0; i < 4; ++i) out.push_back(pools.Spawn<Bubble>("b"));
    for (int i = 0; i < 4; ++i) {
        // Fatal, because the lines below dereference the pointer.
        ASSERT_NE(out[i], nullptr);
        EXPECT_EQ(Id(out[i]), i);
        EXPECT_EQ(out[i]->inits, 1);
        EXPECT_NE(out[i]->gameObject(), bubbleTemplate);
        EXPECT_EQ(out[i]->transform()->Parent(), nullptr);  // made at the top level
    }
    // The total counts every object made, lent or not, while GetLoadNum counts those waiting in
    // the pool.
    EXPECT_EQ(pools.GetTotalLoadedPoolerNum_Func("b"), 4);
    EXPECT_EQ(pools.GetLoadNum("b"), 0);
}

// Starts with an empty pool, so a and b are both made by Spawn. Returning a before b must bring a
// back first.
TEST_F(PoolingTest, ReturnedObjectsComeBackOldestFirstUnderTheGroup) {
    pools.TryGeneratePool<Bubble>("b", bubbleTemplate, 0);
    Bubble* a = pools.Spawn<Bubble>("b");
    Bubble* b = pools.Spawn<Bubble>("b");
    pools.Despawn("b", a);
    pools.Despawn("b", b);
    engine::Transform* group = a->transform()->Parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->gameObject()->name, "(PoolerGroup) b");
    EXPECT_EQ(group->Parent(), root->transform());
    EXPECT_EQ(pools.Spawn<Bubble>("b"), a);
    EXPECT_EQ(pools.Spawn<Bubble>("b"), b);
    EXPECT_EQ(pools.GetTotalLoadedPoolerNum_Func("b"), 2);  // reused, nothing new made
    EXPECT_EQ(a->inits, 1);

    // Spawning did not move a out of the group, so it is still there after a return that leaves
    // the parent alone.
    pools.Despawn("b", a, false);  // left where it is
    EXPECT_EQ(a->transform()->Parent(), group);
    // Shows the same flag from another place: a is detached, taken out again as the only one
    // waiting, and returned. Its parent stays null, so the return did not move it.
    a->transform()->SetParent(nullptr);
    pools.Spawn("b");
    pools.Despawn("b", a, false);
    EXPECT_EQ(a->transform()->Parent(), nullptr);
}

// A second entry for the same object would let two spawns hand out one Bubble to two users. The
// last two lines check this: the first spawn gives a and the next one something else.
TEST_F(PoolingTest, ReturningTwiceKeepsOneEntryAndWarnsOnce) {
    pools.TryGeneratePool<Bubble>("b", bubbleTemplate, 1);
    Bubble* a = pools.Spawn<Bubble>("b");
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    pools.Despawn("b", a);
    pools.Despawn("b", a);
    engine::Log::SetQuiet(false);
    EXPECT_EQ(pools.GetLoadNum("b"), 1);
    EXPECT_EQ(log.Count("이미 저장되어 있는 Item을 ObjectPooling에 저장하려고 합니다. : "), 1);
    EXPECT_TRUE(log.Contains("Bubble"));
    EXPECT_EQ(pools.Spawn<Bubble>("b"), a);
    EXPECT_NE(pools.Spawn<Bubble>("b"), a);
}

// Held as Ref and not as plain pointers, because two of these objects are destroyed and must still
// be testable. The lent one and the template outlive the pool.
TEST_F(PoolingTest, DestroyingAPoolDestroysOnlyWhatItHolds) {
    pools.TryGeneratePool<Bubble>("b", bubbleTemplate, 0);
    Ref<Bubble> a = pools.Spawn<Bubble>("b");
    Ref<Bubble> b = pools.Spawn<Bubble>("b");
    Ref<Bubble> out = pools.Spawn<Bubble>("b");
    pools.Despawn("b", a);
    pools.Despawn("b", b);
    EXPECT_TRUE(pools.TryDestroyPool("b"));
    EXPECT_FALSE(pools.TryDestroyPool("b"));
    EXPECT_FALSE(pools.IsGeneratedPool("b"));
    // The destroyed objects are checked after a full frame.
    loop.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(out);
    EXPECT_TRUE(bubbleTemplate->IsAlive());
}

TEST_F(PoolingTest, UnknownKeysAnswerNothingAndASecondRegistrationKeepsTheFirstPool) {
    EXPECT_EQ(pools.Spawn("nope"), nullptr);
    EXPECT_EQ(pools.GetLoadNum("nope"), -1);
    EXPECT_EQ(pools.GetTotalLoadedPoolerNum_Func("nope"), -1);
    // Starts at 5 so that the -1 below proves the failed lookup wrote to it.
    int id = 5;
    EXPECT_FALSE(pools.TryGetPoolerID_Func("nope", nullptr, id));
    EXPECT_EQ(id, -1);

    ASSERT_TRUE(pools.TryGeneratePool<Bubble>("b", bubbleTemplate, 2));
    // The refused call asks for 5 objects; a total still at 2 shows that it made none.
    EXPECT_FALSE(pools.TryGeneratePool<Bubble>("b", bubbleTemplate, 5));
    EXPECT_EQ(pools.GetTotalLoadedPoolerNum_Func("b"), 2);
    Bubble* a = pools.Spawn<Bubble>("b");
    pools.Despawn("nope", a);  // ignored
    EXPECT_EQ(pools.GetLoadNum("b"), 1);
}

// The template has no Bubble, so no copy of it can be used.
TEST_F(PoolingTest, ATemplateWithoutThePooledComponentSpawnsNothingAndSaysSo) {
    SceneObject* bare = world.CreateObject("Bare");
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    pools.TryGeneratePool<Bubble>("bare", bare, 2);
    EXPECT_EQ(pools.Spawn("bare"), nullptr);
    engine::Log::SetQuiet(false);
    // Two failures come from the preload of 2 and the third from Spawn, which finds the pool empty
    // and tries to make one.
    EXPECT_EQ(log.Count("풀링) 다음 컴포넌트를 생성하지 못했습니다. : "), 3);
    EXPECT_EQ(pools.GetLoadNum("bare"), 0);
    // Counted before the frame, while the three copies are still in the world; the step then
    // removes them.
    size_t before = world.ObjectCount();
    loop.Step();
    EXPECT_EQ(world.ObjectCount(), before - 3);  // the useless copies are not left behind
}

// Adds the manager component to an object of its own. The base fixture is built first, so the
// world is ready for these initializers.
struct ManagerTest : PoolingTest {
    SceneObject* systems = world.CreateObject("Systems");
    PoolingSystem_Manager* manager = systems->AddComponent<PoolingSystem_Manager>();
};

TEST_F(ManagerTest, LayerZeroRegistersTheToastAndEffectPools) {
    // The component is held through its pooling interface, which is the type the manager's data
    // expects.
    manager->baseToastData.basePooler = Ref<IPooler>::Cast(bubbleTemplate->GetComponent<Bubble>());
    manager->baseToastData.loadCount = 2;
    for (int key : {7, 9}) {
        SceneObject* t = MakeTemplate<Spark>("Spark");
        t->GetComponent<Spark>()->key = key;
        Brindle::FrameWork::BasePoolingData_EffectKey<IKeyedPooler> data;
        data.basePooler = Ref<IKeyedPooler>::Cast(t->GetComponent<Spark>());
        data.loadCount = 1;
        manager->effectDataArr.push_back(data);
    }
    // Layer 1 must leave the manager unregistered; Instance is set by layer 0, which also makes
    // the pools.
    manager->Init_Func(1);
    EXPECT_FALSE(PoolingSystem_Manager::Instance);
    manager->Init_Func(0);
    EXPECT_EQ(PoolingSystem_Manager::Instance.Get(), manager);
    // The toast pool has a fixed key, while each effect pool takes its key from GetPoolingKey of
    // its template.
    EXPECT_EQ(manager->GetLoadNum_Func("ToastElem"), 2);
    EXPECT_EQ(manager->GetLoadNum_Func("Spark7"), 1);
    Spark* s = manager->Spawn_Func<Spark>("Spark9");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->key, 9);
    EXPECT_NE(manager->Spawn_Func<Bubble>("ToastElem"), nullptr);
}

// The holder is moved and turned so that local and world values differ; with an untransformed
// parent a mix-up of the two would pass unnoticed.
TEST_F(ManagerTest, SpawnPlacesTheObjectAndUnknownKeysAreNamed) {
    manager->Init_Func(0);
    ASSERT_TRUE(manager->TryGeneratePool_Func("b", bubbleTemplate->GetComponent<Bubble>(), 1));
    SceneObject* holder = world.CreateObject("Holder");
    holder->transform()->SetPosition({100, 50, 0});
    holder->transform()->SetEulerAngles({0, 0, 30});

    // No parent and a scale of 2. This takes the one preloaded object, so the next spawn has to
    // make a new one, which gets id 1.
    Bubble* free = manager->Spawn_Func<Bubble>("b", nullptr, 2);
    ASSERT_NE(free, nullptr);
    free->transform()->SetLocalPosition({3, 4, 0});
    EXPECT_EQ(free->transform()->Parent(), nullptr);
    EXPECT_EQ(free->transform()->LocalScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_NEAR(free->transform()->EulerAngles().z, 0, 1e-4);

    Bubble* held = manager->Spawn_Func<Bubble>("b", holder->transform(), 1);
    EXPECT_EQ(held->transform()->Parent(), holder->transform());
    // A local position of zero puts the object exactly on its holder at (100, 50, 0).
    EXPECT_EQ(held->transform()->LocalPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_NEAR(held->transform()->EulerAngles().z, 0, 1e-4);  // world rotation, under a turned parent
    EXPECT_EQ(held->transform()->LocalScale(), (engine::Vector3{1, 1, 1}));

    int id = -1;
    EXPECT_TRUE(manager->TryGetPoolerID_Func("b", held, id));
    EXPECT_EQ(id, 1);

    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    EXPECT_EQ(manager->Spawn_Func("Missing"), nullptr);
    manager->Despawn_Func("Missing", held, true);
    engine::Log::SetQuiet(false);
    // Both the failed spawn and the failed return name the key, and the log also gives the object
    // that carries the manager.
    EXPECT_EQ(log.Count("'Missing'"), 2);
    EXPECT_TRUE(log.Contains("Systems"));
}

// Points the resource root at the test fixtures. The root is shared by the whole program, so the
// old one is read while the fixture is built, before SetUp changes it, and restored in TearDown.
struct SceneLoadTest : ManagerTest {
    std::filesystem::path oldRoot = engine::ResourcePath::Root();
    void SetUp() override {
        engine::ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/pooling/fixtures");
    }
    void TearDown() override { engine::ResourcePath::SetRoot(oldRoot); }
};

// Covers one lent object and one back in the pool, since both must go with the scene, along with
// the static Instance.
TEST_F(SceneLoadTest, ThePoolsGoWithTheirScene) {
    manager->Init_Func(0);
    manager->TryGeneratePool_Func("b", bubbleTemplate->GetComponent<Bubble>(), 2);
    Ref<Bubble> out = manager->Spawn_Func<Bubble>("b");
    Ref<Bubble> waiting = manager->Spawn_Func<Bubble>("b");
    manager->Despawn_Func("b", waiting);
    world.LoadScene("scenes/Next");
    // Runs a frame so that the scene change has taken effect before the checks.
    loop.Step();
    EXPECT_FALSE(PoolingSystem_Manager::Instance);
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(out);  // a top-level object of the unloaded scene
    // Proves that the next scene was really loaded and not just the old one removed.
    EXPECT_NE(world.Find("NextSceneRoot"), nullptr);
}

}  // namespace
