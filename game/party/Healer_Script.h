/*
 * Declares a hero whose two abilities keep separate timers: checkCastTime for healing and
 * magneticCast_Calc for the magnet. Being dragged cancels the first while the drag begin and end
 * hooks run the second. Init_Func has to come before Spawn_Func, because the sequences started at
 * spawn read the cast time and gauge range that it sets.
 */
#pragma once
// The healing hero. Left standing it builds up a cast, then heals the party at
// an interval for mana; dragged it charges a magnet that, released full, calls
// every mana orb in. Build-ups add the fixed step (seconds) per physics step.
#include <vector>

#include "game/party/Hero_Script.h"

class Healer_Script : public Hero_Script {
    BRINDLE_COMPONENT(Healer_Script, Hero_Script)
public:
    float healCastTime = 0;  // set from healCastTime_Init; fever sets it to 0
    float healCastTime_Init = kUnsetFloat;
    float healValue = kUnsetFloat;
    // Passed with healValue to the party manager on each heal.
    float healCost = kUnsetFloat;
    // Seconds between two heals of one cast; the first heal comes without this wait.
    float healInterval = kUnsetFloat;
    float magneticCastTime = kUnsetFloat;
    // Seconds charged in the current drag; full once it reaches magneticCastTime.
    float magneticCast_Calc = 0;
    engine::Ref<engine::Transform> magneticGroupTrf;
    engine::Ref<engine::Image> magneticCastImg;
    // Faded out on defeat; the charge is shown by magneticCastImg alone.
    std::vector<engine::Ref<engine::Image>> magneticCastImgArr;
    // Gauge fill at no charge; magneticCast_End is the fill at full charge.
    float magneticCast_Start = kUnsetFloat;
    float magneticCast_End = kUnsetFloat;
    // End minus start, computed once in Init_Func, so later changes to either do not reach it.
    float magneticCast_Range = 0;
    engine::SpritePtr healSprite;

    template <class V>
    void Reflect(V& v) {
        v.Field("healCastTime_Init", healCastTime_Init);
        v.Field("checkCastTime", checkCastTime);
        v.Field("healValue", healValue);
        v.Field("healCost", healCost);
        v.Field("healInterval", healInterval);
        v.Field("magneticCastTime", magneticCastTime);
        v.Field("magneticGroupTrf", magneticGroupTrf);
        v.Field("magneticCastImg", magneticCastImg);
        v.Field("magneticCastImgArr", magneticCastImgArr);
        v.Field("magneticCast_Start", magneticCast_Start);
        v.Field("magneticCast_End", magneticCast_End);
        v.Field("healSprite", healSprite);
    }

    // The charge time as it stood at Init_Func, whatever magneticCastTime is set to afterwards.
    float magneticCastTime_Init() const { return m_magneticCastTime_Init; }
    bool IsHealState() const { return isHealState; }
    bool IsMagneticOn() const { return isMagneticOn; }
    float CheckCastTime() const { return checkCastTime; }

    void Init_Func() override;
    void Spawn_Func() override;
    using Hero_Script::Damaged_Func;
    void Damaged_Func(float _damageValue, float _pushPower, HitSource _source) override;
    void Drag_Func(engine::Vector2 _dragPos, engine::Vector2 _gapPos) override;
    void DragBegin_Func() override;
    void DragEnd_Func() override;
    void Defeat_Func() override;

    // Ends a running heal and also throws away a partial build-up.
    void CancelCast_Func();
    bool CollectsMana() const override { return true; }

protected:
    void Attack_Func() override {}

private:
    engine::Sequence CheckCast_Cor();
    engine::Sequence Heal_Cor();
    engine::Sequence MagneticManaShell_Cor();
    void Heal_Func();
    void MagneticOn_Func();
    void SetGauge_Func(float _progress);

    float checkCastTime = 0;
    // Heal_Cor runs while this is set; clearing it is how the loop is stopped.
    bool isHealState = false;
    bool isMagneticOn = false;
    float m_magneticCastTime_Init = 0;
};
