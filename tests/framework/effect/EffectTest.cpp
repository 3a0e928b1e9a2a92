/*
 * Runs pooled effects in a live world and checks how each kind ends, where it is placed and what
 * happens to it afterwards. EffectWorld builds an inactive template, Register lists it with the
 * pooling system, Start preloads the pool, and Effect_Script::Activate_Func then shows an
 * instance, in that order. An effect that ends is switched off, leaves the static list of active
 * effects and waits in its pool for reuse; the tests see this through ActiveSelf, Listed and
 * Waiting. The frame loop supplies the time, and ManualElement and Dummy replace real animations
 * and characters where a test needs exact control.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/effect/Effect_Element_Animation_Script.h"
#include "framework/effect/Effect_Element_ParticleSystem_Script.h"
#include "framework/effect/Effect_OneShot_Script.h"
#include "framework/effect/Effect_Timer_Script.h"
#include "framework/effect/Effect_WaitCall_Script.h"
#include "framework/pooling/PoolingSystem_Manager.h"
#include "framework/sound/SoundSystem_Manager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/SpriteRenderer.h"

namespace {

using namespace Brindle::Effect;
using Brindle::FrameWork::PoolingSystem_Manager;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// An element finished by the test.
class ManualElement : public Effect_Element_Script {
    BRINDLE_COMPONENT(ManualElement, Effect_Element_Script)
public:
    // The last order received. It keeps its old value when no new one is passed on, which the
    // sorting test uses to detect a skipped call.
    int order = 0;
    void SetSortingOrderElem_Func(int _layer) override { order = _layer; }
    // Ends the element through the inherited PlayDone_Func, so it finishes at a moment the test
    // chooses and not after some time.
    void Finish() { PlayDone_Func(); }
};

// A character: its one bone sits 30 units above it.
class Dummy : public engine::Component, public Effect_Script::ITargetByEffect {
    BRINDLE_COMPONENT(Dummy, engine::Component)
public:
    bool facesRight = true;
    // Ignores the bone type and adds 30 to y: a character at (300, 400) gives (300, 430), which
    // cannot be mistaken for its own position.
    Vector2 GetBonePos_Func(Effect_Script::BoneType) override {
        Vector3 p = transform()->Position();
        return {p.x, p.y + 30};
    }
    Vector2 GetPos_Func() override {
        Vector3 p = transform()->Position();
        return {p.x, p.y};
    }
    // A constant 45 degrees, whatever the character's own rotation is, so a test can tell that the
    // bone's rotation was used.
    engine::Quaternion GetBoneRot_Func(Effect_Script::BoneType) override {
        return engine::Quaternion::Euler({0, 0, 45});
    }
    bool GetLookDir_Func() override { return facesRight; }
};

// A world with a pooling system, where effect templates are made and pooled.
struct EffectWorld {
    // Declared first because loop and pool are initialised from it, and members are built in the
    // order of declaration.
    engine::World world;
    engine::FrameLoop loop{world};
    PoolingSystem_Manager* pool = world.CreateObject("Pools")->AddComponent<PoolingSystem_Manager>();

    // An inactive effect template with a world placer and `manual` hand-finished elements.
    template <class Kind>
    Kind* Template(int key, int manual) {
        SceneObject* root = world.CreateObject("Fx" + std::to_string(key));
        auto* fx = root->AddComponent<Kind>();
        fx->effectType = key;
        fx->setPosClass = root->AddComponent<Effect_SetPos_Trf_Script>();
        for (int i = 0; i < manual; ++i) {
            SceneObject* e = world.CreateObject("Element" + std::to_string(i), root->transform());
            // The order of this list is the index that Element takes.
            fx->elementClassArr.emplace_back(e->AddComponent<ManualElement>());
        }
        // Switched off last, so the template itself does not appear as a running effect. A test
        // may still add elements to it until the pool is started.
        root->SetActive(false);
        return fx;
    }
    // Call before Start, which is when the pool is set up from this array. With preload 0 the key
    // is known but no instance waits, so the first activation has to make one.
    void Register(Effect_Script* fx, int preload = 1) {
        Brindle::FrameWork::BasePoolingData_EffectKey<Brindle::PoolingSystem::IKeyedPooler> data;
        data.basePooler =
            Ref<Brindle::PoolingSystem::IKeyedPooler>::Cast(static_cast<Brindle::PoolingSystem::IKeyedPooler*>(fx));
        data.loadCount = preload;
        pool->effectDataArr.push_back(data);
    }
    void Start() { pool->Init_Func(0); }
    // Only for effects whose element at this index is a ManualElement; the clip and particle test
    // reads elementClassArr directly instead.
    static ManualElement* Element(Effect_Script* fx, int i) {
        return static_cast<ManualElement*>(fx->elementClassArr[i].Get());
    }
    // Counts the instances lying ready in the pool, not those being shown: after a preload of 1 it
    // is 1, then 0 while the effect is active, then 1 again.
    int Waiting(int key) { return pool->GetLoadNum_Func(EffectKey::ToString_Func(key)); }
    static bool Listed(Effect_Script* fx) {
        for (auto& e : Effect_Script::EffectClassList()) {
            if (e.Get() == fx) return true;
        }
        return false;
    }
};

// The quiet setting is global to the process. Restoring it in the destructor also covers a test
// that leaves early through a failed ASSERT.
struct EffectTest : ::testing::Test, EffectWorld {
    EffectTest() { engine::Log::SetQuiet(true); }  // the errors the cases provoke
    ~EffectTest() override { engine::Log::SetQuiet(false); }
};

// A key made without a number reads as -1. This text is also the pool's name for the effect, as
// Waiting shows.
TEST(EffectKeyText, IsTheTypeNameFollowedByTheNumber) {
    EXPECT_EQ(EffectKey(7).ToString_Func(), "EffectKey7");
    EXPECT_EQ(EffectKey().ToString_Func(), "EffectKey-1");
    EXPECT_EQ(EffectKey::ToString_Func(1234), "EffectKey1234");
}

TEST_F(EffectTest, ATimerEffectEndsAfterItsTimeAndStartsAFreshTimerWhenReused) {
    auto* tmpl = Template<Effect_Timer_Script>(1, 1);
    tmpl->SetData_Func(0.5f);
    Register(tmpl);
    Start();
    ASSERT_EQ(Waiting(1), 1);

    Effect_Script* fx = Effect_Script::Activate_Func(EffectKey(1), Vector2{100, 200});
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetEffectActivateType(), Effect_Script::EffectActivateType::Timer);
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
    EXPECT_TRUE(Element(fx, 0)->gameObject()->ActiveSelf());
    EXPECT_TRUE(Listed(fx));
    EXPECT_EQ(Waiting(1), 0);
    // Stops just short of the 0.5 seconds; the next 0.1 brings the total to 0.55 and passes the
    // end.
    loop.StepSeconds(0.45);
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
    loop.StepSeconds(0.1);
    EXPECT_FALSE(fx->gameObject()->ActiveSelf());
    EXPECT_FALSE(Listed(fx));
    EXPECT_EQ(Waiting(1), 1);

    EXPECT_EQ(Effect_Script::Activate_Func(EffectKey(1), Vector2{0, 0}), fx);  // the same object, reused
    // If time from the first run carried over, the effect would already be off at this point.
    loop.StepSeconds(0.45);
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
    loop.StepSeconds(0.1);
    EXPECT_FALSE(fx->gameObject()->ActiveSelf());
}

TEST_F(EffectTest, AOneShotEffectEndsOnlyWhenEveryElementHasFinished) {
    Register(Template<Effect_OneShot_Script>(2, 3));
    Start();
    Effect_Script* fx = Effect_Script::Activate_Func(EffectKey(2), Vector2{0, 0});
    ASSERT_NE(fx, nullptr);
    Element(fx, 0)->Finish();
    Element(fx, 0)->Finish();  // the same element twice does not count twice
    // A plain counter would now stand at 3, two calls from element 0 and one from element 1, and
    // would end the effect with element 2 still playing.
    Element(fx, 1)->Finish();
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
    EXPECT_EQ(Waiting(2), 0);
    Element(fx, 2)->Finish();
    EXPECT_FALSE(fx->gameObject()->ActiveSelf());
    EXPECT_EQ(Waiting(2), 1);
    EXPECT_FALSE(Listed(fx));

    // Reused, every element starts unfinished again.
    EXPECT_EQ(Effect_Script::Activate_Func(EffectKey(2), Vector2{0, 0}), fx);
    // Element 2 finished in the first run. Were its state kept, these two calls would complete the
    // set and end the effect.
    Element(fx, 0)->Finish();
    Element(fx, 1)->Finish();
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
}

TEST_F(EffectTest, AOneShotEffectOfAClipAndParticlesEndsByItself) {
    auto* tmpl = Template<Effect_OneShot_Script>(3, 0);
    SceneObject* root = tmpl->gameObject();

    SceneObject* animObj = world.CreateObject("Pop", root->transform());
    animObj->AddComponent<engine::SpriteRenderer>();
    auto* anim = animObj->AddComponent<engine::Animation>();
    // Neither the clip nor the particles start on their own, which leaves starting them to their
    // effect elements.
    anim->playAutomatically = false;
    // The element learns of the clip's end from this event, which calls CallAni_Done_Func by name
    // at 0.25 seconds, the clip's full length.
    anim->clip = engine::AnimationClip::FromJson(
        nlohmann::json::parse(R"({"length": 0.25, "events": [{"time": 0.25, "function": "CallAni_Done_Func"}]})"),
        "test", "Pop");
    tmpl->elementClassArr.emplace_back(animObj->AddComponent<Effect_Element_Animation_Script>());

    SceneObject* psObj = world.CreateObject("Sparks", root->transform());
    auto* ps = psObj->AddComponent<engine::ParticleSystem>();
    // A looping system would go on emitting, and the effect would never see all its elements
    // finished.
    ps->looping = false;
    ps->playOnAwake = false;
    // Emission lasts 0.4 seconds and a particle lives 0.1, so the last one is gone by about 0.5.
    // The check at 0.3 falls between the two ends, the one at 0.8 after both.
    ps->duration = 0.4f;
    ps->startLifetime = 0.1f;
    tmpl->elementClassArr.emplace_back(psObj->AddComponent<Effect_Element_ParticleSystem_Script>());
    Register(tmpl);
    Start();

    Effect_Script* fx = Effect_Script::Activate_Func(EffectKey(3), Vector2{0, 0});
    ASSERT_NE(fx, nullptr);
    loop.StepSeconds(0.3);
    EXPECT_TRUE(fx->elementClassArr[0]->IsDone());  // the clip's event came
    EXPECT_FALSE(fx->elementClassArr[1]->IsDone());
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
    loop.StepSeconds(0.5);
    EXPECT_FALSE(fx->gameObject()->ActiveSelf());
    EXPECT_EQ(Waiting(3), 1);
}

TEST_F(EffectTest, AWaitCallEffectEndsOnlyByACall) {
    // Nothing is preloaded, so both activations below have to create their instance.
    Register(Template<Effect_WaitCall_Script>(4, 1), 0);
    Start();
    Effect_Script* a = Effect_Script::Activate_Func(EffectKey(4), Vector2{0, 0});
    Effect_Script* b = Effect_Script::Activate_Func(EffectKey(4), Vector2{0, 0});
    // Neither a finished element nor three seconds of running time ends this kind.
    Element(a, 0)->Finish();
    loop.StepSeconds(3);
    EXPECT_TRUE(a->gameObject()->ActiveSelf());
    a->Deactivate_Func(false, true);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(Effect_Script::EffectClassList().size(), 1u);

    Effect_Script* c = Effect_Script::Activate_Func(EffectKey(4), Vector2{0, 0});
    EXPECT_EQ(c, a);
    Effect_Script::DeactivateAll_Func();
    EXPECT_TRUE(Effect_Script::EffectClassList().empty());
    EXPECT_FALSE(b->gameObject()->ActiveSelf());
    EXPECT_FALSE(c->gameObject()->ActiveSelf());
    // c is the same object as a, so only two instances were ever made, and both are back.
    EXPECT_EQ(Waiting(4), 2);
}

TEST_F(EffectTest, AFollowingEffectTracksItsNodeAndStopsWhenTheNodeIsDestroyed) {
    auto* tmpl = Template<Effect_WaitCall_Script>(5, 1);
    tmpl->isFollowPos = tmpl->isFollowRot = tmpl->isFollowLookDir = true;
    // The target is turned by 90 degrees below, yet the effect lands at (110, 100) and not at
    // (100, 110): the offset is added along the world's axes and does not turn with the node.
    tmpl->offsetPos = {10, 0};
    Register(tmpl);
    Start();
    SceneObject* target = world.CreateObject("Target");
    target->transform()->SetPosition({100, 100, 0});
    target->transform()->SetEulerAngles({0, 0, 90});
    target->transform()->SetLocalScale({-2, 1, 1});

    Effect_Script* fx = Effect_Script::Activate_Func(EffectKey(5), target->transform());
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->Position(), (Vector3{110, 100, 0}));
    EXPECT_NEAR(fx->transform()->EulerAngles().z, 90, 1e-3);
    // Only the sign of the target's x scale is taken over: -2 gives -1 here, and 3 gives 1 further
    // down.
    EXPECT_EQ(fx->transform()->LocalScale().x, -1);

    for (int i = 1; i <= 3; ++i) {
        target->transform()->SetPosition({100.0f + 50 * i, 100, 0});
        loop.Step();
        // One frame is enough to catch up. In the last round the target is at 100 + 150 = 250, so
        // the effect stands at 260.
        EXPECT_EQ(fx->transform()->Position(), (Vector3{110.0f + 50 * i, 100, 0})) << i;
    }
    target->transform()->SetLocalScale({3, 1, 1});
    loop.Step();
    EXPECT_EQ(fx->transform()->LocalScale().x, 1);

    world.Destroy(target);
    loop.StepFrames(3);
    // The reference to the node turns empty once the node is destroyed, and following stops there.
    // The effect itself goes on until it is deactivated.
    EXPECT_FALSE(fx->targetTrf);
    EXPECT_EQ(fx->transform()->Position(), (Vector3{260, 100, 0}));  // stays where it was
    EXPECT_TRUE(fx->gameObject()->ActiveSelf());
    fx->Deactivate_Func(false, true);
    EXPECT_EQ(Waiting(5), 1);
}

TEST_F(EffectTest, ANonFollowingEffectIsPlacedOnceAndAPointFacesForward) {
    auto* tmpl = Template<Effect_WaitCall_Script>(6, 1);
    tmpl->offsetPos = {5, 5};
    Register(tmpl);
    Start();
    SceneObject* target = world.CreateObject("Target");
    target->transform()->SetPosition({10, 10, 0});
    target->transform()->SetLocalScale({-2, 1, 1});
    target->transform()->SetEulerAngles({0, 0, 30});

    Effect_Script* onNode = Effect_Script::Activate_Func(EffectKey(6), target->transform());
    // Moves the target after activation; the effect keeps 10 + 5 = 15 on both axes from the moment
    // it was placed.
    target->transform()->SetPosition({500, 500, 0});
    loop.Step();
    EXPECT_EQ(onNode->transform()->Position(), (Vector3{15, 15, 0}));
    // The target is turned by 30 degrees and mirrored, but with the follow flags off neither its
    // rotation nor its facing is taken over, even at the start.
    EXPECT_NEAR(onNode->transform()->EulerAngles().z, 0, 1e-4);
    EXPECT_EQ(onNode->transform()->LocalScale().x, 1);

    Effect_Script* atPoint = Effect_Script::Activate_Func(EffectKey(6), Vector2{40, 60});
    EXPECT_EQ(atPoint->transform()->Position(), (Vector3{40, 60, 0}));  // no offset at a point
    EXPECT_EQ(atPoint->transform()->LocalScale().x, 1);
}

TEST_F(EffectTest, OnACharacterTheEffectSitsOnTheBoneAndFacesItsWay) {
    auto* tmpl = Template<Effect_WaitCall_Script>(7, 1);
    tmpl->isFollowPos = tmpl->isFollowRot = tmpl->isFollowLookDir = true;
    Register(tmpl);
    Start();
    Dummy* hero = world.CreateObject("Hero")->AddComponent<Dummy>();
    hero->transform()->SetPosition({300, 400, 0});
    hero->facesRight = false;

    // The cast selects the overload that asks the target for its bone, rather than one that reads
    // a transform.
    Effect_Script* fx = Effect_Script::Activate_Func(EffectKey(7), static_cast<Effect_Script::ITargetByEffect*>(hero));
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->Position(), (Vector3{300, 430, 0}));
    EXPECT_NEAR(fx->transform()->EulerAngles().z, 45, 1e-3);
    // The hero's own scale is never changed, so the -1 can only come from GetLookDir_Func
    // returning false.
    EXPECT_EQ(fx->transform()->LocalScale().x, -1);
    hero->facesRight = true;
    hero->transform()->SetPosition({320, 400, 0});
    loop.Step();
    EXPECT_EQ(fx->transform()->Position(), (Vector3{320, 430, 0}));
    EXPECT_EQ(fx->transform()->LocalScale().x, 1);

    world.Destroy(hero->gameObject());  // the character dies mid-effect
    loop.StepFrames(2);
    EXPECT_FALSE(fx->iTarget);
    EXPECT_EQ(fx->transform()->Position(), (Vector3{320, 430, 0}));
}

TEST_F(EffectTest, SortingOrdersReachShownEffectsOnly) {
    auto* tmpl = Template<Effect_WaitCall_Script>(8, 2);
    // Set on the template before registration, and found again on the instance activated later.
    Element(tmpl, 1)->sortingLayerOffset = 3;
    Register(tmpl, 1);
    Start();
    Effect_Script* fx = Effect_Script::Activate_Func(EffectKey(8), Vector2{0, 0});
    fx->SetSortingOrder_Func(10);
    // Each element receives the effect's order plus its own offset: 10 + 3 = 13 for element 1,
    // while element 0, with its offset untouched, lands one above the effect.
    EXPECT_EQ(Element(fx, 0)->order, 11);
    EXPECT_EQ(Element(fx, 1)->order, 13);
    EXPECT_FLOAT_EQ(fx->GetPosY_Func(), 0);
    fx->Deactivate_Func(false, true);
    // The effect is back in the pool, so 50 does not reach its elements and element 0 still holds
    // 11.
    fx->SetSortingOrder_Func(50);
    EXPECT_EQ(Element(fx, 0)->order, 11);
}

TEST_F(EffectTest, UnknownKeysAndAMissingPoolingSystemGiveNoEffectAndSaySo) {
    Start();
    // The capture receives messages even though the fixture has made the log quiet.
    engine::LogCapture log;
    EXPECT_EQ(Effect_Script::Activate_Func(EffectKey(99), Vector2{0, 0}), nullptr);
    EXPECT_EQ(Effect_Script::Activate_Func(std::string("Sparkle"), nullptr), nullptr);
    EXPECT_TRUE(log.Contains("'EffectKey99'"));
    EXPECT_TRUE(log.Contains("'Sparkle'"));
    // From here on the failure has another cause and another message: no pool to ask, instead of a
    // pool that lacks the key.
    world.Destroy(pool->gameObject());
    loop.Step();
    EXPECT_EQ(Effect_Script::Activate_Func(EffectKey(1), Vector2{0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("no pooling system for the effect 'EffectKey1'"));
}

TEST_F(EffectTest, AnEffectWithASoundAsksTheSoundSystemForIt) {
    auto* tmpl = Template<Effect_WaitCall_Script>(9, 1);
    tmpl->sfxType = 77;
    Register(tmpl);
    Start();
    auto* sound = world.CreateObject("Sound")->AddComponent<Brindle::FrameWork::SoundSystem_Manager>();
    for (int layer = 0; layer < 3; ++layer) sound->Init_Func(layer);
    engine::LogCapture log;
    Effect_Script::Activate_Func(EffectKey(9), Vector2{0, 0});
    // With no sound records loaded, this message is the evidence that the effect passed its
    // sfxType to PlaySfx_Func.
    EXPECT_TRUE(log.Contains("no effect record for the key 77 (PlaySfx_Func)"));  // asked, but there is no record here
}

// Each world lists only its own activations: a new world starts with an empty
// list (none of the last world's effects left in it) and a destroyed effect leaves.
TEST(EffectLists, EachWorldListsOnlyItsOwnLiveActivations) {
    // This test does not use the fixture, so it sets and resets the quiet log itself.
    engine::Log::SetQuiet(true);
    for (int round = 0; round < 5; ++round) {
        // Built and destroyed within each round. Rounds 0 to 3 end with three effects still
        // active, and that is what the next round's check for an empty list depends on.
        EffectWorld w;
        EXPECT_TRUE(Effect_Script::EffectClassList().empty()) << "round " << round;
        auto* tmpl = w.Template<Effect_WaitCall_Script>(3, 1);
        w.Register(tmpl, 3);
        w.Start();
        std::vector<Effect_Script*> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(Effect_Script::Activate_Func(EffectKey(3), Vector2{0, 0}));
        EXPECT_EQ(Effect_Script::EffectClassList().size(), 3u) << "round " << round;
        if (round == 4) {
            // Destroys an active effect without deactivating it first. After one frame its entry
            // has to be gone from the list, not merely left there as an empty reference.
            w.world.Destroy(shown[1]->gameObject());
            w.loop.Step();
            EXPECT_EQ(Effect_Script::EffectClassList().size(), 2u);
            for (auto& e : Effect_Script::EffectClassList()) EXPECT_TRUE(e) << "a dead entry";
        }
    }
    engine::Log::SetQuiet(false);
}

}  // namespace
