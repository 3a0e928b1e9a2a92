// Fever mode in the game scene, with known gauge values: filling, ready,
// start, drain to the end, knock-off and cancel by crossings, the fail flash,
// no hero damage (and no number) while it runs, the background presentation, and a button
// that starts nothing once the game is over.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/enemies/Enemy_Script.h"
#include "game/flow/FeverDirection_Script.h"
#include "game/flow/FeverSystem_Manager.h"
#include "game/party/Healer_Script.h"
#include "game/party/Player_Manager.h"
#include "game/party/Warrior_Script.h"
#include "game/presentation/DamagePrintSystem_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Time.h"
#include "platform/sdk/ads/AdsNetwork.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "tests/game/play/PlaySceneFixture.h"
#include "BrindleSourceDir.h"

using namespace engine;
using FeverState = FeverSystem_Manager::FeverState;

namespace {

// The game scene with a gauge of 10, then 15, then 20 points; a full gauge
// drains in 6 s; a crossing costs half of a full gauge.
struct FeverTest : game_test::PlaySceneTest {
    // The scene is parsed as JSON, patched in memory and written to a copy in dataDir, so the
    // asset in the source tree stays as it is. Known gauge values are what let the tests below
    // state exact points and times.
    void LoadFeverScene() {
        std::ifstream in(std::filesystem::path(BRINDLE_SOURCE_DIR) / "assets/scenes/Game.json");
        nlohmann::json scene = nlohmann::json::parse(in);
        bool found = false;
        // The lambda calls itself by name for nested children, so it has to be a std::function
        // captured by reference; an auto lambda could not name itself here. Objects without
        // components or children are passed over.
        std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& o) {
            if (o.contains("components")) {
                for (auto& c : o["components"]) {
                    if (c["type"] != "FeverSystem_Manager") continue;
                    c["feverPointArr"] = {10, 15, 20};
                    c["feverTime"] = 6;
                    c["feverFrameInterval"] = 0.1;
                    c["decreasePointPer_Hitted"] = 0.5;
                    c["warriorAttackRapidValue"] = 2;
                    found = true;
                }
            }
            if (o.contains("children")) {
                for (auto& child : o["children"]) walk(child);
            }
        };
        for (auto& o : scene["objects"]) walk(o);
        // Without this check a renamed or moved component would leave the shipped values in place,
        // and the tests would fail later with confusing numbers. ASSERT returns from this helper
        // alone, so the caller has to look at HasFatalFailure.
        ASSERT_TRUE(found) << "the game scene has no fever manager";
        const std::filesystem::path file = dataDir / "FeverGame.json";
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before Load reads it on the next line.
        std::ofstream(file) << scene.dump();
        Load(file.string());
    }

    void StartGame() {
        LoadFeverScene();
        ASSERT_FALSE(HasFatalFailure());
        ::UserSystem_Manager::Instance->common.SetTutoDone_Func();
        StartAndSpawnHeroes();
    }

    static FeverSystem_Manager& Fever() { return *FeverSystem_Manager::Instace; }
    // One call adds one point while the gauge can take it: a mana pickup plus 8 orbs gives 9 of
    // 10.
    static void Orbs(int n) {
        for (int i = 0; i < n; ++i) Fever().GetFever_Func();
    }
    static SceneObject& Guide() { return *Fever().touchGuideObj; }
    static Warrior_Script& Warrior() { return *Player_Manager::Instance->warriorClass; }
    static Healer_Script& Healer() { return *Player_Manager::Instance->healerClass; }
    static EnemySpawn_Script& GoldSpawner() {
        return *EnemySpawn_Manager::Instance->GetEnemySpawnClass_Func(MonsterType::Gold);
    }
    // The two runes are looked up by object name on every call, and the value is a fraction of a
    // full gauge, so 9 of 10 points reads 0.9 once the rune has caught up.
    float RuneFill(int i) const { return world->Find(i == 0 ? "Rune0" : "Rune1")->GetComponent<Image>()->FillAmount(); }
    // The clip is compared by pointer with an entry of bgmClipArr: entry 0 is expected outside
    // fever and entry 1 while it runs.
    static std::shared_ptr<AudioClip> Music() { return SoundSystem_Manager::Instance->bgmSourceArr[0]->Clip(); }
    static const std::shared_ptr<AudioClip>& MusicClip(int i) { return SoundSystem_Manager::Instance->bgmClipArr[i]; }

