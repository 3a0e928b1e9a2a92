#pragma once
// Shows toasts from the pool, newest on top, under "Elem_Group". A toast may
// block touches: a full-screen catcher ("TouchBlockObj") stays on while any
// listed toast blocks. A project derives the manager and names the
// localization keys of the framework's own toasts.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/startup/GameSystem_Manager.h"
#include "framework/ui/ToastKey.h"
#include "framework/ui/UI_BaseToast_Script.h"

namespace Brindle::UI {

class UI_Toast_Manager : public engine::Component, public FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(UI_Toast_Manager, engine::Component)
public:
    using Callback = UI_BaseToast_Script::Callback;

    struct ToastData {
        engine::Ref<UI_BaseToast_Script> toastClass;
        bool isTouchBlock = false;
    };

    inline static engine::Ref<UI_Toast_Manager> Instance;

    std::vector<ToastData> dataList;
    engine::Ref<engine::SceneObject> groupObj;
    engine::Ref<engine::Transform> elemGroupTrf;
    engine::Ref<engine::SceneObject> touchBlockObj;

    void Init_Func(int _layer) override;
    // Unknown toast keys show nothing and log the key.
    void Activate_ToastKey_Func(std::string_view _toastKey, Callback _endCallbackDel, bool _isTouchBlock);
    void Activate_WithLcz_Func(const std::string& _lczKey, Callback _endCallbackDel, bool _isTouchBlock);
    void Activate_WithContent_Func(const std::string& _contentStr, Callback _endCallbackDel, bool _isTouchBlock);
    // The localization key of a toast key; nothing for a key other than the framework's two.
    virtual std::optional<std::string> GetLczKey_Func(std::string_view _toastKey);
    virtual std::string GetLczKey_BtnContinuousAlarm_Func() = 0;
    virtual std::string GetLczKey_AdsFail_Func() = 0;

    void OnDim_Func(bool _isOn, bool _isForced);
    void RemoveElem_Func(UI_BaseToast_Script* _toast);
    void RemoveElemAll_Func();
    virtual void Deactivate_Func(bool _isInit);

    bool IsTouchBlockOn() const { return touchBlockObj && touchBlockObj->ActiveSelf(); }

    template <class V>
    void Reflect(V& v) {
        v.Field("groupObj", groupObj);
        v.Field("elemGroupTrf", elemGroupTrf);
        v.Field("touchBlockObj", touchBlockObj);
    }

private:
    UI_BaseToast_Script* Spawn_Func(bool _isTouchBlock, std::string_view _what);
};

}  // namespace Brindle::UI
