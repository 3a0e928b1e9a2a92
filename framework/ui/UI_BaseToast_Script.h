#pragma once
// A short pop-up message, taken from the pool under "ToastElem". Its default
// clip shows it and, at its end, calls CallAni_Close_Func: the callback runs
// and the toast goes back to the pool.
#include <functional>
#include <string>

#include "framework/pooling/IPooler.h"
#include "platform/anim/Animation.h"
#include "platform/ui/Text.h"

namespace Brindle::UI {

class UI_BaseToast_Script : public engine::Component, public PoolingSystem::IPooler {
    BRINDLE_COMPONENT(UI_BaseToast_Script, engine::Component)
public:
    using Callback = std::function<void()>;
    static constexpr std::string_view PoolingKey = "ToastElem";

    engine::Ref<engine::SceneObject> groupObj;
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Text> contentTmp;
    Callback endCallbackDel;

    void InitializedByPoolingSystem() override { Deactivate_Func(true, false); }
    void Init_Func() { Deactivate_Func(true, false); }
    // The text of the localization key in the player's language.
    void Activate_WithLcz_Func(const std::string& _lczKey, Callback _endCallbackDel);
    void Activate_WithContent_Func(const std::string& _contentStr, Callback _endCallbackDel);
    virtual void Activate_Func(const std::string& _contentStr, Callback _endCallbackDel);
    // Unless _isInit: leaves the manager's list (unless the manager asks) and goes back to the pool.
    void Deactivate_Func(bool _isInit, bool _isCallManager);
    void CallAni_Close_Func();

    template <class V>
    void Reflect(V& v) {
        v.Field("groupObj", groupObj);
        v.Field("anim", anim);
        v.Field("contentTmp", contentTmp);
        v.Method("CallAni_Close_Func", &UI_BaseToast_Script::CallAni_Close_Func);
    }
};

}  // namespace Brindle::UI
