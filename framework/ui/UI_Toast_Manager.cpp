/*
 * Opens pooled toasts and keeps a list of them while they are shown. The activation methods lead
 * to Spawn_Func, which takes a toast from the pool, places it under elemGroupTrf and records it in
 * dataList. The toast then shows its text and calls RemoveElem_Func when its clip closes it. The
 * same list decides whether touches stay blocked, so an entry has to be erased before OnDim_Func
 * is asked to unblock.
 */
#include "framework/ui/UI_Toast_Manager.h"

#include "framework/data/DataBase_Manager.h"
#include "framework/pooling/PoolingSystem_Manager.h"
#include "platform/runtime/Log.h"

namespace Brindle::UI {

void UI_Toast_Manager::Init_Func(int _layer) {
    // Setup belongs to layer 0; calls for other layers change nothing.
    if (_layer != 0) return;
    Instance = this;
    dataList.clear();
    if (groupObj) groupObj->SetActive(true);
    if (elemGroupTrf) elemGroupTrf->gameObject()->SetActive(true);
    if (touchBlockObj) touchBlockObj->SetActive(false);
    Deactivate_Func(true);
}

std::optional<std::string> UI_Toast_Manager::GetLczKey_Func(std::string_view _toastKey) {
    if (_toastKey == ToastKey::BtnContinuousAlarm) return GetLczKey_BtnContinuousAlarm_Func();
    if (_toastKey == ToastKey::AdsFail) return GetLczKey_AdsFail_Func();
    return std::nullopt;
}

void UI_Toast_Manager::Activate_ToastKey_Func(std::string_view _toastKey, Callback _endCallbackDel,
                                              bool _isTouchBlock) {
    std::optional<std::string> lczKey = GetLczKey_Func(_toastKey);
    if (!lczKey) {
        engine::Log::Error("UI_Toast_Manager on '" + gameObject()->PathName() + "': unknown toast key '" +
                           std::string(_toastKey) + "'");
        return;
    }
    Activate_WithLcz_Func(*lczKey, std::move(_endCallbackDel), _isTouchBlock);
}

UI_BaseToast_Script* UI_Toast_Manager::Spawn_Func(bool _isTouchBlock, std::string_view _what) {
    FrameWork::PoolingSystem_Manager* pool = FrameWork::PoolingSystem_Manager::Instance.Get();
    UI_BaseToast_Script* toast =
        pool ? pool->Spawn_Func<UI_BaseToast_Script>(UI_BaseToast_Script::PoolingKey, nullptr, 1) : nullptr;
    if (!toast) {
        engine::Log::Error("UI_Toast_Manager on '" + gameObject()->PathName() + "': no toast in the pool '" +
                           std::string(UI_BaseToast_Script::PoolingKey) + "' for " + std::string(_what));
        return nullptr;
    }
    engine::Transform* t = toast->transform();
    // A pooled toast can still carry the placement of its last use, so its local position and
    // scale are reset after the reparenting.
    t->SetParent(elemGroupTrf.Get(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    // A width of 0 (the data's default) keeps the template's own width.
    FrameWork::DataBase_Manager* db = FrameWork::DataBase_Manager::Instance();
    const FrameWork::UI_C* ui = db ? db->GetUi_C() : nullptr;
    if (ui && ui->toast_sizeX > 0) {
        if (auto* rect = toast->gameObject()->rectTransform()) rect->SetSizeWithCurrentAnchors(0, ui->toast_sizeX);
    }
    dataList.push_back({toast, _isTouchBlock});
    if (_isTouchBlock) OnDim_Func(true, false);
    return toast;
}

void UI_Toast_Manager::Activate_WithLcz_Func(const std::string& _lczKey, Callback _endCallbackDel, bool _isTouchBlock) {
    if (UI_BaseToast_Script* toast = Spawn_Func(_isTouchBlock, "the text of '" + _lczKey + "'")) {
        toast->Activate_WithLcz_Func(_lczKey, std::move(_endCallbackDel));
    }
}

void UI_Toast_Manager::Activate_WithContent_Func(const std::string& _contentStr, Callback _endCallbackDel,
                                                 bool _isTouchBlock) {
    if (UI_BaseToast_Script* toast = Spawn_Func(_isTouchBlock, "'" + _contentStr + "'")) {
        toast->Activate_WithContent_Func(_contentStr, std::move(_endCallbackDel));
    }
}

// With two blocking toasts, closing the first finds the second still listed and leaves the catcher
// on; closing the second turns it off. _isForced skips this check.
void UI_Toast_Manager::OnDim_Func(bool _isOn, bool _isForced) {
    if (!touchBlockObj) return;
    if (_isOn) {
        touchBlockObj->SetActive(true);
        return;
    }
    if (!_isForced) {
        for (const ToastData& d : dataList) {
            if (d.isTouchBlock) return;
        }
    }
    touchBlockObj->SetActive(false);
}

void UI_Toast_Manager::RemoveElem_Func(UI_BaseToast_Script* _toast) {
    for (size_t i = dataList.size(); i-- > 0;) {
        if (dataList[i].toastClass.Get() != _toast) continue;
        bool blocked = dataList[i].isTouchBlock;
        dataList.erase(dataList.begin() + static_cast<std::ptrdiff_t>(i));
        // The entry is already erased at this point, so the toast that is leaving no longer counts
        // as blocking.
        if (blocked) OnDim_Func(false, false);
        return;
    }
}

void UI_Toast_Manager::RemoveElemAll_Func() {
    // The list is moved away first, so nothing that happens while the toasts deactivate can alter
    // the vector being walked. Toasts destroyed in the meantime are skipped.
    std::vector<ToastData> list = std::move(dataList);
    dataList.clear();
    for (size_t i = list.size(); i-- > 0;) {
        if (list[i].toastClass) list[i].toastClass->Deactivate_Func(false, true);
    }
}

void UI_Toast_Manager::Deactivate_Func(bool _isInit) {
    // At init the entries are only forgotten; otherwise the listed toasts go back to the pool
    // first.
    if (!_isInit) RemoveElemAll_Func();
    dataList.clear();
}

}  // namespace Brindle::UI
