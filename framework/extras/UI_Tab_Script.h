#pragma once
// A tab's panel (a panel base) and its button; a project supplies both.
#include "framework/extras/TabManagerLink.h"
#include "framework/ui/UI_Script.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Extras {

template <class TabType>
class TabManager;

template <class TabType>
class UI_Tab_Script : public UI::UI_Script {
    BRINDLE_COMPONENT(UI_Tab_Script, UI::UI_Script)
public:
    // The manager, set when it initializes; null once that manager is gone.
    engine::Ref<TabManagerLink<TabType>> tabContainer;
    TabManager<TabType>* GetTabManager() const {
        const TabManagerLink<TabType>* link = tabContainer.Get();
        return link ? link->manager : nullptr;
    }
    virtual TabType GetTabType() const = 0;
};

template <class TabType>
class UI_TabBtn_Script : public engine::Component {
    BRINDLE_COMPONENT(UI_TabBtn_Script, engine::Component)
public:
    TabType GetTabType() const { return tabType; }
    // Null before its manager initialized it and once that manager is gone.
    TabManager<TabType>* GetTabManager() const {
        const TabManagerLink<TabType>* link = tabContainer.Get();
        return link ? link->manager : nullptr;
    }

    virtual void Init_Func(TabManager<TabType>* _tabContainer, TabType _tabType);
    // Shows the button as selected, or as not selected.
    virtual void Activate_Func() = 0;
    virtual void Deactivate_Func(bool _isInit) = 0;
    // Bound in the scene to the button's click.
    void CallBtn_Func();

    template <class V>
    void Reflect(V& v) {
        v.Method("CallBtn_Func", &UI_TabBtn_Script::CallBtn_Func);
    }

protected:
    engine::Ref<TabManagerLink<TabType>> tabContainer;
    TabType tabType{};
};

}  // namespace Brindle::FrameWork::Extras

#include "framework/extras/TabManager.h"

namespace Brindle::FrameWork::Extras {

template <class TabType>
void UI_TabBtn_Script<TabType>::Init_Func(TabManager<TabType>* _tabContainer, TabType _tabType) {
    tabContainer = _tabContainer ? _tabContainer->Link() : nullptr;
    tabType = _tabType;
}

template <class TabType>
void UI_TabBtn_Script<TabType>::CallBtn_Func() {
    if (TabManager<TabType>* manager = GetTabManager()) {
        manager->OnSelect_Func(this);
    } else {
        engine::Log::Warning("UI_TabBtn_Script on '" + gameObject()->name +
                             "': pressed while no tab manager holds it (not initialized yet, or the manager is gone)");
    }
}

}  // namespace Brindle::FrameWork::Extras
