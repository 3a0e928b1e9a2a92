/*
 * Checks the play, tag and circle-radius helpers of Brindle_Library on real engine objects. The
 * fixture supplies one scene object with an Animation and a two-second clip; no test steps the
 * frame loop, so the expected times and speeds are the ones the helper call itself leaves behind.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "framework/util/Brindle_Library.h"
#include "platform/assets/Sprite.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/loop/FrameLoop.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/SpriteRenderer.h"

using Brindle::Brindle_Library;

namespace {

struct AnimFixture : ::testing::Test {
    // Members initialise in declaration order, and each later one needs an earlier one: loop takes
    // world, obj comes from world and anim from obj.
    engine::World world;
    engine::FrameLoop loop{world};
    engine::SceneObject* obj = world.CreateObject("Effect");
    engine::Animation* anim = obj->AddComponent<engine::Animation>();
    std::shared_ptr<engine::AnimationClip> clip = std::make_shared<engine::AnimationClip>("Spawn", 2.0f);
};

TEST_F(AnimFixture, PlayRulesForRewindAndImmediately) {
    struct Row {
        bool rewind, immediately;
        float speed;
        float time, playSpeed;
    };
    const Row rows[] = {{false, false, 1.5f, 0, 1.5f},
                        {true, false, 1.5f, 2, -1.5f},
                        {true, true, 1.5f, 0, 0},
                        {false, true, 1.5f, 2, 0}};
    // All rows share one Animation, so each call must overwrite the time and speed left by the row
    // before. A plain rewind starts at the end, 2, and runs at -1.5; the immediate form jumps to
    // the finishing time and stops there with speed 0.
    for (const Row& r : rows) {
        Brindle_Library::Play_Func(anim, clip, r.rewind, r.immediately, r.speed);
        engine::AnimationState* s = anim->State("Spawn");
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(s->Time(), r.time) << r.rewind << r.immediately;
        EXPECT_FLOAT_EQ(s->Speed(), r.playSpeed) << r.rewind << r.immediately;
        EXPECT_TRUE(anim->IsPlaying("Spawn"));
    }
    EXPECT_EQ(anim->ClipCount(), 1);  // added once, under its own name
}

TEST_F(AnimFixture, PlayActivatesTheObjectAndUsesTheDefaultClip) {
    anim->clip = clip;
    obj->SetActive(false);
    Brindle_Library::Play_Func(anim, false, false, 1);
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_TRUE(anim->IsPlaying("Spawn"));
    Brindle_Library::Play_Func(nullptr, clip);  // nothing
    EXPECT_FALSE(Brindle_Library::IsTag_Func(nullptr, "Attack"));
}

TEST_F(AnimFixture, CircleRadiusFromTheSpriteSize) {
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    auto* circle = obj->AddComponent<engine::CircleCollider2D>();
    Brindle_Library::SetRadius_Func(circle, renderer, 5, true);
    EXPECT_FLOAT_EQ(circle->radius, 50);  // no sprite: left alone
    renderer->SetSprite(std::make_shared<engine::Sprite>(
        "generated", SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32)));
    Brindle_Library::SetRadius_Func(circle, renderer, 5, true);
    // The sprite is 40 by 20: 40 / 2 + 5 gives 25 here, and 20 / 2 + 0 gives 10 below.
    EXPECT_FLOAT_EQ(circle->radius, 25);
    Brindle_Library::SetRadius_Func(circle, renderer, 0, false);
    EXPECT_FLOAT_EQ(circle->radius, 10);
}

}  // namespace
