/*
 * Runs the fever gauge and the three states it moves through. GetFever_Func fills the gauge and
 * turns Deactivation into Ready, the button turns Ready into Activation, and FeverGauge_Cor drains
 * the gauge and calls SetState_Deactivation_Func at zero; a hit takes Ready straight back.
 * feverState is shared by all of these and also ends the icon colour cycle and the blinking guide,
 * so it is set before those are started. What the button changes in the party and the gold spawn,
 * SetState_Deactivation_Func puts back.
 */
#include "game/flow/FeverSystem_Manager.h"

#include <algorithm>

#include "game/enemies/EnemySpawn_Manager.h"
#include "game/enemies/EnemySpawn_Script.h"
#include "game/shared/GameContext.h"
#include "game/party/Healer_Script.h"
#include "game/party/Player_Manager.h"
#include "game/party/Warrior_Script.h"
#include "game/presentation/Direction_FeverTime_Script.h"
#include "game/presentation/Direction_Manager.h"
#include "game/services/SoundSystem_Manager.h"
#include "game/util/Brindle_Library.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

// The gold kind's spawn level outside fever: never reached.
constexpr int kGoldSpawnLevel_Off = 99999;

bool IsPlaying() { return GameContext::Current().IsPlaying(); }

}  // namespace

void FeverSystem_Manager::CheckSceneData_Func(SceneCheck& check) {
    check.Require(runeImageArr.size() == 2, "runeImageArr",
                  "needs two runes, has " + std::to_string(runeImageArr.size()));
    check.Require(iconImageArr.size() == 2, "iconImageArr",
                  "needs two ready icons, has " + std::to_string(iconImageArr.size()));
    check.Require(!iconColorArr.empty(), "iconColorArr", "needs at least one colour");
    check.Require(!feverPointArr.empty(), "feverPointArr", "needs at least one entry");
    for (size_t i = 0; i < feverPointArr.size(); ++i) {
        // An entry of 0 would make FeverPoint_Max() return 0, and FeverGauge_Cor divides by it.
        check.Require(feverPointArr[i] > 0, "feverPointArr[" + std::to_string(i) + "]",
                      "must be at least 1, is " + std::to_string(feverPointArr[i]));
    }
    // Written as a negated comparison, so a NaN, which compares false, isn't reported by this
    // check; zero and negative values are.
    check.Require(!(feverFrameInterval <= 0), "feverFrameInterval", "must be greater than 0");
    check.Require(!(feverTime <= 0), "feverTime", "must be greater than 0");
    check.Require(!(warriorAttackRapidValue <= 0), "warriorAttackRapidValue", "must be greater than 0");
    check.Require(!(decreasePointPer_Hitted < 0 || decreasePointPer_Hitted > 1), "decreasePointPer_Hitted",
                  "must lie between 0 and 1");
}

float FeverSystem_Manager::FeverPoint_Max() const {
    if (feverPointArr.empty()) return 1;
    // The count is raised to at least 0 before the cast, since a negative int would become a huge
    // index. With entries 10, 20, 30 a count of 1 gives 20 and a count of 5 gives 30.
    size_t i = std::min(static_cast<size_t>(std::max(feverCount, 0)), feverPointArr.size() - 1);
    return static_cast<float>(feverPointArr[i]);
}

float FeverSystem_Manager::FeverDecreaseValue_ByFrame() const {
    // With a maximum of 20, a feverTime of 10 and an interval of 0.1, each update takes 0.2, so a
    // gauge holding 20 empties in 100 updates, or 10 seconds, if no orb arrives.
    return FeverPoint_Max() / feverTime * feverFrameInterval;
}

void FeverSystem_Manager::Init_Func() {
    Instace = this;
    // Needs the new game's context to be installed already; GameSystem_Manager does that before it
    // initialises its managers.
    GameContext::Current().fever = this;
    feverCount = 0;
    feverPoint_Recent = 0;
    feverState = FeverState::Deactivation;
    if (FeverDirection_Script* direction = feverDirectionClass.Get()) direction->Init_Func();
    // One slot per rune must exist before FeverGauge_Cor or a victory fills them, as both loops
    // stop at the shorter of the two lists.
    runeTweenerArr.assign(2, Tween());
    for (Ref<Image>& rune : runeImageArr) {
        if (Image* img = rune.Get()) img->SetFillAmount(0);
    }
    for (Ref<Image>& icon : iconImageArr) Brindle_Library::SetFade_Func(icon.Get(), 0);
    if (SceneObject* guide = touchGuideObj.Get()) guide->SetActive(false);
}

void FeverSystem_Manager::GameStart_Func() { StartSequence(this, FeverGauge_Cor()); }

