#pragma once
// Tabs sample: three tabs switching their panels, the selected tab's button
// framed by the focus highlight; a press on the highlight is reported.
#include <string>

#include "framework/extras/TabManager.h"
#include "framework/extras/UI_Focus_Manager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace samples {

namespace X = Brindle::FrameWork::Extras;

enum class SampleTabType { Hero = 0, Items = 1, Map = 2 };

class SampleTab : public X::UI_Tab_Script<SampleTabType> {
    BRINDLE_COMPONENT(SampleTab, X::UI_Tab_Script<SampleTabType>)
public:
    SampleTabType tabType = SampleTabType::Hero;
    SampleTabType GetTabType() const override { return tabType; }

    template <class V>
    void Reflect(V& v) {
        v.Field("tabType", tabType);
    }
};

class SampleTabBtn : public X::UI_TabBtn_Script<SampleTabType> {
    BRINDLE_COMPONENT(SampleTabBtn, X::UI_TabBtn_Script<SampleTabType>)
public:
    engine::Ref<engine::Image> img;
    engine::Color selectedColor{1, 1, 1, 1};
    engine::Color normalColor{0.5f, 0.5f, 0.6f, 1};

    // Selected: bright, and framed by the focus highlight.
    void Activate_Func() override;
    void Deactivate_Func(bool _isInit) override;

    template <class V>
    void Reflect(V& v) {
        v.Field("img", img);
        v.Field("selectedColor", selectedColor);
        v.Field("normalColor", normalColor);
    }
};

class SampleFocus : public X::UI_Focus_Manager {
    BRINDLE_COMPONENT(SampleFocus, X::UI_Focus_Manager)
};

// Builds the focus layer and the tabs when the scene starts.
class SampleTabMenu : public engine::Component {
    BRINDLE_COMPONENT(SampleTabMenu, engine::Component)
public:
    X::TabManager<SampleTabType> tabManager;
    engine::Ref<SampleFocus> focusClass;
    engine::Vector2 focusExtraSize{24, 24};
    engine::Ref<engine::Text> statusLabel;

    void Start() override;
    void OnTabShown_Func(SampleTabBtn* _btn);

    template <class V>
    void Reflect(V& v) {
        v.Field("tabManager", tabManager);
        v.Field("focusClass", focusClass);
        v.Field("focusExtraSize", focusExtraSize);
        v.Field("statusLabel", statusLabel);
    }

private:
    int presses = 0;
};

}  // namespace samples
