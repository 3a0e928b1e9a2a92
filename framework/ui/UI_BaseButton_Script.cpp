/*
 * Turns pointer events into button feedback: scale tweens, sound, animator triggers and repeated
 * clicks. Start launches a sequence that waits for the framework data and then builds paused
 * tweens, which the pointer methods only restart or play backwards, so until then a press scales
 * nothing. A press starts the repeat sequence of a continuous button, and a release stops it
 * through the handle in continuousBtnCor. Presses, releases and destruction are also reported to
 * UI_BaseButton_Manager, which tracks the held button.
 */
#include "framework/ui/UI_BaseButton_Script.h"

#include "framework/data/DataBase_Manager.h"
#include "framework/sound/SoundSystem_Manager.h"
#include "framework/time/Sequence_C.h"
#include "framework/ui/ToastKey.h"
#include "framework/ui/UI_Toast_Manager.h"
#include "framework/ui/UI_BaseButton_Manager.h"
#include "platform/loop/Time.h"
#include "platform/runtime/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Brindle::UI {

namespace {
// A node whose x and y are both 0.01 or less counts as full size; a tween built on its collapsed
// scale would keep it invisible.
engine::Vector3 BaseScale(const engine::Transform* t) {
    engine::Vector3 s = t->LocalScale();
    if (s.x <= 0.01f && s.y <= 0.01f) return engine::Vector3::One();
    return s;
}
}  // namespace

// Falls back to default settings while there is no data, so callers get a valid reference either
// way.
const FrameWork::UI_C& UI_BaseButton_Script::Ui() const {
    static const FrameWork::UI_C defaults;
    FrameWork::DataBase_Manager* db = FrameWork::DataBase_Manager::Instance();
    const FrameWork::UI_C* ui = db ? db->GetUi_C() : nullptr;
    return ui ? *ui : defaults;
}

void UI_BaseButton_Script::Start() { engine::StartSequence(this, Prepare_Cor()); }

engine::Sequence UI_BaseButton_Script::Prepare_Cor() {
    float waited = 0;
    while (!FrameWork::DataBase_Manager::Instance()) {
        co_await engine::Wait::NextFrame();
        waited += engine::Time::UnscaledDeltaTime();
        if (waited > DataWaitLimit) {
            engine::Log::Error("? (button '" + gameObject()->PathName() + "' is waiting for the framework data)");
        }
    }
    Prepare_Func(Ui());
}

void UI_BaseButton_Script::Prepare_Func(const FrameWork::UI_C& _ui) {
    if (!btnClass) btnClass = gameObject()->GetComponent<engine::Button>();
    if (btnClass) {
        btnClass->transition = engine::Button::Transition::None;
        btnClass->SetInteractable(true);
    }
    // Pointer hits need a graphic that accepts raycasts, so an object without one is given a text
    // component.
    engine::Graphic* graphic = gameObject()->GetComponent<engine::Graphic>();
    if (!graphic) graphic = gameObject()->AddComponent<engine::Text>();
    graphic->raycastTarget = true;

    // Without a button or scale nodes no tweens are built and IsPrepared stays false.
    if (!btnClass) return;
    if (punchTrfArr.empty()) return;
    scaleDownTwnArr.clear();
    punchTwnArr.clear();
    for (auto& node : punchTrfArr) {
        if (!node) continue;
        engine::Vector3 base = BaseScale(node.Get());
        // With a base of 1 and a btnScaleDown of 0.1 the held scale is 0.9. The tween starts
        // paused and survives its end, because each press replays it.
        scaleDownTwnArr.push_back(
            engine::Tweens::ScaleTo(node.Get(), base * (1 - _ui.btnScaleDown), _ui.btnScaleDownTime)
                .SetAutoKill(false)
                .Pause());
        // The punch ends at the base scale, which is read here before a press has shrunk the node.
        if (isPunchable) {
            punchTwnArr.push_back(engine::Tweens::ScaleTo(node.Get(), base, _ui.btnPunchTime)
                                      .SetEase(outEase)
                                      .SetAutoKill(false)
                                      .Pause());
        }
    }
    if (isPunchable) {
        for (auto& node : punchTargetTrfArr) {
            if (!node) continue;
            punchTwnArr.push_back(engine::Tweens::ScaleTo(node.Get(), BaseScale(node.Get()), _ui.btnPunchTime)
                                      .SetEase(outEase)
                                      .SetAutoKill(false)
                                      .Pause());
        }
    }
    isPrepared = true;
}

void UI_BaseButton_Script::OnEnable() {
    if (isDefaultSelected && animator) SetBtnAnimatorState_Func(BtnAnimatorState::Pressed);
}

