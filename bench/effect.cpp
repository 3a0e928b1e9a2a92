// Target (with the UI's toasts and gauges, measured beside them): one frame with
// 300 active pooled effects, each following a moving node and playing a clip,
// in at most 1 ms for both halves together. Drawing is not included.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "framework/effect/Effect_Element_Animation_Script.h"
#include "framework/effect/Effect_WaitCall_Script.h"
#include "framework/pooling/PoolingSystem_Manager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/loop/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/SpriteRenderer.h"

namespace {

using namespace Brindle::Effect;

// Measures pooled effects in two ways: a frame in which all of them follow moving targets, and a
// full round of ending and restarting them. Scene builds one inactive template with a sprite and a
// looping clip, registers it with the pool, then activates one effect per target. Each benchmark
// constructs its own Scene, so the set-up stays outside the timed loops.
constexpr int kEffects = 300;

// The loop is constructed from world, so world must stay declared before it. Entry i of effects
// follows entry i of targets.
struct Scene {
    engine::World world;
    engine::FrameLoop loop{world};
    std::vector<engine::Transform*> targets;
    std::vector<Effect_Script*> effects;

    Scene() {
        engine::Log::SetQuiet(true);
        engine::SceneObject* root = world.CreateObject("Spark");
        auto* fx = root->AddComponent<Effect_WaitCall_Script>();
        // The same number as in the EffectKey(1) passed to Activate_Func.
        fx->effectType = 1;
        fx->isFollowPos = fx->isFollowRot = fx->isFollowLookDir = true;
        fx->setPosClass = root->AddComponent<Effect_SetPos_Trf_Script>();
        engine::SceneObject* body = world.CreateObject("Body", root->transform());
        body->AddComponent<engine::SpriteRenderer>();
        auto* anim = body->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        // The clip loops, so it never runs out however many frames are timed. Scale ends at the
        // value it starts with, while alpha jumps from 0.2 back to 1.
        anim->clip = engine::AnimationClip::FromJson(nlohmann::json::parse(R"({"wrapMode": "loop", "curves": [
            {"property": "scale", "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 1.5}, {"time": 1, "value": 1}]},
            {"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}]}]})"),
                                                     "bench", "Pulse");
        fx->elementClassArr.emplace_back(body->AddComponent<Effect_Element_Animation_Script>());
        // The template is switched off so that it does not run as one more effect beside the 300
        // copies.
        root->SetActive(false);

        auto* pool = world.CreateObject("Pools")->AddComponent<Brindle::FrameWork::PoolingSystem_Manager>();
        Brindle::FrameWork::BasePoolingData_EffectKey<Brindle::PoolingSystem::IKeyedPooler> data;
        data.basePooler = engine::Ref<Brindle::PoolingSystem::IKeyedPooler>::Cast(
            static_cast<Brindle::PoolingSystem::IKeyedPooler*>(fx));
        // Equals the number of effects activated below, so the pool is asked for all of them up
        // front.
        data.loadCount = kEffects;
        pool->effectDataArr.push_back(data);
        // The effect data must be in the array before this call, and the activations must come
        // after it.
        pool->Init_Func(0);

        for (int i = 0; i < kEffects; ++i) {
            engine::Transform* t = world.CreateObject("Target")->transform();
            // Spreads the targets from x = 0 to 299 * 6 = 1794.
            t->SetPosition({static_cast<float>(i * 6), 540, 0});
            targets.push_back(t);
            effects.push_back(Effect_Script::Activate_Func(EffectKey(1), t));
        }
        loop.Step();
    }
};

void BM_FrameWith300FollowingEffects(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // Every target moves on every pass, so no effect can find its target where it was.
        for (engine::Transform* t : scene.targets) t->SetPosition(t->Position() + engine::Vector3{1, 0, 0});
        scene.loop.Step();
    }
    // An effect that ended during the run would have made the frames cheaper, so the result is
    // rejected.
    for (Effect_Script* e : scene.effects) {
        if (!e || !e->gameObject()->ActiveSelf()) state.SkipWithError("an effect ended");
    }
    // The last pair stands for all. Exact comparison works because the target moves in whole
    // units, and it requires following to happen in the same step as the move.
    if (scene.effects.back()->transform()->Position().x != scene.targets.back()->Position().x) {
        state.SkipWithError("the effects did not follow");
    }
    state.SetItemsProcessed(state.iterations() * kEffects);
}
BENCHMARK(BM_FrameWith300FollowingEffects)->Unit(benchmark::kMicrosecond);

void BM_ActivateAndEnd300Effects(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        // Scene leaves all 300 effects active, so the first pass has as much to end as later ones.
        Effect_Script::DeactivateAll_Func();
        for (engine::Transform* t : scene.targets) Effect_Script::Activate_Func(EffectKey(1), t);
    }
    state.SetItemsProcessed(state.iterations() * kEffects);
}
BENCHMARK(BM_ActivateAndEnd300Effects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