    // No enemy on the field and none to come: nothing crosses any more.
    static void QuietField() {
        // A spawn level this far above the stage level keeps a spawner idle, the same value the
        // gold spawner holds outside fever. Spawners are silenced before the enemies on the field
        // are removed, so none is replaced.
        for (EnemySpawn_Script* spawner : EnemySpawn_Manager::Instance->GetEnemySpawnClassAll_Func()) {
            spawner->spawnLevel = 99999;
        }
        for (Enemy_Script* e : EnemySpawn_Manager::Instance->GetEnemyClassAll_Func()) e->Deactive_Func();
    }

    // Tops the gauge up from whatever it holds, so it also works on a part-filled one: 5 of 10
    // points takes 5 orbs. The cast drops fractions, so the gauge must hold whole points here, or
    // it stops short of Ready and the first assert fails.
    void StartFever() {
        Orbs(static_cast<int>(Fever().FeverPoint_Max() - Fever().FeverPoint_Recent()));
        ASSERT_EQ(Fever().feverState, FeverState::Ready);
        Click("FeverButton");
        ASSERT_EQ(Fever().feverState, FeverState::Activation);
    }
};

TEST_F(FeverTest, OrbsFillTheGaugeUntilFeverIsReadyAndAreIgnoredWhileItIsReady) {
    StartGame();
    Player_Manager& pm = *Player_Manager::Instance;
    pm.mana_Recent = pm.mana_Max;
    pm.ManaUp_Func();  // a pickup at full mana still feeds the gauge
    EXPECT_EQ(Fever().FeverPoint_Recent(), 1);
    Orbs(8);
    // The state changes within the call, but the rune images follow over a few frames, so time has
    // to pass before their fill is read. One pickup and 8 orbs make 9 of 10 points, hence 0.9.
    loop->StepSeconds(0.3);
    EXPECT_EQ(Fever().feverState, FeverState::Deactivation);
    EXPECT_NEAR(RuneFill(0), 0.9f, 1e-4);
    EXPECT_NEAR(RuneFill(1), 0.9f, 1e-4);
    EXPECT_FALSE(Guide().ActiveSelf());

    // The tenth point makes fever ready inside the call itself; no frame is stepped before the
    // check.
    Orbs(1);
    EXPECT_EQ(Fever().feverState, FeverState::Ready);
    Orbs(3);
    EXPECT_EQ(Fever().FeverPoint_Recent(), 10) << "orbs while fever is ready are lost";

    // The guide blinks, the icons light up and the glow changes colour.
    Image* glow = Fever().iconImageArr[1].Get();
    // The colour is copied now because the loop below runs 90 frames of animation, and the later
    // comparison needs the starting value. Alpha is left out of that comparison since it is
    // checked by itself.
    const Color glowAtReady = glow->GetColor();
    int shown = 0, hidden = 0;
    for (int frame = 0; frame < 90; ++frame) {
        loop->Step();
        (Guide().ActiveSelf() ? shown : hidden) += 1;
    }
    EXPECT_GT(shown, 10);
    EXPECT_GT(hidden, 10);
    EXPECT_NEAR(Fever().iconImageArr[0]->Alpha(), 1, 1e-4);
    EXPECT_NEAR(glow->Alpha(), 1, 1e-4);
    const Color glowLater = glow->GetColor();
    EXPECT_TRUE(glowLater.r != glowAtReady.r || glowLater.g != glowAtReady.g || glowLater.b != glowAtReady.b);
    EXPECT_NEAR(RuneFill(0), 1, 1e-4);
    // A full gauge does not start anything on its own; it waits for the button.
    EXPECT_EQ(Count("feverStart"), 0);
}

