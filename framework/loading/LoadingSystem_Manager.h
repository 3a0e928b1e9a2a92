#pragma once
// Opens and closes the loading screens by kind. A screen is opened only when
// it is not open, and closed only when it is; other requests are ignored.
#include <string_view>
#include <vector>

#include "framework/loading/UI_Loading_Script.h"
#include "framework/startup/GameSystem_Manager.h"

namespace Brindle::Loading {

class LoadingSystem_Manager : public engine::Component, public FrameWork::GameSystem_Manager::IInitializer {
    BRINDLE_COMPONENT(LoadingSystem_Manager, engine::Component)
public:
    enum class LoadingType { None = 0, Main = 1, Simple = 2 };
    using Callback = UI_Loading_Script::Callback;

    // One entry of the screens by kind, as the scene stores it:
    //   "loadingClassDic": [{"key": 1, "value": {"ref": 12, "component": "UI_Loading_Main"}}]
    struct LoadingClassData {
        LoadingType key = LoadingType::None;
        engine::Ref<UI_Loading_Script> value;
        template <class V>
        void Reflect(V& v) {
            v.Field("key", key);
            v.Field("value", value);
        }
    };

    inline static engine::Ref<LoadingSystem_Manager> Instance;

    std::vector<LoadingClassData> loadingClassDic;

    void Init_Func(int _layer) override;
    virtual void Activate_Func() {}
    void OnLoading_Func(LoadingType _type, Callback _activateDoneDel);
    void OffLoading_Func(LoadingType _type, Callback _deactivateDoneDel);
    virtual void Deactivate_Func(bool _isInit);
    // The screen of a kind; null (with an error naming the kind) when the scene gives none.
    UI_Loading_Script* GetLoading_Func(LoadingType _type, std::string_view _caller) const;

    template <class V>
    void Reflect(V& v) {
        v.Field("loadingClassDic", loadingClassDic);
    }
};

}  // namespace Brindle::Loading
