/*
 * Colours the tab buttons and keeps the focus highlight on the active one. An activated button
 * reports to the SampleTabMenu above it, which frames the button and subscribes a press counter to
 * the highlight.
 */
#include "SampleTabs.h"

#include "platform/runtime/Format.h"

namespace samples {

void SampleTabBtn::Activate_Func() {
    if (engine::Image* i = img.Get()) i->SetColor(selectedColor);
    if (auto* menu = gameObject()->GetComponentInParent<SampleTabMenu>()) menu->OnTabShown_Func(this);
}

void SampleTabBtn::Deactivate_Func(bool) {
    if (engine::Image* i = img.Get()) i->SetColor(normalColor);
}

void SampleTabMenu::Start() {
    // The focus is set up before the tabs, so it is ready if activating them frames a button.
    if (SampleFocus* f = focusClass.Get()) f->Init_Func();
    tabManager.Init_Func();
    tabManager.Activate_Func();
}

void SampleTabMenu::OnTabShown_Func(SampleTabBtn* _btn) {
    SampleFocus* f = focusClass.Get();
    if (!f || !_btn) return;
    f->Activate_Func(_btn->transform(), focusExtraSize);
    // Subscribers go at every hide: each framing subscribes again.
    f->Subscribe_Selected_Func([this] {
        // The count lives in the menu, so it carries on when another tab is framed.
        ++presses;
        if (engine::Text* t = statusLabel.Get()) {
            t->SetText(engine::Format::Composite("강조 눌림 Highlight pressed × {0}", presses));
        }
    });
}

BRINDLE_REGISTER(SampleTab)
BRINDLE_REGISTER(SampleTabBtn)
BRINDLE_REGISTER(SampleFocus)
BRINDLE_REGISTER(SampleTabMenu)

}  // namespace samples