TEST_F(FeverTest, TheButtonStartsFeverWhichDrainsToItsEndAndUndoesItsEffects) {
    StartGame();
    // Read before fever begins, because starting it divides the interval by the rapid value of 2.
    // The same number serves to check the return to normal at the end.
    const float warriorInterval = Warrior().attackInterval;
    EXPECT_EQ(GoldSpawner().spawnLevel, 99999) << "no gold enemies before the first fever";
    StartFever();
    // Taken right after the click, before any frame is stepped, so the whole drain falls inside
    // the measured time.
    const double startedAt = Time::GameTimePrecise();

    EXPECT_EQ(Fever().FeverCount(), 1);
    EXPECT_EQ(Fever().FeverPoint_Max(), 15) << "during fever the maximum is already the next gauge's";
    EXPECT_FLOAT_EQ(Warrior().attackInterval, warriorInterval / 2);
    EXPECT_EQ(Healer().healCastTime, 0);
    EXPECT_EQ(Healer().magneticCastTime, 0);
    EXPECT_TRUE(Warrior().IsFeverState());
    EXPECT_TRUE(Healer().IsFeverState());
    // Gold enemies are switched on by lowering the spawner's level from 99999 to 1, and switched
    // off again by putting the high value back when fever ends.
    EXPECT_EQ(GoldSpawner().spawnLevel, 1);
    EXPECT_EQ(Music(), MusicClip(1));
    EXPECT_FALSE(Guide().ActiveSelf());
    EXPECT_EQ(Count("feverStart"), 1);
    Click("FeverButton");  // a touch during fever changes nothing
    EXPECT_EQ(Fever().FeverCount(), 1);
    EXPECT_FALSE(Fever().IsFailFlashing());

    loop->StepSeconds(0.35);
    // 10 of the next gauge's 15 points, less at most 0.35 s of drain.
    EXPECT_GT(RuneFill(0), (10 - 0.35f * 15 / 6) / 15);
    EXPECT_LE(RuneFill(0), 10.0f / 15 + 1e-4f);

    // The runes follow the drain without piling up tweens.
    const size_t tweens = TweenSystem::Of(*world).ActiveCount();
    loop->StepSeconds(2.5);
    // The small allowance covers unrelated tweens that happen to start. A new rune tween added on
    // every frame of the 2.5 s without replacing the last would go far past it.
    EXPECT_LE(TweenSystem::Of(*world).ActiveCount(), tweens + 4);

    // 10 points at 15 / 6 s: four seconds.
    ASSERT_TRUE(StepUntil([] { return Fever().feverState != FeverState::Activation; }, 10));
    EXPECT_NEAR(Time::GameTimePrecise() - startedAt, 4.0, 0.25);
    EXPECT_EQ(Fever().feverState, FeverState::Deactivation);
    EXPECT_EQ(Fever().FeverPoint_Recent(), 0);
    EXPECT_FLOAT_EQ(Warrior().attackInterval, warriorInterval);
    EXPECT_EQ(Healer().healCastTime, Healer().healCastTime_Init);
    EXPECT_EQ(Healer().magneticCastTime, Healer().magneticCastTime_Init());
    EXPECT_FALSE(Warrior().IsFeverState());
    EXPECT_FALSE(Healer().IsFeverState());
    EXPECT_EQ(GoldSpawner().spawnLevel, 99999);
    EXPECT_EQ(Music(), MusicClip(0));
    EXPECT_EQ(Count("feverEnd"), 1);

    // The second gauge needs 15 orbs; from the third on, the last entry holds.
    Orbs(14);
    EXPECT_EQ(Fever().feverState, FeverState::Deactivation);
    Orbs(1);
    EXPECT_EQ(Fever().feverState, FeverState::Ready);
    Click("FeverButton");
    EXPECT_EQ(Fever().FeverCount(), 2);
    EXPECT_EQ(Fever().FeverPoint_Max(), 20);
    // Orbs during fever lengthen it, up to the maximum.
    loop->StepSeconds(1);
    const float drained = Fever().FeverPoint_Recent();
    // The second fever starts with 15 points and drains at 20 / 6, about 3.3 a second, so roughly
    // 11.7 remain after one second.
    EXPECT_LT(drained, 15);
    // Thirty orbs on top of about 11.7 points would pass 41, so this checks the clamp at 20.
    // Reaching the maximum during fever must not turn the state back to Ready.
    Orbs(30);
    EXPECT_EQ(Fever().FeverPoint_Recent(), 20);
    EXPECT_EQ(Fever().feverState, FeverState::Activation);
}

