#pragma once
// The full-screen loading screen: an entry clip, a scrolling tiled background
// and a wipe. It counts as open when both the wipe and the entry clip have
// finished, whichever finishes last; closing waits deactivateDelay seconds,
// then plays the exit clip, fades the background and wipes out.
#include "framework/loading/UI_Loading_Script.h"
#include "framework/loading/UI_Tiling_Script.h"
#include "framework/loading/UI_Transition_Script.h"
#include "framework/time/SequenceData.h"

namespace Brindle::Loading {

class UI_Loading_Main_Script : public UI_Loading_Script {
    BRINDLE_COMPONENT(UI_Loading_Main_Script, UI_Loading_Script)
public:
    engine::Ref<UI_Tiling_Script> tilingToUi;
    engine::Ref<UI_Transition_Script> transitionClass;
    float deactivateDelay = 1;
    float animEnterSpeed = 1;
    float animExitSpeed = 1;
    engine::AnimationClipPtr enterClip;
    engine::AnimationClipPtr exitClip;

    void Init_Func() override;
    void Activate_Func(Callback _activateDoneDel) override;
    void ActivateDone_Func() override;
    void Deactivate_Func(Callback _deactivateDoneDel) override;
    void DeactivateDone_Func(bool _isInit) override;
    // Events at the ends of the entry and exit clips.
    void CallAni_EnterDone_Func();
    void CallAni_ExitDone_Func() {}

    template <class V>
    void Reflect(V& v) {
        v.Field("tilingToUi", tilingToUi);
        v.Field("transitionClass", transitionClass);
        v.Field("deactivateDelay", deactivateDelay);
        v.Field("animEnterSpeed", animEnterSpeed);
        v.Field("animExitSpeed", animExitSpeed);
        v.Field("enterClip", enterClip);
        v.Field("exitClip", exitClip);
        v.Method("CallAni_EnterDone_Func", &UI_Loading_Main_Script::CallAni_EnterDone_Func);
        v.Method("CallAni_ExitDone_Func", &UI_Loading_Main_Script::CallAni_ExitDone_Func);
    }

private:
    void Close_Func(Callback _deactivateDoneDel);
    SequenceData closeCorData;
};

}  // namespace Brindle::Loading
