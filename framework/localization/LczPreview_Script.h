#pragma once
// Keeps a label in the player's language: written when the component becomes
// enabled and again at every language change told by the user system.
#include <string>

#include "framework/localization/LczPreviewData.h"
#include "framework/time/Action.h"
#include "platform/core/Component.h"
#include "platform/device/SystemLanguage.h"

namespace Brindle::FrameWork {

class LczPreview_Script : public engine::Component {
    BRINDLE_COMPONENT(LczPreview_Script, engine::Component)
public:
    LczPreviewDataWithTmp tmpLczData;

    const std::string& GetLczKey() const { return tmpLczData.GetLczKey(); }
    // Sets the key and rewrites the label.
    void SetLczKey_Func(std::string _key);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        v.Field("tmpLczData", tmpLczData);
    }

private:
    void OnLangChanged_Func(engine::SystemLanguage _language);
    // Subscribes (with an immediate write) when the user system holds its record.
    bool TrySubscribe_Func();
    Action<engine::SystemLanguage> langAction_;
    bool subscribed_ = false;
};

}  // namespace Brindle::FrameWork