TEST_F(FeverTest, EachFeverEndsItsHeroColourCycleSoNoTweenIsLeftBehind) {
    StartGame();
    QuietField();
    Player_Manager& pm = *Player_Manager::Instance;
    // Enough hit points for the party to outlast three fevers, which run for several seconds
    // apiece, so a defeat cannot cut the loop short.
    pm.healthPoint_Max = pm.healthPoint_Recent = 1e6f;
    Image* overlays[] = {Warrior().feverImage.Get(), Healer().feverImage.Get()};
    for (int fever = 1; fever <= 3; ++fever) {
        StartFever();
        loop->StepSeconds(1.2);  // a few colour changes
        // Shows that the colour cycle is really running. Without it the later count of 0 would
        // also pass if the overlays were never animated.
        for (Image* overlay : overlays) EXPECT_TRUE(TweenSystem::Of(*world).IsTweening(overlay));
        ASSERT_TRUE(StepUntil([] { return Fever().feverState != FeverState::Activation; }, 20));
        loop->StepSeconds(1);  // past the overlay's fade-out
        for (Image* overlay : overlays) {
            // Kill returns how many tweens it removed, so 0 means fever cleaned up after itself.
            // It also clears a leftover, which keeps one round's failure from being counted again
            // in the next.
            EXPECT_EQ(TweenSystem::Of(*world).Kill(overlay), 0)
                << "fever " << fever << ": a tween left on " << overlay->gameObject()->PathName();
            EXPECT_NEAR(overlay->Alpha(), 0, 1e-4);
        }
    }
}

TEST_F(FeverTest, CrossingsKnockPointsOffTheGaugeExceptDuringFeverAndCancelAReadyFever) {
    StartGame();
    Animation& hitAnim = *Fever().ani_Hitted;
    // A party that outlasts the wait for an enemy to cross.
    Player_Manager& pm = *Player_Manager::Instance;
    pm.healthPoint_Max = pm.healthPoint_Recent = 1e6f;

    // A real crossing: half of a full gauge goes (8 -> 3), and the gauge shakes.
    Orbs(8);
    // The lambda looks for the hit event first and stores the gauge only when there is none, so
    // before keeps the value from the last check ahead of the crossing. In the other order it
    // would hold the reduced value.
    float before = Fever().FeverPoint_Recent();
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Count("hit", "source", "cross") > 0) return true;
            before = Fever().FeverPoint_Recent();
            return false;
        },
        120));
    EXPECT_FLOAT_EQ(Fever().FeverPoint_Recent(), std::max(before - 5, 0.0f));
    EXPECT_TRUE(hitAnim.IsPlaying());
    // From here the gauge is changed by direct calls to Hitted_Func; another real crossing would
    // take off 5 points at an unplanned moment and upset the exact values below.
    QuietField();

    // Never below zero: 3 - 5 leaves 0.
    while (Fever().FeverPoint_Recent() > 0) Fever().Hitted_Func();
    Orbs(3);
    Fever().Hitted_Func();
    EXPECT_EQ(Fever().FeverPoint_Recent(), 0);

    // A ready fever is cancelled: back to filling, icons out, the guide hidden for good.
    Orbs(10);
    ASSERT_EQ(Fever().feverState, FeverState::Ready);
    // Lets the icons light up and the guide go through its blinking, so the cancel has something
    // visible to undo.
    loop->StepSeconds(1.2);
    Fever().Hitted_Func();
    EXPECT_EQ(Fever().feverState, FeverState::Deactivation);
    EXPECT_EQ(Fever().FeverPoint_Recent(), 5);
    // A blink still running would show the guide again within this time, and the icons need it to
    // fade out.
    loop->StepSeconds(1.2);
    EXPECT_FALSE(Guide().ActiveSelf());
    EXPECT_NEAR(Fever().iconImageArr[0]->Alpha(), 0, 1e-4);
    EXPECT_NEAR(Fever().iconImageArr[1]->Alpha(), 0, 1e-4);
    Click("FeverButton");
    EXPECT_EQ(Fever().feverState, FeverState::Deactivation) << "a cancelled fever cannot be started";

    // During fever the gauge is protected; the shake still plays.
    StartFever();
    loop->StepSeconds(1);
    // The shake may still be playing from an earlier hit. Stopping it means that IsPlaying below
    // can be true only because of the next call.
    hitAnim.Stop();
    const float during = Fever().FeverPoint_Recent();
    Fever().Hitted_Func();
    // No frame runs between the two readings, so the drain cannot account for a difference and an
    // exact comparison is right.
    EXPECT_EQ(Fever().FeverPoint_Recent(), during);
    EXPECT_EQ(Fever().feverState, FeverState::Activation);
    EXPECT_TRUE(hitAnim.IsPlaying());
}

