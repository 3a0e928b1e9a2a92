#pragma once
// Frames one UI element with an animated highlight drawn on the focus layer and
// reports, once, when the player presses it after the intro clip.
#include <memory>

#include "framework/extras/PropertyAdapter_UI_Focus_Script.h"
#include "framework/time/Observer_Manager.h"

namespace Brindle::FrameWork::Extras {

class UI_Focus_Manager : public engine::Component {
    BRINDLE_COMPONENT(UI_Focus_Manager, engine::Component)
public:
    inline static engine::Ref<UI_Focus_Manager> Instance;

    ~UI_Focus_Manager() override = 0;

    bool IsActivate() const;
    PropertyAdapter_UI_Focus_Script* GetPropertyAdapter() const { return propertyAdapterClass.Get(); }
    void SetPropertyAdapter(PropertyAdapter_UI_Focus_Script* _adapter) { propertyAdapterClass = _adapter; }

    virtual void Init_Func();
    // The frame covers the target's rectangle plus _extraSize in width and height.
    virtual void Activate_Func(engine::Transform* _targetTrf, engine::Vector2 _extraSize);
    virtual void Deactivate_Func(bool _isInit);
    // Bound in the scene to a press on the highlight.
    virtual void CallBtn_Func();
    void Subscribe_Selected_Func(const Action<>& _action);
    void Unsubscribe_Selected_Func(const Action<>& _action);
    size_t GetSubscriberCount() const { return selectedObs ? selectedObs->subscriberList.size() : 0; }

    template <class V>
    void Reflect(V& v) {
        v.Field("propertyAdapterClass", propertyAdapterClass);
        v.Method("CallBtn_Func", &UI_Focus_Manager::CallBtn_Func);
    }

private:
    engine::Ref<PropertyAdapter_UI_Focus_Script> propertyAdapterClass;
    std::unique_ptr<Observer_Action<>> selectedObs;
};

}  // namespace Brindle::FrameWork::Extras
