/*
 * Emits three motionless particles between two sprites and checks the drawn pixels for size,
 * colour and sorting order. The camera sits at the canvas centre, so world positions can be probed
 * directly as canvas points.
 */
#include <gtest/gtest.h>

#include "RenderTestUtil.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/ui/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

TEST(ParticleDraw, ParticlesDrawAtTheirSizeAndColourInSortingOrderWithSprites) {
    RenderFixture f(1920, 1080);
    SceneObject* o = f.world.CreateObject("Burst");
    o->transform()->SetPosition({500, 500, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    // No speed and a long lifetime keep the particles at (500, 500) when the frame is drawn. At
    // size 60 they cover 470..530 both ways, which is why y = 475 is red and 465 is not.
    ps->startSpeed = 0;
    ps->startSize = 60;
    ps->startLifetime = 100;
    ps->startColor = Color::Red();
    ps->sortingOrder = 5;
    ps->Emit(3);
    // A sprite below the particles and one above.
    SceneObject* below = f.world.CreateObject("Below");
    below->transform()->SetPosition({480, 500, 0});
    auto* b = below->AddComponent<SpriteRenderer>();
    b->SetSprite(Solid(40, 200, {0, 255, 0, 255}));
    b->sortingOrder = 4;
    SceneObject* above = f.world.CreateObject("Above");
    above->transform()->SetPosition({520, 500, 0});
    auto* a = above->AddComponent<SpriteRenderer>();
    a->SetSprite(Solid(20, 200, {255, 255, 255, 255}));
    a->sortingOrder = 6;
    f.Frame();
    EXPECT_TRUE(Close(f.At(480, 500), kRed)) << "particles over the lower sprite: " << f.At(480, 500);
    EXPECT_TRUE(Close(f.At(520, 500), kWhite)) << "the higher sprite over the particles: " << f.At(520, 500);
    EXPECT_TRUE(Close(f.At(475, 540), kGreen)) << "outside the 60-unit particle: " << f.At(475, 540);
    EXPECT_TRUE(Close(f.At(495, 475), kRed)) << "inside the particle's bottom edge: " << f.At(495, 475);
    EXPECT_TRUE(Close(f.At(495, 465), kGreen)) << "below it: " << f.At(495, 465);
    // The three lie exactly on top of each other, so pixels can't tell their number and the
    // frame's statistics have to.
    EXPECT_EQ(f.render.LastFrame().particles, 3);
}

}  // namespace
