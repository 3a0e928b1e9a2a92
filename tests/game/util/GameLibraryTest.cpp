/*
 * Checks the helper functions of `Brindle_Library` against fixed inputs: map lookups and
 * replacements, text conversions, look-at and curve maths, image fades and clip playback. Most
 * tests call a helper directly and compare its result or the error it raises; several run a table
 * of rows through one loop. The fades are sequences, so their tests share a fixture that owns a
 * world, a frame loop and one image, and they advance time by stepping the loop. The lookup tests
 * lean on two enums, one with registered names and one without.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/util/Brindle_Library.h"
#include "platform/loop/FrameLoop.h"
#include "platform/sequence/SequenceRunner.h"
#include "platform/ui/Image.h"

using engine::Vector2;
using engine::Vector3;

namespace game_util_test {
// Boss is 4 although it is the third entry, so a conversion that returned the position (2) instead
// of the value would show up in the `ToInt` check.
enum class Spawner { Normal = 0, Speed = 1, Boss = 4 };
// Stays out of `BRINDLE_ENUM_NAMES`, so a missing key of this type is reported by its number:
// `Unnamed::B` gives "7".
enum class Unnamed { A = 0, B = 7 };
}  // namespace game_util_test
BRINDLE_ENUM_NAMES(game_util_test::Spawner, Normal, Speed, Boss)

namespace game_util_test {

// Error texts are compared in full, so rewording the message breaks each row. A lookup by a list
// of keys names the key that is missing: Normal is found, Speed is not, and the text says Speed.
TEST(GameLibrary, MissingKeysRaiseWithTheKeyText) {
    std::map<Spawner, int> bySpawner{{Spawner::Normal, 1}, {Spawner::Boss, 3}};
    EXPECT_EQ(Brindle_Library::GetValue_Func(bySpawner, Spawner::Boss), 3);
    struct Row {
        std::function<void()> lookup;
        const char* message;
    };
    std::unordered_map<std::string, int> byName{{"a", 1}};
    std::map<int, int> byNumber{{1, 1}};
    std::map<Unnamed, int> byUnnamed;
    const Row rows[] = {
        {[&] { Brindle_Library::GetValue_Func(bySpawner, Spawner::Speed); }, "Key 없음 : Speed"},
        {[&] { Brindle_Library::GetValue_Func(byName, std::string("zz")); }, "Key 없음 : zz"},
        {[&] { Brindle_Library::GetValue_Func(byNumber, 42); }, "Key 없음 : 42"},
        {[&] { Brindle_Library::GetValue_Func(byUnnamed, Unnamed::B); }, "Key 없음 : 7"},
        {[&] {
             Brindle_Library::GetValue_Func(bySpawner, std::vector<Spawner>{Spawner::Normal, Spawner::Speed});
         },
         "Key 없음 : Speed"},
        {[&] { Brindle_Library::ReplaceValue_Func(byName, std::string("q"), 2); }, "Key 없음 : q"},
    };
    // A lookup that raises nothing adds a failure and the loop goes on, so one bad row does not
    // hide the others. Only `KeyMissingError` is caught here.
    for (const Row& r : rows) {
        try {
            r.lookup();
            ADD_FAILURE() << "no error for " << r.message;
        } catch (const KeyMissingError& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
    EXPECT_EQ(byName.size(), 1u);  // the failed replace changed nothing
}

TEST(GameLibrary, AllValuesInKeyOrderAndReplacements) {
    // Listed out of order on purpose of the check below: `std::map` sorts by enum value, so the
    // values come back as 0, 1, 4, that is normal, speed, boss.
    std::map<Spawner, std::string> spawners{
        {Spawner::Boss, "boss"}, {Spawner::Normal, "normal"}, {Spawner::Speed, "speed"}};
    EXPECT_EQ(Brindle_Library::GetValue_Func(spawners), (std::vector<std::string>{"normal", "speed", "boss"}));
    EXPECT_EQ(Brindle_Library::GetKeys_Func(spawners),
              (std::vector<Spawner>{Spawner::Normal, Spawner::Speed, Spawner::Boss}));
    // A replacement hands back the old value and needs the key to exist already; it never inserts.
    EXPECT_EQ(Brindle_Library::ReplaceValue_Func(spawners, Spawner::Speed, std::string("fast")), "speed");
    EXPECT_EQ(spawners.at(Spawner::Speed), "fast");
    Brindle_Library::SetValueAll_Func(spawners, std::string("x"));
    EXPECT_EQ(Brindle_Library::GetValue_Func(spawners), (std::vector<std::string>{"x", "x", "x"}));

    std::map<int, std::vector<int>> arrays{{1, {1, 2}}, {2, {3}}};
    // With vectors as values the fill goes into each element and keeps the lengths: {1, 2} becomes
    // {0, 0}, not a single 0.
    Brindle_Library::SetValueAll_Func(arrays, 0);
    EXPECT_EQ(arrays.at(1), (std::vector<int>{0, 0}));

    // The seed is set on the shared default generator, which makes the draws repeatable. Fifty
    // draws from two entries mean values repeat, and both 10 and 20 have to turn up.
    engine::Random::Default().InitState(3);
    auto drawn = Brindle_Library::GetValueRandom(std::map<int, int>{{1, 10}, {2, 20}}, 50);
    ASSERT_EQ(drawn.size(), 50u);
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), 10), 0);
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), 20), 0);
    EXPECT_THROW(Brindle_Library::GetLastItem_Func(std::vector<int>{}), std::out_of_range);
    EXPECT_EQ(Brindle_Library::GetLastItem_Func(std::vector<int>{1, 2}), 2);
}

// The converters differ on bad input. Empty text is 0 for both number types, but malformed text
// raises in `ToInt` and gives 0 in `ToFloat`. `ToBool` accepts exact spellings only, so "true" and
// " 1" are false, while `ToEnum` ignores case and raises for an unknown name.
TEST(GameLibrary, Conversions) {
    EXPECT_EQ(Brindle_Library::ToInt(""), 0);
    EXPECT_EQ(Brindle_Library::ToInt("-12"), -12);
    EXPECT_THROW(Brindle_Library::ToInt("1,2"), engine::FormatError);
    EXPECT_EQ(Brindle_Library::ToFloat(""), 0);
    EXPECT_EQ(Brindle_Library::ToFloat("nope"), 0);
    EXPECT_FLOAT_EQ(Brindle_Library::ToFloat("0.25"), 0.25f);
    for (const char* yes : {"TRUE", "True", "T", "1"}) EXPECT_TRUE(Brindle_Library::ToBool(yes)) << yes;
    for (const char* no : {"true", "yes", " 1", "", "F"}) EXPECT_FALSE(Brindle_Library::ToBool(no)) << no;
    EXPECT_EQ(Brindle_Library::ToEnum<Spawner>("boss"), Spawner::Boss);
    EXPECT_EQ(Brindle_Library::ToEnum<Spawner>("Speed"), Spawner::Speed);
    EXPECT_THROW(Brindle_Library::ToEnum<Spawner>("Gold"), engine::FormatError);
    EXPECT_EQ(Brindle_Library::ToInt(Spawner::Boss), 4);
}

TEST(GameLibrary, LookAtTurnsUpTowardsTheTarget) {
    struct Row {
        Vector3 target;
        float degrees;
    };
    // The angle is the target's direction measured from the x axis, less 90 degrees, because up
    // rather than right faces the target: (5, 5) lies at 45, which gives -45. A target equal to
    // the origin has direction 0 and so gives -90.
    const Row rows[] = {{{10, 0, 0}, -90}, {{0, 10, 0}, 0}, {{-10, 0, 0}, 90}, {{0, 0, 0}, -90}, {{5, 5, 0}, -45}};
    for (const Row& r : rows) {
        engine::Quaternion q = Brindle_Library::GetLookAt_Func(Vector3{0, 0, 0}, r.target);
        engine::Quaternion expected = engine::Quaternion::Euler(0, 0, r.degrees);
        // Compares where each rotation sends the up vector instead of the quaternions themselves,
        // since q and -q are the same rotation.
        Vector3 up = q * Vector3{0, 1, 0}, want = expected * Vector3{0, 1, 0};
        EXPECT_NEAR(up.x, want.x, 1e-5) << r.target.x << "," << r.target.y;
        EXPECT_NEAR(up.y, want.y, 1e-5) << r.target.x << "," << r.target.y;
    }
    // Quadratic curve at its middle, with weights 0.25, 0.5 and 0.25: x = 0.25 * 4 = 1, y = 0.5 *
    // 4 + 0.25 * 4 = 3.
    Vector2 mid = Brindle_Library::GetBezier_Func(Vector2{0, 0}, Vector2{0, 4}, Vector2{4, 4}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1);
    EXPECT_FLOAT_EQ(mid.y, 3);
}

// Members are initialised in the order they are declared, so `world` has to stay ahead of the loop
// and the image that are made from it.
struct FadeFixture : ::testing::Test {
    engine::World world;
    engine::FrameLoop loop{world};
    engine::Image* image = world.CreateObject("Image", nullptr, true)->AddComponent<engine::Image>();
};

TEST_F(FadeFixture, FadeInStepsEachPhysicsStepAndMayPassTheTargetByOneStep) {
    image->SetColor({1, 0, 0, 0.8f});
    // Starting the sequence already runs its first step, which is why alpha is 0.1 before the loop
    // has moved. From there it grows by 0.1 a step.
    engine::SequenceHandle h = engine::StartSequence(image, Brindle_Library::SetFadeIn_Cor(0.2f, image, 0.5f));
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.1f);  // starts from 0, not from the image's alpha
    EXPECT_EQ(image->GetColor().r, 1);
    loop.StepSeconds(0.5);
    EXPECT_FALSE(engine::SequenceRunner::Of(world).IsRunning(h));
    EXPECT_NEAR(image->GetColor().a, 0.6f, 1e-5);  // 0.5 passed the test, then one more step
}

TEST_F(FadeFixture, FadeOutLastsAboutItsTimeAndEndsWithTheImage) {
    engine::SequenceHandle h = engine::StartSequence(nullptr, Brindle_Library::SetFadeOut_Cor(0.5f, image, 0.0f));
    int steps = 0;
    // The step limit keeps a fade that never ends from hanging the test; 1000 steps would then
    // fail the duration check, which allows roughly 27 to 33.
    while (engine::SequenceRunner::Of(world).IsRunning(h) && steps < 1000) {
        loop.Step();
        ++steps;
    }
    EXPECT_NEAR(steps / 60.0, 0.5, 0.05);
    EXPECT_LT(image->GetColor().a, 0.0f);

    // Started with null instead of the image, so it is the image's destruction noticed by the fade
    // that has to end it, well before its full second is over.
    h = engine::StartSequence(nullptr, Brindle_Library::SetFadeOut_Cor(1.0f, image, 0.0f));
    world.Destroy(image->gameObject());
    loop.StepFrames(5);
    EXPECT_FALSE(engine::SequenceRunner::Of(world).IsRunning(h));
}

}  // namespace game_util_test

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"

namespace game_util_test {

TEST(GameLibraryPlay, ParksRewindsOrPlaysAndRaisesForMissingParts) {
    engine::World world;
    engine::FrameLoop loop{world};
    auto* anim = world.CreateObject("HeroSpawnEffect")->AddComponent<engine::Animation>();
    anim->AddClip(std::make_shared<engine::AnimationClip>("HeroSpawn", 0.5f));
    struct Row {
        bool rewind, immediately;
        float time, speed;
    };
    // `immediately` parks the clip, at speed 0, where the same play would have finished: at 0 when
    // rewinding, at the clip's length of 0.5 otherwise. Without it the clip starts from the
    // opposite end and runs at speed -1 or 1.
    const Row rows[] = {{true, true, 0, 0}, {false, false, 0, 1}, {true, false, 0.5f, -1}, {false, true, 0.5f, 0}};
    for (const Row& r : rows) {
        Brindle_Library::Play_Func(anim, "HeroSpawn", r.rewind, r.immediately, 1);
        EXPECT_FLOAT_EQ(anim->State("HeroSpawn")->Time(), r.time);
        EXPECT_FLOAT_EQ(anim->State("HeroSpawn")->Speed(), r.speed);
    }
    try {
        Brindle_Library::Play_Func(anim, "Missing", false, false, 1);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "애니메이션 클립이 없습니다. : Missing");
    }
    // A null animation raises the same error type as an unknown clip name.
    EXPECT_THROW(Brindle_Library::Play_Func(nullptr, "HeroSpawn", false, false, 1), std::invalid_argument);
}

}  // namespace game_util_test
