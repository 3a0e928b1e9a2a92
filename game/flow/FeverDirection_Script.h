#pragma once
// The fever background: a sunburst that grows behind the field and three
// groups of light beams that fade in and sweep to random angles while fever
// runs. Every fever sweeps, not only the first.
#include <vector>

#include "game/util/SceneCheck.h"
#include "platform/core/Component.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

class FeverDirection_Script : public engine::Component {
    BRINDLE_COMPONENT(FeverDirection_Script, engine::Component)
public:
    // The uniform scale the background grows to while fever runs.
    static constexpr float kBackgroundScale = 50;

    engine::Ref<engine::Transform> feverBGTrf;
    // Left, centre, right.
    std::vector<engine::Ref<engine::Transform>> feverLightGroupTrfArr;
    std::vector<engine::Ref<engine::Image>> feverLightImageArr;
    float feverLightGroupRotateRange_Left = kUnsetFloat;
    float feverLightGroupRotateRange_Center = kUnsetFloat;
    float feverLightGroupRotateRange_Right = kUnsetFloat;
    bool isFever = false;
    bool isLightOn = false;

    template <class V>
    void Reflect(V& v) {
        v.Field("feverBGTrf", feverBGTrf);
        v.Field("feverLightGroupTrfArr", feverLightGroupTrfArr);
        v.Field("feverLightImageArr", feverLightImageArr);
        v.Field("feverLightGroupRotateRange_Left", feverLightGroupRotateRange_Left);
        v.Field("feverLightGroupRotateRange_Center", feverLightGroupRotateRange_Center);
        v.Field("feverLightGroupRotateRange_Right", feverLightGroupRotateRange_Right);
    }
    void CheckSceneData_Func(SceneCheck& check);

    void Init_Func();
    void Active_Func();
    void Deactive_Func(bool _isImmediate);

private:
    void LightOn_Func();
    void Fevering_Func();
    engine::Sequence SweepDelay_Cor();
    engine::Sequence Fevering_Cor();
    void KillTweens_Func();

    engine::Tween bgTweener;
    std::vector<engine::Tween> lightTweenerArr;
    engine::SequenceHandle sweepHandle;  // the delay before the sweep, then the sweep
};