TEST_F(FeverTest, ATouchBeforeTheGaugeIsFullFlashesTheFailIconRedAndASecondTouchRestartsIt) {
    StartGame();
    Image& icon = *Fever().iconImage_Fail;
    Orbs(4);
    Click("FeverButton");
    EXPECT_TRUE(Fever().IsFailFlashing());
    EXPECT_EQ(icon.GetColor().r, 1);
    EXPECT_LT(icon.GetColor().g, 0.2f) << "red right after the touch";
    EXPECT_EQ(icon.GetColor().g, icon.GetColor().b);

    // Steps of a fixed length put the midway reading at the same point of the flash on every run.
    // By then green and blue have climbed back part of the way towards white.
    for (int i = 0; i < 10; ++i) loop->Step(Time::FixedDeltaTime());
    const float midway = icon.GetColor().g;
    EXPECT_GT(midway, 0.3f);
    Click("FeverButton");
    EXPECT_LT(icon.GetColor().g, midway - 0.2f) << "the second touch starts the flash again";

    // The flash must finish by itself and leave the icon white, with the 4 points untouched by
    // either early touch.
    ASSERT_TRUE(StepUntil([&] { return !Fever().IsFailFlashing(); }, 2));
    EXPECT_EQ(icon.GetColor().r, 1);
    EXPECT_EQ(icon.GetColor().g, 1);
    EXPECT_EQ(icon.GetColor().b, 1);
    EXPECT_EQ(Fever().feverState, FeverState::Deactivation);
    EXPECT_EQ(Fever().FeverPoint_Recent(), 4);
    EXPECT_EQ(Count("feverStart"), 0);
}

// The texts of the floating prints showing now, with their colours.
static std::vector<std::pair<std::string, Color>> Prints() {
    std::vector<std::pair<std::string, Color>> out;
    for (const auto& dp : DamagePrintSystem_Manager::Instance->dpList) {
        // An entry may be empty, hidden or without text, so all three are filtered out before a
        // print counts as showing.
        Text* t = dp ? dp->damageText.Get() : nullptr;
        if (t && t->IsActiveAndEnabled() && !t->GetText().empty()) out.emplace_back(t->GetText(), t->GetColor());
    }
    return out;
}

TEST_F(FeverTest, HeroesTakeNoDamageFromHitsWhileFeverRunsAndABlockedHitPrintsNoNumber) {
    StartGame();
    QuietField();
    Player_Manager& pm = *Player_Manager::Instance;
    StartFever();
    loop->StepSeconds(2);  // earlier prints clear
    // Compared by count after the blocked hits, so prints that are still up do not make the test
    // fail.
    const auto before = Prints();
    const float hp = pm.healthPoint_Recent;
    const int hits = pm.damagedCount;
    Warrior().Damaged_Func(30, 0);
    Healer().Damaged_Func(30, 0);
    EXPECT_EQ(pm.healthPoint_Recent, hp);
    EXPECT_EQ(pm.damagedCount, hits);
    // One frame gives a print the chance to appear; without it the count would be unchanged even
    // if a number had been requested.
    loop->Step();
    EXPECT_EQ(Prints().size(), before.size()) << "no \"0\" over a hero";

    ASSERT_TRUE(StepUntil([] { return Fever().feverState == FeverState::Deactivation; }, 10));
    // Read again after fever, so the expected loss of 30 is measured from the value at this moment
    // and not from the one before fever.
    const float after = pm.healthPoint_Recent;
    Warrior().Damaged_Func(30, 0);
    EXPECT_FLOAT_EQ(pm.healthPoint_Recent, after - 30);
    loop->Step();
    bool shown = false;
    for (const auto& [text, color] : Prints()) {
        if (text != "30") continue;
        shown = true;
        const Color dealt = DamagePrintSystem_Manager::Instance->printColor;
        EXPECT_FALSE(color.r == dealt.r && color.g == dealt.g && color.b == dealt.b)
            << "damage taken reads apart from damage dealt";
    }
    // The colour check above sits inside a loop that skips other texts. Without this flag the test
    // would pass even if no "30" were printed at all.
    EXPECT_TRUE(shown);
}

