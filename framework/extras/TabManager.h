/*
 * Keeps a set of tabs of which one at a time is selected, each tab being a container that switches
 * its panel and button together. Init_Func comes first: it indexes the containers by their panel's
 * type and hands the panels and buttons their way back to the manager. After that, Activate_Func
 * with the default type and OnSelect_Func with a button's type both go through Select, which looks
 * up the container and passes it to whichOneClass. That selector holds a pointer into the
 * container array, while the index holds positions.
 */
#pragma once
// Tab panels: each tab pairs a panel with its button; pressing a button shows
// its panel and hides the one shown before. TabType is any key type.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/extras/TabManagerLink.h"
#include "framework/extras/UI_Tab_Script.h"
#include "framework/extras/WhichOne.h"
#include "platform/runtime/Log.h"

namespace Brindle::FrameWork::Extras {

template <class TabType>
class TabContainer : public IWhichOne {
public:
    engine::Ref<UI_Tab_Script<TabType>> tabClass;
    engine::Ref<UI_TabBtn_Script<TabType>> tabBtnClass;

    // Without a panel this gives TabType{}, which may equal a real tab's key, so test GetTabClass
    // first when the difference matters.
    TabType GetTabType() const { return tabClass ? tabClass->GetTabType() : TabType{}; }
    UI_Tab_Script<TabType>* GetTabClass() const { return tabClass.Get(); }
    UI_TabBtn_Script<TabType>* GetTabBtnClass() const { return tabBtnClass.Get(); }

    void Selected_Func(bool _repeat) override {
        // A repeated selection leaves the panel and button as they are instead of activating them
        // a second time.
        if (_repeat) return;
        if (auto* t = tabClass.Get()) t->Activate_Func();
        if (auto* b = tabBtnClass.Get()) b->Activate_Func();
    }
    void SelectCancel_Func() override { Deactivate_Func(false); }
    virtual void Deactivate_Func(bool _isInit) {
        if (_isInit) return;
        if (auto* t = tabClass.Get()) t->Deactivate_Func();
        if (auto* b = tabBtnClass.Get()) b->Deactivate_Func(false);
    }

    template <class V>
    void Reflect(V& v) {
        v.Field("tabClass", tabClass);
        v.Field("tabBtnClass", tabBtnClass);
    }
};

template <class TabType>
class TabManager {
public:
    std::vector<TabContainer<TabType>> tabContainerClassArr;
    TabType defaultType{};

    TabManager() = default;
    // A copy selects the same tab of its own containers; the panels and buttons
    // stay with the manager that initialized them until the copy initializes.
    TabManager(const TabManager& _other) { *this = _other; }
    TabManager& operator=(const TabManager& _other) {
        if (this == &_other) return *this;
        tabContainerClassArr = _other.tabContainerClassArr;
        defaultType = _other.defaultType;
        tabClassDic = _other.tabClassDic;
        // Starts from an empty selector, because the source's selection points into the source's
        // own array.
        whichOneClass = WhichOne<TabContainer<TabType>>{};
        const TabContainer<TabType>* selected = _other.whichOneClass.GetWhichOne_Func();
        for (size_t i = 0; selected && i < _other.tabContainerClassArr.size(); ++i) {
            // The selected container is found by address in the source and carried over by
            // position: if the source has its element 1 selected, the copy selects its own element
            // 1.
            if (&_other.tabContainerClassArr[i] == selected && i < tabContainerClassArr.size())
                whichOneClass.SetWhichOne_Func(&tabContainerClassArr[i]);
        }
        return *this;
    }

    // The handle the panels and buttons keep; it dies with this manager.
    TabManagerLink<TabType>* Link() {
        if (!link_) link_ = std::make_unique<TabManagerLink<TabType>>(this);
        return link_.get();
    }

    // The containers are the scene's: they are not added to after this.
    void Init_Func() {
        whichOneClass = WhichOne<TabContainer<TabType>>{};
        tabClassDic.clear();
        // The index stores array positions, so a skipped container leaves a gap: with three
        // containers and no panel in the second, the stored values are 0 and 2.
        for (size_t i = 0; i < tabContainerClassArr.size(); ++i) {
            TabContainer<TabType>& c = tabContainerClassArr[i];
            UI_Tab_Script<TabType>* tab = c.GetTabClass();
            if (!tab) {
                engine::Log::Warning("TabManager: tab " + std::to_string(i) + " has no panel; it is left out");
                continue;
            }
            // With two panels of the same type, emplace keeps the first, so a lookup by that type
            // finds the earlier container.
            tabClassDic.emplace(tab->GetTabType(), i);
            tab->tabContainer = Link();
            for (int layer = 0; layer < 3; ++layer) tab->Init_Func(layer);
            if (auto* b = c.GetTabBtnClass()) b->Init_Func(this, tab->GetTabType());
        }
        Deactivate_Func(false);
    }
    void Activate_Func() { Select(defaultType, "the default tab"); }
    void OnSelect_Func(UI_TabBtn_Script<TabType>* _tabBtnClass) {
        if (_tabBtnClass) Select(_tabBtnClass->GetTabType(), "the button '" + _tabBtnClass->gameObject()->name + "'");
    }
    void Deactivate_Func(bool) { whichOneClass.SelectCancel_Func(); }

    TabContainer<TabType>* GetSelected_Func() const { return whichOneClass.GetWhichOne_Func(); }
    TabContainer<TabType>* GetContainer_Func(TabType _type) {
        auto it = tabClassDic.find(_type);
        // The array is public and may have shrunk since Init_Func, so a stored position is checked
        // against the present size.
        return it == tabClassDic.end() || it->second >= tabContainerClassArr.size() ? nullptr
                                                                                    : &tabContainerClassArr[it->second];
    }

    template <class V>
    void Reflect(V& v) {
        v.Field("tabContainerClassArr", tabContainerClassArr);
        v.Field("defaultType", defaultType);
    }

private:
    WhichOne<TabContainer<TabType>> whichOneClass;
    // Tab type -> index of its container: the map holds no pointer a copy could share.
    std::map<TabType, size_t> tabClassDic;
    // Not copied by assignment: each manager makes its own link, built around its own address.
    std::unique_ptr<TabManagerLink<TabType>> link_;

    static std::string KeyText(const TabType& _type) {
        // Only the branch that fits TabType is compiled, so a key with no text form still builds;
        // an enum key of value 2 is logged as "2".
        if constexpr (std::is_enum_v<TabType> || std::is_integral_v<TabType>) {
            return std::to_string(static_cast<long long>(_type));
        } else if constexpr (std::is_convertible_v<TabType, std::string>) {
            return std::string(_type);
        } else {
            return "a key without a text form";
        }
    }
    void Select(TabType _type, const std::string& _who) {
        TabContainer<TabType>* c = GetContainer_Func(_type);
        if (!c) {
            engine::Log::Warning("TabManager: " + _who + " asks for a tab that no panel has (" + KeyText(_type) + ")");
            // An unknown type returns before the selector is touched, so the current tab stays
            // selected.
            return;
        }
        whichOneClass.Selected_Func(c, false);
    }
};

}  // namespace Brindle::FrameWork::Extras