Sequence FeverSystem_Manager::FeverGauge_Cor() {
    // No real ratio is negative, so the first update always sets the runes.
    float lastRatio = -1;
    while (IsPlaying()) {
        co_await Wait::Seconds(feverFrameInterval);
        // The game may have ended during the wait; the gauge must then neither move nor end a
        // fever.
        if (!IsPlaying()) break;
        float ratio = feverPoint_Recent / FeverPoint_Max();
        if (ratio != lastRatio) {
            lastRatio = ratio;
            for (size_t i = 0; i < runeImageArr.size() && i < runeTweenerArr.size(); ++i) {
                runeTweenerArr[i].Kill();  // a paused one would be kept for good
                runeTweenerArr[i] = Tweens::FillTo(runeImageArr[i].Get(), ratio, 0.1f);
            }
        }
        if (feverState == FeverState::Activation) {
            // Drained after the runes were set, so they show each new value one update later.
            feverPoint_Recent -= FeverDecreaseValue_ByFrame();
            if (!(feverPoint_Recent > 0)) {
                feverPoint_Recent = 0;
                SetState_Deactivation_Func();
            }
        }
    }
}

void FeverSystem_Manager::GetFever_Func() {
    // A ready gauge is already full. During Activation orbs still count and refill the gauge,
    // which prolongs the fever, but they can't make it ready again.
    if (feverState == FeverState::Ready) return;
    feverPoint_Recent += 1;
    if (feverPoint_Recent < FeverPoint_Max()) return;
    // Hits and the drain can leave fractions: 9.5 plus 1 with a maximum of 10 is cut back to 10.
    feverPoint_Recent = FeverPoint_Max();
    if (feverState != FeverState::Deactivation) return;
    // Set before the calls below: the colour cycle refuses to start in Deactivation and the
    // guide's loop runs only while Ready.
    feverState = FeverState::Ready;
    FadeIcons_Func(1);
    SetIconColorChange_Func();
    StopSequence(touchGuideHandle);
    touchGuideHandle = StartSequence(this, TouchGuide_Cor());
}

void FeverSystem_Manager::FadeIcons_Func(float _alpha) {
    for (Tween& t : iconFadeTweenerArr) t.Kill();
    iconFadeTweenerArr.clear();
    for (Ref<Image>& icon : iconImageArr) iconFadeTweenerArr.push_back(Tweens::FadeTo(icon.Get(), _alpha, 1));
}

// Moves the second icon to the next colour in half a second and calls itself again on completion.
// The cycle goes on through Ready and Activation and stops at the first step that finds
// Deactivation.
void FeverSystem_Manager::SetIconColorChange_Func() {
    if (feverState == FeverState::Deactivation || iconColorArr.empty() || iconImageArr.size() < 2) return;
    Image* icon = iconImageArr[1].Get();
    if (!icon) return;
    // Advances before use and wraps: with three colours the index goes 1, 2, 0, 1. It isn't reset
    // between fevers, so the next cycle carries on from the last colour.
    iconColorID = iconColorID + 1 >= static_cast<int>(iconColorArr.size()) ? 0 : iconColorID + 1;
    // The colour only: the icon's alpha belongs to its fade.
    const Color from = icon->GetColor();
    const Color to = iconColorArr[static_cast<size_t>(iconColorID)];
    Ref<Image> target(icon);
    Ref<FeverSystem_Manager> self(this);
    // One cycle at a time: a fever made ready again replaces the running step.
    iconColorTweener.Kill();
    iconColorTweener = Tweens::FloatTo([] { return 0.0f; },
                                       [target, from, to](float t) {
                                           if (Image* img = target.Get()) {
                                               // Read afresh at each step so that the alpha set
                                               // meanwhile by FadeIcons_Func is kept; from and to
                                               // stay fixed for the whole step. Red going from 1 to
                                               // 0.2 is 0.6 at t = 0.5.
                                               Color c = img->GetColor();
                                               c.r = from.r + (to.r - from.r) * t;
                                               c.g = from.g + (to.g - from.g) * t;
                                               c.b = from.b + (to.b - from.b) * t;
                                               img->SetColor(c);
                                           }
                                       },
                                       1, 0.5f)
                           .SetTarget(icon)
                           .OnComplete([self] {
                               if (FeverSystem_Manager* m = self.Get()) m->SetIconColorChange_Func();
                           });
}

Sequence FeverSystem_Manager::TouchGuide_Cor() {
    while (feverState == FeverState::Ready) {
        // Toggled every quarter second, so one full blink takes half a second. The loop may stop
        // with the guide visible, which is why StopTouchGuide_Func hides it.
        if (SceneObject* guide = touchGuideObj.Get()) guide->SetActive(!guide->ActiveSelf());
        co_await Wait::Seconds(0.25f);
    }
}

void FeverSystem_Manager::StopTouchGuide_Func() {
    StopSequence(touchGuideHandle);
    touchGuideHandle = {};
    if (SceneObject* guide = touchGuideObj.Get()) guide->SetActive(false);
}