TEST_F(FeverTest, ThePresentationGrowsLightsUpAndSweepsInEveryFever) {
    StartGame();
    FeverDirection_Script& show = *Fever().feverDirectionClass;
    Transform& bg = *show.feverBGTrf;
    EXPECT_EQ(bg.LocalScale().x, 1);
    for (auto& light : show.feverLightImageArr) EXPECT_EQ(light->Alpha(), 0);

    // The second round shows that the first one left the background, lights and flags in a state
    // from which the show can run again.
    for (int fever = 1; fever <= 2; ++fever) {
        SCOPED_TRACE("fever " + std::to_string(fever));
        StartFever();
        EXPECT_TRUE(show.isFever);
        loop->StepSeconds(1.1);
        EXPECT_FLOAT_EQ(bg.LocalScale().x, FeverDirection_Script::kBackgroundScale);
        loop->StepSeconds(1.1);
        EXPECT_TRUE(show.isLightOn);
        for (auto& light : show.feverLightImageArr) EXPECT_NEAR(light->Alpha(), 0.5f, 1e-4);

        // Each group turns within its own range, to new angles every half second.
        const float ranges[3] = {show.feverLightGroupRotateRange_Left, show.feverLightGroupRotateRange_Center,
                                 show.feverLightGroupRotateRange_Right};
        std::vector<float> first;
        for (auto& g : show.feverLightGroupTrfArr) first.push_back(g->LocalEulerAngles().z);
        loop->StepSeconds(0.55);
        int moved = 0;
        for (size_t i = 0; i < 3; ++i) {
            const float z = show.feverLightGroupTrfArr[i]->LocalEulerAngles().z;
            // A range can be negative, so the allowed angles run between 0 and the range in either
            // direction: a range of -30 allows -30 to 0, one of 30 allows 0 to 30.
            EXPECT_GE(z, std::min(0.0f, ranges[i]) - 1e-3f);
            EXPECT_LE(z, std::max(0.0f, ranges[i]) + 1e-3f);
            moved += z != first[i];
        }
        // Adding the bool counts a group as 1 if its angle changed. One of the three is allowed to
        // come out at the same angle again.
        EXPECT_GE(moved, 2);

        ASSERT_TRUE(StepUntil([] { return Fever().feverState == FeverState::Deactivation; }, 15));
        EXPECT_FALSE(show.isFever);
        loop->StepSeconds(1.1);
        EXPECT_FLOAT_EQ(bg.LocalScale().x, 1);
        for (auto& light : show.feverLightImageArr) EXPECT_NEAR(light->Alpha(), 0, 1e-4);
    }
}

TEST_F(FeverTest, OnceTheGameIsOverTheButtonStartsNoFeverButTheVictoryShowStillRuns) {
    StartGame();
    Orbs(10);
    ASSERT_EQ(Fever().feverState, FeverState::Ready);
    Game().Defeat_Func();
    ASSERT_EQ(Game().gameState, GameState::Defeat);
    // The handler is called directly with false, which follows the rules of an ordinary touch;
    // true, used further down, starts the show even though the game is over.
    Fever().CallBtn_FeverTowerTouched_Func(false);
    loop->StepSeconds(1);
    // The refused touch leaves the gauge Ready. The second stepped above would reveal an effect
    // that starts late.
    EXPECT_EQ(Fever().feverState, FeverState::Ready);
    EXPECT_EQ(Fever().FeverCount(), 0);
    EXPECT_FALSE(Warrior().IsFeverState());
    EXPECT_EQ(GoldSpawner().spawnLevel, 99999);
    EXPECT_EQ(Count("feverStart"), 0);
    EXPECT_FALSE(Fever().IsFailFlashing());

    // The ad after the defeat holds the game until it closes.
    ASSERT_TRUE(StepUntil([this] { return !AdsNetwork::Of(*world).IsShowing(); }, 30));

    // The victory's show: presentation, music and full runes, none of the effects.
    Fever().CallBtn_FeverTowerTouched_Func(true);
    EXPECT_EQ(Fever().feverState, FeverState::Activation);
    EXPECT_TRUE(Fever().feverDirectionClass->isFever);
    EXPECT_EQ(Music(), MusicClip(1));
    loop->StepSeconds(0.2);
    EXPECT_FLOAT_EQ(RuneFill(0), 1);
    // The show does not count as a fever, so the hero effects, the gold spawner and the counter
    // must all stay as they were.
    EXPECT_EQ(Fever().FeverCount(), 0);
    EXPECT_FALSE(Warrior().IsFeverState());
    EXPECT_EQ(GoldSpawner().spawnLevel, 99999);
}

}  // namespace
