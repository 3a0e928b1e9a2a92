#pragma once
// Fever mode: every mana orb adds a point to the gauge (two runes show it);
// a full gauge makes fever ready (icons lit, touch guide blinking) until the
// player touches the fever button. Fever then speeds up the Warrior, makes
// the Healer's casts instant, makes the heroes take no damage, lets gold
// enemies spawn, plays the fever music and the background presentation, and
// drains the gauge; it ends when the gauge is empty. An enemy crossing the
// line knocks points off the gauge (not during fever) and cancels a ready
// fever; a touch when fever is not ready flashes the fail icon.
//
// The player's touch acts only while the game is in play: once the game has
// ended nothing would end a fever it started.
#include <vector>

#include "game/flow/FeverDirection_Script.h"
#include "game/shared/IFeverGauge.h"
#include "game/shared/IGameManger.h"
#include "game/util/SceneCheck.h"
#include "platform/anim/Animation.h"
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

class FeverSystem_Manager : public engine::Component, public IGameManger, public IFeverGauge {
    BRINDLE_COMPONENT(FeverSystem_Manager, engine::Component)
public:
    enum class FeverState { Deactivation = 0, Ready = 1, Activation = 2 };

    inline static engine::Ref<FeverSystem_Manager> Instace;

    FeverState feverState = FeverState::Deactivation;
    // Points that fill the gauge: entry n after n fevers; the last serves for all later ones.
    std::vector<int> feverPointArr;
    engine::Ref<engine::Animation> ani_Hitted;
    engine::Ref<FeverDirection_Script> feverDirectionClass;
    engine::Ref<engine::Image> iconImage_Fail;
    // The ready icons; entry 1 cycles through iconColorArr.
    std::vector<engine::Ref<engine::Image>> iconImageArr;
    std::vector<engine::Color> iconColorArr;
    float feverFrameInterval = kUnsetFloat;
    engine::Ref<engine::SceneObject> touchGuideObj;

    template <class V>
    void Reflect(V& v) {
        v.Field("runeImageArr", runeImageArr);
        v.Field("decreasePointPer_Hitted", decreasePointPer_Hitted);
        v.Field("feverPointArr", feverPointArr);
        v.Field("ani_Hitted", ani_Hitted);
        v.Field("feverDirectionClass", feverDirectionClass);
        v.Field("iconImage_Fail", iconImage_Fail);
        v.Field("iconImageArr", iconImageArr);
        v.Field("iconColorArr", iconColorArr);
        v.Field("feverFrameInterval", feverFrameInterval);
        v.Field("feverTime", feverTime);
        v.Field("warriorAttackRapidValue", warriorAttackRapidValue);
        v.Field("touchGuideObj", touchGuideObj);
        v.Method("CallBtn_FeverTowerTouched_Func", &FeverSystem_Manager::CallBtn_FeverTowerTouched_Func);
    }
    void CheckSceneData_Func(SceneCheck& check);

    // IGameManger
    void Init_Func() override;
    void GameStart_Func() override;
    void GameEnd_Func() override {}

    // One mana orb collected.
    void GetFever_Func();
    // IFeverGauge
    float FeverPoint() const override { return feverPoint_Recent; }
    void ManaGained() override { GetFever_Func(); }
    void LineCrossed() override { Hitted_Func(); }
    // An enemy crossed the line.
    void Hitted_Func();
    // The fever button. True starts the presentation and the music only (a
    // victory's show), whatever the state and the game's state.
    void CallBtn_FeverTowerTouched_Func(bool isVictory);
    // The presentation's light sweep has started.
    void FeverDone_Func() {}

    // The points of a full gauge: the requirement after feverCount fevers.
    float FeverPoint_Max() const;
    // The drain of one gauge update during fever.
    float FeverDecreaseValue_ByFrame() const;
    float FeverPoint_Recent() const { return feverPoint_Recent; }
    int FeverCount() const { return feverCount; }
    bool IsFailFlashing() const { return engine::IsSequenceRunning(failHandle); }

private:
    engine::Sequence FeverGauge_Cor();
    engine::Sequence TouchGuide_Cor();
    engine::Sequence FeverFail_Cor();
    void SetIconColorChange_Func();
    void FadeIcons_Func(float _alpha);
    void StopTouchGuide_Func();
    void SetState_Deactivation_Func();

    std::vector<engine::Ref<engine::Image>> runeImageArr;
    float decreasePointPer_Hitted = kUnsetFloat;
    float feverTime = kUnsetFloat;
    float warriorAttackRapidValue = kUnsetFloat;
    float failDirectionValue = 0;
    int iconColorID = 0;
    float feverPoint_Recent = 0;
    int feverCount = 0;
    std::vector<engine::Tween> runeTweenerArr;
    engine::Tween iconColorTweener;
    std::vector<engine::Tween> iconFadeTweenerArr;
    engine::SequenceHandle touchGuideHandle;
    engine::SequenceHandle failHandle;
};