void FeverSystem_Manager::CallBtn_FeverTowerTouched_Func(bool isVictory) {
    Log::Note("FeverFeverFeverFeverFeverFever");
    if (!isVictory && !IsPlaying()) return;
    // A victory takes this branch in every state, but skips the count, the party changes and the
    // feverStarted message.
    if (feverState == FeverState::Ready || isVictory) {
        feverState = FeverState::Activation;
        StopTouchGuide_Func();
        if (FeverDirection_Script* direction = feverDirectionClass.Get()) direction->Active_Func();
        if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get()) sound->PlayFever_Func();
        if (!isVictory) {
            // Counted before feverStarted is sent, so the message and the drain already use the
            // maximum that belongs to the new count.
            feverCount += 1;
            if (EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get()) {
                if (EnemySpawn_Script* gold = esm->GetEnemySpawnClass_Func(MonsterType::Gold)) gold->spawnLevel = 1;
            }
            if (Player_Manager* pm = Player_Manager::Instance.Get()) {
                if (Warrior_Script* warrior = pm->warriorClass.Get()) {
                    warrior->SetFeverState_Func(true);
                    // Computed from the initial interval, not the current one, so the effect can't
                    // build up: 1.2 divided by a value of 3 gives 0.4.
                    warrior->attackInterval = warrior->attackInterval_Init() / warriorAttackRapidValue;
                }
                if (Healer_Script* healer = pm->healerClass.Get()) {
                    healer->SetFeverState_Func(true);
                    healer->healCastTime = 0;
                    healer->magneticCastTime = 0;
                }
            }
            if (Direction_Manager* dm = Direction_Manager::Instance.Get()) {
                if (Direction_FeverTime_Script* banner = dm->feverClass.Get()) banner->OnFever_Func();
            }
            GameContext::Current().feverStarted.Send({feverCount, FeverPoint_Max()});
        } else {
            // The gauge loop runs only while the game is in play, so the victory show fills the
            // runes itself; the points stay as they were.
            for (size_t i = 0; i < runeImageArr.size() && i < runeTweenerArr.size(); ++i) {
                runeTweenerArr[i].Kill();  // a paused one would be kept for good
                runeTweenerArr[i] = Tweens::FillTo(runeImageArr[i].Get(), 1, 0.1f);
            }
        }
        return;
    }
    // Only Deactivation counts as a failed touch; a touch during a running fever does nothing.
    if (feverState == FeverState::Deactivation) {
        // Quick presses would otherwise have two sequences advancing the same failDirectionValue.
        StopSequence(failHandle);
        failHandle = StartSequence(this, FeverFail_Cor());
        if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get())
            sound->PlaySfx_Func(SoundType::Sfx_UpFail);
    }
}

Sequence FeverSystem_Manager::FeverFail_Cor() {
    failDirectionValue = 0;
    while (failDirectionValue <= 1) {
        failDirectionValue += 0.04f;
        // Green and blue rise from 0.04 to 1, taking the icon from red to white in about 25
        // physics steps; the cap holds the last step at 1.
        const float v = std::min(failDirectionValue, 1.0f);
        if (Image* icon = iconImage_Fail.Get()) icon->SetColor({1, v, v, 1});
        co_await Wait::FixedStep();
    }
}

void FeverSystem_Manager::Hitted_Func() {
    if (Animation* anim = ani_Hitted.Get(); anim && !anim->IsPlaying()) anim->Play();
    if (feverState == FeverState::Activation) return;
    // The loss is a share of the full gauge, not of the current points: with a maximum of 20 and a
    // share of 0.1, 15 becomes 13 and 1 becomes 0.
    feverPoint_Recent = std::max(feverPoint_Recent - FeverPoint_Max() * decreasePointPer_Hitted, 0.0f);
    if (feverState != FeverState::Ready) return;
    // Any hit cancels a ready fever, however small the loss; the points that remain count towards
    // the next one.
    feverState = FeverState::Deactivation;
    FadeIcons_Func(0);
    StopTouchGuide_Func();
}

// Undoes what the button did and returns to the normal music. feverCount stays, so the next gauge
// uses the next entry of feverPointArr.
void FeverSystem_Manager::SetState_Deactivation_Func() {
    feverState = FeverState::Deactivation;
    if (FeverDirection_Script* direction = feverDirectionClass.Get()) direction->Deactive_Func(false);
    FadeIcons_Func(0);
    if (SoundSystem_Manager* sound = SoundSystem_Manager::Instance.Get()) sound->PlayBGM_Func();
    if (EnemySpawn_Manager* esm = EnemySpawn_Manager::Instance.Get()) {
        if (EnemySpawn_Script* gold = esm->GetEnemySpawnClass_Func(MonsterType::Gold))
            gold->spawnLevel = kGoldSpawnLevel_Off;
    }
    if (Player_Manager* pm = Player_Manager::Instance.Get()) {
        if (Warrior_Script* warrior = pm->warriorClass.Get()) {
            warrior->SetFeverState_Func(false);
            warrior->attackInterval = warrior->attackInterval_Init();
        }
        if (Healer_Script* healer = pm->healerClass.Get()) {
            healer->SetFeverState_Func(false);
            healer->healCastTime = healer->healCastTime_Init;
            healer->magneticCastTime = healer->magneticCastTime_Init();
        }
    }
    GameContext::Current().feverEnded.Send({feverCount});
}

GAME_SCENE_CHECKED(FeverSystem_Manager)
BRINDLE_REGISTER(FeverSystem_Manager)
