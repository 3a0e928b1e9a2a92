/*
 * Steps a particle system frame by frame and checks how many particles exist, where they are and
 * when the stop is reported. The expected numbers hold for a loop step of 1/60 s and for the plain
 * emitter the fixture sets up. Each test changes a few settings, starts emission with Play, Emit
 * or an activation, and then counts frames. The stop is observed from outside, through a callback
 * and through a probe component on the same object.
 */
#include <gtest/gtest.h>

#include "AnimFixtures.h"
#include "platform/anim/ParticleSystem.h"

using namespace engine;
using namespace animtest;

namespace {

// Counts stop messages. The handler is registered by name in Reflect, which is how a message sent
// to the object can find it.
class StopProbe : public Component {
    BRINDLE_COMPONENT(StopProbe, Component)
public:
    int stops = 0;
    void OnParticleSystemStopped() { ++stops; }
    template <class V>
    void Reflect(V& v) {
        v.Method("OnParticleSystemStopped", &StopProbe::OnParticleSystemStopped);
    }
};
BRINDLE_REGISTER(StopProbe)

struct ParticleFixture : AnimFixture {
    ParticleSystem* ps = nullptr;
    // obj belongs to the base fixture, which is fully constructed before this initializer runs.
    StopProbe* stops = obj->AddComponent<StopProbe>();
    void SetUp() override {
        // The object stays inactive while the system is added and configured, so playOnAwake is
        // already false at the activation below and nothing starts early.
        obj->SetActive(false);
        ps = obj->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->looping = false;
        ps->duration = 0.5f;
        ps->rateOverTime = 0;
        ps->startLifetime = 1;
        // Direction 0 with no spread sends each particle straight along +x, one unit per frame at
        // 60 units/s.
        ps->startSpeed = 60;
        ps->direction = 0;
        ps->spread = 0;
        ps->sendStopMessage = true;
        obj->SetActive(true);
        obj->transform()->SetPosition({100, 200, 0});
    }
};

TEST_F(ParticleFixture, BurstMakesNParticlesThatDieAfterTheirLifetime) {
    ps->bursts = {{0, 25}};
    int callbacks = 0;
    ps->SetStoppedCallback([&] { ++callbacks; });
    ps->Play();
    loop.Step();
    ASSERT_EQ(ps->Particles().size(), 25u);
    EXPECT_TRUE(ps->IsAlive());
    for (const Particle& p : ps->Particles()) {
        EXPECT_EQ(p.position, (Vector3{100, 200, 0})) << "born at the emitter";
    }
    // The burst came out in the first step, so the particles are now 30 frames old: 100 + 60 * 0.5
    // = 130.
    loop.StepFrames(30);
    EXPECT_FALSE(ps->IsEmitting()) << "the 0.5 s run is over";
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_NEAR(ps->Particles()[0].position.x, 130.0f, 0.01f) << "60 units/s to the right for 0.5 s";
    // At 59 frames of age all 25 are still there; the next step completes the 1 s lifetime. The
    // stop is reported then, once, and not when emission ended at 0.5 s.
    loop.StepFrames(29);
    EXPECT_EQ(ps->Particles().size(), 25u);
    EXPECT_EQ(callbacks, 0);
    loop.Step();  // a lifetime of 1 s after the burst
    EXPECT_TRUE(ps->Particles().empty());
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(stops->stops, 1);
    loop.StepFrames(10);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(ParticleFixture, RateAndLaterBurstsEmitOverTheRun) {
    ps->rateOverTime = 20;
    ps->bursts = {{0.25f, 3}};
    ps->Play();
    // 14 frames are 0.233 s, and 20 * 0.233 = 4.67 gives 4 whole particles. Frame 15 reaches 0.25
    // s: 5 from the rate plus the burst of 3. At 0.5 s it is 10 + 3 = 13.
    loop.StepFrames(14);
    EXPECT_EQ(ps->Particles().size(), 4u);  // 20/s for 14 frames
    loop.Step();
    EXPECT_EQ(ps->Particles().size(), 8u);  // the burst at 0.25 s and the fifth from the rate
    loop.StepFrames(15);
    EXPECT_EQ(ps->Particles().size(), 13u);
    EXPECT_FALSE(ps->IsEmitting());
}

TEST_F(ParticleFixture, LoopingRepeatsBurstsUntilStopped) {
    ps->looping = true;
    ps->bursts = {{0, 2}};
    // A long lifetime keeps old particles from dying during the test, so the count shows emission
    // alone.
    ps->startLifetime = 10;
    ps->Play();
    loop.StepFrames(31);  // the second cycle's burst fires at 0.5 s
    EXPECT_EQ(ps->Particles().size(), 4u);
    // A plain Stop ends emission and leaves living particles to run out; Stop(true) removes them
    // as well.
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    loop.StepFrames(60);
    EXPECT_EQ(ps->Particles().size(), 4u) << "no more emission";
    ps->Stop(true);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(stops->stops, 0) << "reported at the next step, not inside Stop";
    loop.Step();
    EXPECT_EQ(stops->stops, 1);
    loop.StepFrames(3);
    EXPECT_EQ(stops->stops, 1);
}

TEST_F(ParticleFixture, SizeAndColourChangeOverLifeAndTheCapHolds) {
    ps->startSize = 10;
    ps->endSizeMultiplier = 0;
    ps->startColor = {1, 1, 1, 1};
    ps->endColor = {1, 0, 0, 0};
    ps->maxParticles = 3;
    // Emit works without Play and is cut off at maxParticles, so 3 of the 5 are made. After 30
    // frames, half of the 1 s life, size and colour are halfway: 10 * 0.5 = 5, and green and alpha
    // go from 1 to 0.5.
    ps->Emit(5);
    ASSERT_EQ(ps->Particles().size(), 3u);
    loop.StepFrames(30);
    const Particle& p = ps->Particles()[0];
    EXPECT_NEAR(p.size, 5.0f, 0.01f);
    EXPECT_NEAR(p.color.g, 0.5f, 0.01f);
    EXPECT_NEAR(p.color.a, 0.5f, 0.01f);
    EXPECT_EQ(p.color.r, 1.0f);
}

TEST_F(ParticleFixture, PlayOnAwakeStartsAtEveryActivation) {
    ps->playOnAwake = true;
    ps->bursts = {{0, 4}};
    obj->SetActive(false);
    obj->SetActive(true);
    loop.Step();
    EXPECT_EQ(ps->Particles().size(), 4u);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleFixture, LocalSpaceParticlesFollowTheObject) {
    ps->worldSpace = false;
    ps->Emit(1);
    // No step runs after Emit, so the particle's own offset is still zero and its world position
    // is wherever the object is now, not where it was emitted.
    obj->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(ps->WorldPosition(ps->Particles()[0]), (Vector3{0, 0, 0}));
    EXPECT_EQ(ps->SpritePath(), "");
}

}  // namespace