void UI_BaseButton_Script::OnDestroy() {
    // These tweens don't kill themselves when they finish, so they have to be killed along with
    // their owner.
    for (auto& t : scaleDownTwnArr) t.Kill();
    for (auto& t : punchTwnArr) t.Kill();
    UI_BaseButton_Manager::OnPointerUp_Func(this);
}

void UI_BaseButton_Script::OnPointerDown(engine::PointerEventData&) {
    UI_BaseButton_Manager::OnPointerDown_Func(this);
    OnPointerDown_Func();
}

void UI_BaseButton_Script::OnPointerUp(engine::PointerEventData&) {
    UI_BaseButton_Manager::OnPointerUp_Func(this);
    OnPointerUp_Func();
}

void UI_BaseButton_Script::OnPointerClick(engine::PointerEventData&) { OnPointerClick_Func(false); }

// Quick repeated presses of a continuous button are counted, to hint that it can be held. With a
// continuousBtn_StackCount of 3, two presses raise the count to 1 and 2 and each schedules a
// decrement; a third press before those run resets it to 0 and shows the toast.
void UI_BaseButton_Script::OnPointerDown_Func() {
    for (auto& t : scaleDownTwnArr) t.Restart();
    if (!isContinuousBtn || engine::IsSequenceRunning(continuousBtnCor)) return;
    continuousBtnCor = engine::StartSequence(this, ContinuousButton_Cor());
    const FrameWork::UI_C& ui = Ui();
    ++stackBtnCnt;
    if (stackBtnCnt < ui.continuousBtn_StackCount) {
        // The delayed call can outlive the button, so it checks this reference. Its test for a
        // count above 0 keeps a decrement that arrives after a reset from going negative.
        engine::Ref<UI_BaseButton_Script> self(this);
        Sequence_C::Invoke_Func(
            [self] {
                if (self && self->stackBtnCnt > 0) --self->stackBtnCnt;
            },
            ui.continuousBtn_StackDelay, true);
    } else {
        stackBtnCnt = 0;
        OnNotify_EnableContinuousButton_Func();
    }
}

void UI_BaseButton_Script::OnPointerUp_Func() {
    for (auto& t : scaleDownTwnArr) t.PlayBackwards();
    if (isContinuousBtn && engine::IsSequenceRunning(continuousBtnCor)) engine::StopSequence(continuousBtnCor);
    continuousBtnCor = {};
}

void UI_BaseButton_Script::OnPointerClick_Func(bool _isInvokeBtn) {
    if (isPunchable) {
        for (auto& t : punchTwnArr) t.Restart();
    }
    OnPlaySfx_Func();
    if (_isInvokeBtn) InvokeBtn_Func();
    if (animator) animator->SetTrigger("Press");
    OnPointClick_Func();
}

void UI_BaseButton_Script::InvokeBtn_Func() {
    if (btnClass) btnClass->Press();
}

void UI_BaseButton_Script::OnPlaySfx_Func() {
    FrameWork::SfxType sfx = GetSfxType_Func();
    if (sfx.ID < 0) return;
    if (auto* sound = FrameWork::SoundSystem_Manager::Instance.Get()) sound->PlaySfx_Func(sfx);
}

void UI_BaseButton_Script::SetBtnAnimatorState_Func(BtnAnimatorState _state) {
    if (!animator) return;
    switch (_state) {
        case BtnAnimatorState::Normal: animator->SetTrigger("Normal"); break;
        case BtnAnimatorState::Press: animator->SetTrigger("Press"); break;
        case BtnAnimatorState::Pressed: animator->SetTrigger("Pressed"); break;
        case BtnAnimatorState::None: break;
    }
}

void UI_BaseButton_Script::OnNotify_EnableContinuousButton_Func() {
    if (UI_Toast_Manager::Instance) {
        UI_Toast_Manager::Instance->Activate_ToastKey_Func(ToastKey::BtnContinuousAlarm, nullptr, false);
    }
}

// With a begin delay of 0.5, a decrease of 0.1 and a floor of 0.2, the waits are 0.5, 0.4, 0.3,
// 0.2 and then 0.2 from there on. A release during the first wait gives no repeated click, and
// clearing isContinuousBtn ends the loop at its next check.
engine::Sequence UI_BaseButton_Script::ContinuousButton_Cor() {
    const FrameWork::UI_C& ui = Ui();
    float delay = ui.continuousBtn_BeginDelay;
    co_await engine::Wait::Seconds(delay);
    while (isContinuousBtn) {
        InvokeBtn_Func();
        for (auto& t : scaleDownTwnArr) t.Restart();
        OnPointClick_Func();
        delay -= ui.continuousBtn_DecreaseInterval;
        if (delay < ui.continuousBtn_MaxInterval) delay = ui.continuousBtn_MaxInterval;
        OnPlaySfx_Func();
        co_await engine::Wait::Seconds(delay);
    }
}

BRINDLE_REGISTER(UI_BaseButton_Script)

}  // namespace Brindle::UI
