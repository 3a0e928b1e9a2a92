/*
 * Runs one toast from activation to its return to the pool. Both activation variants end in
 * Activate_Func, which shows the group and plays the clip. Closing runs the end callback and then
 * Deactivate_Func, which takes the toast off UI_Toast_Manager's list and despawns it.
 */
#include "framework/ui/UI_BaseToast_Script.h"

#include "framework/localization/LocalizeSystem_Manager.h"
#include "framework/pooling/PoolingSystem_Manager.h"
#include "framework/ui/UI_Toast_Manager.h"
#include "framework/util/Brindle_Library.h"
#include "platform/runtime/Log.h"

namespace Brindle::UI {

void UI_BaseToast_Script::Activate_WithLcz_Func(const std::string& _lczKey, Callback _endCallbackDel) {
    std::string text;
    if (auto* lcz = FrameWork::LocalizeSystem_Manager::Instance.Get()) {
        // A key without a translation gives an empty text; the toast still opens, so its callback
        // isn't lost.
        text = lcz->GetLcz_Func(_lczKey).value_or(std::string());
    } else {
        engine::Log::Error("UI_BaseToast_Script on '" + gameObject()->PathName() +
                           "': no localization manager for key '" + _lczKey + "'");
    }
    Activate_Func(text, std::move(_endCallbackDel));
}

void UI_BaseToast_Script::Activate_WithContent_Func(const std::string& _contentStr, Callback _endCallbackDel) {
    Activate_Func(_contentStr, std::move(_endCallbackDel));
}

void UI_BaseToast_Script::Activate_Func(const std::string& _contentStr, Callback _endCallbackDel) {
    if (groupObj) groupObj->SetActive(true);
    if (contentTmp) contentTmp->SetText(_contentStr);
    transform()->SetAsLastSibling();
    Brindle_Library::Play_Func(anim.Get(), false, false, 1);
    endCallbackDel = std::move(_endCallbackDel);
}

void UI_BaseToast_Script::CallAni_Close_Func() {
    if (endCallbackDel) {
        // The callback is moved out and the field cleared before the call, so a nested close can't
        // run it a second time.
        Callback cb = std::move(endCallbackDel);
        endCallbackDel = nullptr;
        cb();
    }
    Deactivate_Func(false, false);
}

// The manager passes _isCallManager when it clears all toasts, since it has already emptied its
// list by then. A callback still stored here is dropped without being run.
void UI_BaseToast_Script::Deactivate_Func(bool _isInit, bool _isCallManager) {
    if (!_isInit) {
        if (!_isCallManager && UI_Toast_Manager::Instance) UI_Toast_Manager::Instance->RemoveElem_Func(this);
        if (auto* pool = FrameWork::PoolingSystem_Manager::Instance.Get()) {
            pool->Despawn_Func(PoolingKey, this, true);
        } else {
            engine::Log::Error("UI_BaseToast_Script on '" + gameObject()->PathName() +
                               "': no pooling manager to take the toast back");
        }
    }
    endCallbackDel = nullptr;
    if (groupObj) groupObj->SetActive(false);
}

BRINDLE_REGISTER(UI_BaseToast_Script)

}  // namespace Brindle::UI
