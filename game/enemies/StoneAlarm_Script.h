#pragma once
// One stone lane: its alarm fills the line images along the lane, then the two
// fill images, launches the lane's stone from its start point and clears the
// images while the stone rolls.
//
// A lane is free for a new alarm when its alarm is not running and its stone
// is not rolling: a stone is never called back to the start mid-roll.
#include <vector>

#include "game/enemies/Stone_Script.h"
#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"

class StoneAlarm_Script : public engine::Component {
    BRINDLE_COMPONENT(StoneAlarm_Script, engine::Component)
public:
    static constexpr int kFillImageNum = 2;

    // The alarm is running.
    bool isStone = false;
    // The warning line along the lane; their fill method is scene data.
    std::vector<engine::Ref<engine::Image>> lineImageArr;
    // Entry 0 fills upward from the bottom, entry 1 downward from the top.
    std::vector<engine::Ref<engine::Image>> fillImageArr;
    engine::Ref<Stone_Script> stoneClass;
    engine::Ref<engine::Transform> stoneSpawnTrf;

    template <class V>
    void Reflect(V& v) {
        v.Field("lineImageArr", lineImageArr);
        v.Field("fillImageArr", fillImageArr);
        v.Field("stoneClass", stoneClass);
        v.Field("stoneSpawnTrf", stoneSpawnTrf);
    }
    void CheckSceneData_Func(SceneCheck& check);

    bool IsFree_Func() const;

    void Init_Func();
    void OnAlarm_Func();
    engine::Sequence OnAlarm_Cor();
    void Destroy_Func();
    // Empties every line and fill image.
    void Deactive_Func();

private:
    void OnStone_Func();
    engine::Sequence Line_Cor();
    engine::Sequence Fill_Cor();
    engine::Sequence LineClear_Cor();
    engine::Sequence FillClear_Cor();
    void SetLine_Func(float _amount);
    void SetFill_Func(float _amount);
    void StopClear_Func();

    engine::SequenceHandle lineClearCor_;
    engine::SequenceHandle fillClearCor_;
};
