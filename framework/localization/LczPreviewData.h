#pragma once
// A label's localization key, and the label it writes to.
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Text.h"

namespace Brindle::FrameWork {

class LczPreviewData {
public:
    static constexpr const char* KeyEmptyStr = "Lcz Key Empty";
    static constexpr const char* ManagerNotFoundStr = "Lcz Manager Not Found";

    std::string lczKey;

    virtual ~LczPreviewData() = default;
    const std::string& GetLczKey() const { return lczKey; }
    // "Lcz Key Empty" for a blank key, "Lcz Manager Not Found" without a
    // localization manager, else the key's text in the player's language.
    std::string GetLczStr() const;

    template <class V>
    void Reflect(V& v) {
        v.Field("lczKey", lczKey);
    }
};

class LczPreviewDataWithTmp : public LczPreviewData {
public:
    engine::Ref<engine::Text> tmp;

    void SetTmp_Func(engine::Text* _label) { tmp = _label; }
    // Writes the text into the label, when there is one.
    void OnLcz_Func();

    template <class V>
    void Reflect(V& v) {
        LczPreviewData::Reflect(v);
        v.Field("tmp", tmp);
    }
};

}  // namespace Brindle::FrameWork
