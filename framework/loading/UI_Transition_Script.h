#pragma once
// The wipe: opening runs the image's transition effect from 0 (nothing shown)
// to 1 over enterTime; closing turns the image half round, so the wipe runs the
// other way, and runs the effect back to 0 over exitTime, then hides the root.
#include <functional>

#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/TransitionEffect.h"

namespace Brindle::Loading {

class UI_Transition_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_Transition_Script, engine::Component)
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::SceneObject> groupObj;
    engine::Ref<engine::Image> targetImg;
    float enterTime = 1;
    float exitTime = 1;
    engine::Ref<engine::RectTransform> targetRtft;
    engine::Ref<engine::TransitionEffect> targetTransitionClass;
    engine::SequenceHandle activateCorData;
    engine::SequenceHandle deactivateCorData;

    float GetEnterTime() const { return enterTime; }
    float GetExitTime() const { return exitTime; }
    // The opening sequence runs.
    bool IsActivate() const { return engine::IsSequenceRunning(activateCorData); }

    void Init_Func();
    void Activate_Func(Callback _activateDoneDel);
    void OnDeactivate_Func(Callback _deactivateDoneDel);
    void Deactivate_Func(bool _isInit);

    template <class V>
    void Reflect(V& v) {
        v.Field("groupObj", groupObj);
        v.Field("targetImg", targetImg);
        v.Field("enterTime", enterTime);
        v.Field("exitTime", exitTime);
        v.Field("targetRtft", targetRtft);
        v.Field("targetTransitionClass", targetTransitionClass);
    }

private:
    engine::Sequence Activate_Cor(Callback _done);
    engine::Sequence Deactivate_Cor(Callback _done);
    void SetFactor(float _factor);
    float Factor() const;
    void StopBoth();
};

}  // namespace Brindle::Loading
