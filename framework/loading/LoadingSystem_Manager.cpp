/*
 * Finds a loading screen by kind in loadingClassDic and passes open and close requests on to it,
 * depending on whether it already counts as open. Init_Func publishes the manager as Instance and
 * initializes the screens, so it comes before any use through Instance. Completion callbacks are
 * moved into the screen, which runs them when its opening or closing is done.
 */
#include "framework/loading/LoadingSystem_Manager.h"

#include <string>

#include "platform/runtime/Log.h"

namespace Brindle::Loading {

void LoadingSystem_Manager::Init_Func(int _layer) {
    if (_layer != 0) return;
    Instance = this;
    for (auto& e : loadingClassDic) {
        if (e.value) e.value->Init_Func();
    }
    Deactivate_Func(true);
}

UI_Loading_Script* LoadingSystem_Manager::GetLoading_Func(LoadingType _type, std::string_view _caller) const {
    // An entry without a screen is skipped, so a later entry of the same kind can still match.
    for (const auto& e : loadingClassDic) {
        if (e.key == _type && e.value) return e.value.Get();
    }
    engine::Log::Error("LoadingSystem_Manager on '" + gameObject()->PathName() + "': " + std::string(_caller) +
                       ": no loading screen of kind " + std::to_string(static_cast<int>(_type)) +
                       " in loadingClassDic");
    return nullptr;
}

// If the screen is missing or already open, the callback is dropped without being called.
void LoadingSystem_Manager::OnLoading_Func(LoadingType _type, Callback _activateDoneDel) {
    UI_Loading_Script* screen = GetLoading_Func(_type, "OnLoading_Func");
    if (screen && !screen->IsActivate()) screen->Activate_Func(std::move(_activateDoneDel));
}

void LoadingSystem_Manager::OffLoading_Func(LoadingType _type, Callback _deactivateDoneDel) {
    UI_Loading_Script* screen = GetLoading_Func(_type, "OffLoading_Func");
    if (screen && screen->IsActivate()) screen->Deactivate_Func(std::move(_deactivateDoneDel));
}

void LoadingSystem_Manager::Deactivate_Func(bool _isInit) {
    // Nothing is left to do at initialization, because UI_Loading_Script::Init_Func has already
    // put the screens into the closed state.
    if (_isInit) return;
    for (auto& e : loadingClassDic) {
        if (e.value) e.value->DeactivateDone_Func(false);
    }
}

BRINDLE_REGISTER(LoadingSystem_Manager)

}  // namespace Brindle::Loading
