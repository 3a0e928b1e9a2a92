/*
 * Declares the component behind the demo scene's buttons, with its settings, its counters and the
 * list that makes them reachable by name. Reflect hands a visitor the scene references and tuning
 * values as fields and the button actions as methods. The current gauge value and the two counters
 * are left out of that list, so they begin from their initialisers and from Start.
 */
#pragma once
// The framework UI scene's own wiring: what its buttons do, and the results it
// shows on screen and reports as log lines ("FrameworkUi) ...") for the
// scene's test to read.
#include <string>

#include "framework/effect/Effect_Script.h"
#include "framework/ui/GaugeControl.h"
#include "framework/ui/UI_Script.h"
#include "platform/ui/Text.h"

namespace frameworkui {

class FrameworkUi_Demo : public engine::Component {
    BRINDLE_COMPONENT(FrameworkUi_Demo, engine::Component)
public:
    static constexpr std::string_view LogStr = "FrameworkUi) ";

    // The references from here to effectTarget are set from outside through Reflect. The panel and
    // the labels may stay empty: the code that uses them tests them first.
    engine::Ref<Brindle::UI::UI_Script> panel;
    Brindle::UI::GaugeControl gauge;
    engine::Ref<engine::Text> gaugeLabel;
    engine::Ref<engine::Text> repeatLabel;
    engine::Ref<engine::Text> tapLabel;
    engine::Ref<engine::Text> adLabel;
    engine::Ref<engine::Text> languageLabel;
    engine::Ref<engine::Transform> effectTarget;
    int effectKey = 1;
    int shakeID = 1;
    float zoomChange = -36;  // camera size change while zoomed in
    // Used for the way in and again for the way back, and also part of the delay before the
    // return.
    float zoomTime = 0.35f;
    float zoomHold = 0.8f;
    std::string toastText = "터치 차단 중 · Touches blocked";
    int gaugeMax = 100;
    // Need not divide gaugeMax: a step that would pass below zero refills the gauge instead.
    int gaugeStep = 30;

    // Running state, not visited by Reflect. Start replaces this value with gaugeMax, so the 100
    // here does not have to follow a changed maximum.
    int gaugeValue = 100;
    int repeats = 0;
    int taps = 0;

    void Start() override;
    void Update() override;

    void TogglePanel_Func();
    void Repeat_Func();
    void Gauge_Func();
    void Toast_Func();
    void Tap_Func();
    void Loading_Func();
    void Ad_Func();
    void Language_Func();
    void Shake_Func();
    void Zoom_Func();
    void Effect_Func();

    // The strings are what the visitor sees, and the compiler does not tie them to the members. A
    // new setting or button action stays unknown to the visitor until it is added here by hand.
    template <class V>
    void Reflect(V& v) {
        v.Field("panel", panel);
        v.Field("gauge", gauge);
        v.Field("gaugeLabel", gaugeLabel);
        v.Field("repeatLabel", repeatLabel);
        v.Field("tapLabel", tapLabel);
        v.Field("adLabel", adLabel);
        v.Field("languageLabel", languageLabel);
        v.Field("effectTarget", effectTarget);
        v.Field("effectKey", effectKey);
        v.Field("shakeID", shakeID);
        v.Field("zoomChange", zoomChange);
        v.Field("zoomTime", zoomTime);
        v.Field("zoomHold", zoomHold);
        v.Field("toastText", toastText);
        v.Field("gaugeMax", gaugeMax);
        v.Field("gaugeStep", gaugeStep);
        v.Method("TogglePanel_Func", &FrameworkUi_Demo::TogglePanel_Func);
        v.Method("Repeat_Func", &FrameworkUi_Demo::Repeat_Func);
        v.Method("Gauge_Func", &FrameworkUi_Demo::Gauge_Func);
        v.Method("Toast_Func", &FrameworkUi_Demo::Toast_Func);
        v.Method("Tap_Func", &FrameworkUi_Demo::Tap_Func);
        v.Method("Loading_Func", &FrameworkUi_Demo::Loading_Func);
        v.Method("Ad_Func", &FrameworkUi_Demo::Ad_Func);
        v.Method("Language_Func", &FrameworkUi_Demo::Language_Func);
        v.Method("Shake_Func", &FrameworkUi_Demo::Shake_Func);
        v.Method("Zoom_Func", &FrameworkUi_Demo::Zoom_Func);
        v.Method("Effect_Func", &FrameworkUi_Demo::Effect_Func);
    }

private:
    void Report(const std::string& line);
    void ShowLabels();
    engine::Ref<Brindle::Effect::Effect_Script> effect_;  // the effect last shown, until it has ended
};

}  // namespace frameworkui
