/*
 * Backs a demo screen whose handlers each exercise one framework service: panel, gauge, toast,
 * loading, ads, language, camera and pooled effects. Start fills the gauge and writes the labels,
 * and later presses change the counters, redraw through ShowLabels and log a line through Report.
 * Handlers that need a manager check its Instance first and log its absence instead of failing.
 * Ads, toasts and the zoom return finish later through callbacks, while a running effect is polled
 * in Update.
 */
#include "FrameworkUi_Demo.h"

#include "framework/camera/CameraSystem_Manager.h"
#include "framework/loading/LoadingSystem_Manager.h"
#include "framework/sdk/ads/AdsSystem_Manager.h"
#include "framework/time/Sequence_C.h"
#include "framework/ui/UI_Toast_Manager.h"
#include "framework/user/UserSystem_Manager.h"
#include "platform/runtime/Log.h"

namespace frameworkui {

using Brindle::Loading::LoadingSystem_Manager;

void FrameworkUi_Demo::Start() {
    // The value is set before the gauge and labels are drawn from it; Immediately with a zero
    // duration shows the gauge full at once.
    gaugeValue = gaugeMax;
    gauge.OnFillAmount_Func(gaugeValue, gaugeMax, false, 0, Brindle::UI::GaugeControl::TwnType::Immediately);
    ShowLabels();
}

void FrameworkUi_Demo::Report(const std::string& line) { engine::Log::Info(std::string(LogStr) + line); }

// Rewrites all three labels from the current fields, so a handler must change its counter before
// calling this. Each label is optional.
void FrameworkUi_Demo::ShowLabels() {
    if (gaugeLabel) gaugeLabel->SetText("HP " + std::to_string(gaugeValue) + " / " + std::to_string(gaugeMax));
    if (repeatLabel) repeatLabel->SetText("반복 Repeats × " + std::to_string(repeats));
    if (tapLabel) tapLabel->SetText("눌림 Taps × " + std::to_string(taps));
}

void FrameworkUi_Demo::TogglePanel_Func() {
    if (!panel) return;
    // Read before the call, since the toggle may change the state that the log line describes.
    bool opening = !panel->IsActivate();
    if (opening) panel->Activate_Func();
    else panel->Deactivate_Func();
    Report(opening ? "panel opening" : "panel closing");
}

void FrameworkUi_Demo::Repeat_Func() {
    ++repeats;
    ShowLabels();
    Report("repeat " + std::to_string(repeats));
}

void FrameworkUi_Demo::Gauge_Func() {
    // A step that would go below zero refills the gauge instead, while landing exactly on zero is
    // kept. With a maximum of 100 and a step of 30 the values run 100, 70, 40, 10, 100.
    gaugeValue = gaugeValue - gaugeStep < 0 ? gaugeMax : gaugeValue - gaugeStep;
    gauge.OnFillAmount_Func(gaugeValue, gaugeMax);
    ShowLabels();
    Report("gauge " + std::to_string(gaugeValue));
}

void FrameworkUi_Demo::Toast_Func() {
    if (!Brindle::UI::UI_Toast_Manager::Instance) {
        Report("toast: no toast manager");
        return;
    }
    Brindle::UI::UI_Toast_Manager::Instance->Activate_WithContent_Func(
        toastText, [this] { Report("toast closed"); }, true);
    Report("toast shown, touch block on");
}

void FrameworkUi_Demo::Tap_Func() {
    ++taps;
    ShowLabels();
    Report("tap " + std::to_string(taps));
}

void FrameworkUi_Demo::Loading_Func() {
    if (!LoadingSystem_Manager::Instance) {
        Report("loading: no loading manager");
        return;
    }
    LoadingSystem_Manager::Instance->OnLoading_Func(LoadingSystem_Manager::LoadingType::Main, nullptr);
    Report("main loading opening");
}

void FrameworkUi_Demo::Ad_Func() {
    auto* ads = Brindle::SDK::Ads::AdsSystem_Manager::Instance.Get();
    if (!ads) {
        Report("ad: no ads system");
        return;
    }
    // Written before the request so that a result delivered during OnAds_Func is not overwritten
    // by the waiting text.
    if (adLabel) adLabel->SetText("광고 요청 중 · Requesting a rewarded ad…");
    // The result may come after this component is gone, so the callback holds a Ref and tests it
    // before touching any member.
    engine::Ref<FrameworkUi_Demo> self(this);
    ads->OnAds_Func(
        [self](bool ok) {
            if (!self) return;
            if (self->adLabel) {
                self->adLabel->SetText(ok ? "광고 결과 · Ad result: True (시청 완료)"
                                          : "광고 결과 · Ad result: False (실패)");
            }
            self->Report(std::string("ad result ") + (ok ? "True" : "False"));
        },
        Brindle::SDK::Ads::AdType::Rewarded);
    Report("ad requested");
}

void FrameworkUi_Demo::Update() {
    // An effect that ends by its elements goes back to its pool (hidden) when they are done.
    if (effect_ && !effect_->gameObject()->ActiveSelf()) {
        effect_ = nullptr;
        Report("effect ended by its elements");
    }
}

void FrameworkUi_Demo::Language_Func() {
    auto* user = Brindle::FrameWork::UserSystem_Manager::Instance.Get();
    if (!user) {
        Report("language: no user system");
        return;
    }
    auto& common = user->GetCommon();
    // Any language other than English switches to English, so only English leads to Korean.
    engine::SystemLanguage next = common.GetLanguageType_Func() == engine::SystemLanguage::English
                                      ? engine::SystemLanguage::Korean
                                      : engine::SystemLanguage::English;
    common.SetLanguage_Func(next, true, true);
    Report(std::string("language ") + (next == engine::SystemLanguage::English ? "English" : "Korean") + ", label '" +
           (languageLabel ? languageLabel->GetText() : std::string()) + "'");
}

void FrameworkUi_Demo::Shake_Func() {
    if (!Brindle::CameraSystem_Manager::Instance) {
        Report("shake: no camera system");
        return;
    }
    Brindle::CameraSystem_Manager::Instance->OnShake_Func(shakeID);
    Report("camera shake");
}

void FrameworkUi_Demo::Zoom_Func() {
    auto* camera = Brindle::CameraSystem_Manager::Instance.Get();
    if (!camera) {
        Report("zoom: no camera system");
        return;
    }
    camera->OnZoom_Func(zoomChange, zoomTime);
    engine::Ref<FrameworkUi_Demo> self(this);
    // The return starts once the zoom has run and been held: a zoomTime of 0.5 and a zoomHold of 1
    // give 1.5. Both the component and the camera manager are checked again then, as either may
    // have gone meanwhile.
    Brindle::Sequence_C::Invoke_Func(
        [self] {
            if (self && Brindle::CameraSystem_Manager::Instance) {
                Brindle::CameraSystem_Manager::Instance->OnZoomDefault_Func(self->zoomTime);
            }
        },
        zoomTime + zoomHold);
    Report("camera zoom");
}

void FrameworkUi_Demo::Effect_Func() {
    // A new press replaces the reference, so Update watches only the latest effect; a null result
    // leaves it nothing to watch.
    effect_ = Brindle::Effect::Effect_Script::Activate_Func(Brindle::Effect::EffectKey(effectKey), effectTarget.Get());
    Report(effect_ ? "effect following the orb" : "effect: none from the pool");
}

BRINDLE_REGISTER(FrameworkUi_Demo)

}  // namespace frameworkui
