#pragma once
// A button behaviour on top of the engine's button: the scale nodes shrink while
// it is held and are punched on click, a click sound, animator triggers, and,
// for a continuous button, the click repeating faster and faster while held.
//
// The tweens are prepared once the framework data exists (the preparation
// sequence waits for it frame by frame).
#include <string>
#include <vector>

#include "framework/data/BgmType.h"
#include "platform/anim/Animator.h"
#include "platform/sequence/Sequence.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace Brindle::FrameWork {
class UI_C;
}

namespace Brindle::UI {

class UI_BaseButton_Script : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler,
                             public engine::IPointerClickHandler {
    BRINDLE_COMPONENT(UI_BaseButton_Script, engine::Component)
public:
    enum class BtnAnimatorState { None = 0, Normal = 1, Press = 2, Pressed = 3 };
    // Seconds the preparation waits for the framework data before complaining.
    static constexpr float DataWaitLimit = 10;

    std::vector<engine::Ref<engine::Transform>> punchTrfArr;
    engine::Ref<engine::Button> btnClass;
    // A negative id plays nothing.
    FrameWork::SfxType sfxType = FrameWork::SfxType::UI_Normal;
    engine::Ref<engine::Animator> animator;
    bool isDefaultSelected = false;
    bool isContinuousBtn = false;
    bool isPunchable = true;
    std::vector<engine::Ref<engine::Transform>> punchTargetTrfArr;
    engine::Ease outEase = engine::Ease::OutElastic;

    // Run-time state.
    engine::SequenceHandle continuousBtnCor;
    int stackBtnCnt = 0;
    std::vector<engine::Tween> scaleDownTwnArr;
    std::vector<engine::Tween> punchTwnArr;

    // The preparation starts before the first update, once the scene has set the fields.
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    // The click reaction; with _isInvokeBtn also the button's click handlers.
    void OnPointerClick_Func(bool _isInvokeBtn);
    void OnPlaySfx_Func();
    void SetBtnAnimatorState_Func(BtnAnimatorState _state);

    // Shows the "BtnContinuousAlarm" toast: the button can be held.
    virtual void OnNotify_EnableContinuousButton_Func();
    virtual void OnPointClick_Func() {}
    virtual FrameWork::SfxType GetSfxType_Func() { return sfxType; }

    // The tweens exist (the framework data was found).
    bool IsPrepared() const { return isPrepared; }

    template <class V>
    void Reflect(V& v) {
        v.Field("punchTrfArr", punchTrfArr);
        v.Field("btnClass", btnClass);
        v.Field("sfxType", sfxType);
        v.Field("animator", animator);
        v.Field("isDefaultSelected", isDefaultSelected);
        v.Field("isContinuousBtn", isContinuousBtn);
        v.Field("isPunchable", isPunchable);
        v.Field("punchTargetTrfArr", punchTargetTrfArr);
        v.Field("outEase", outEase);
        v.Method("OnPointerClick_Func", &UI_BaseButton_Script::OnPointerClick_Func);
    }

protected:
    virtual void OnPointerDown_Func();
    virtual void OnPointerUp_Func();

private:
    engine::Sequence Prepare_Cor();
    engine::Sequence ContinuousButton_Cor();
    void Prepare_Func(const FrameWork::UI_C& _ui);
    void InvokeBtn_Func();
    const FrameWork::UI_C& Ui() const;
    bool isPrepared = false;
};

}  // namespace Brindle::UI
