#pragma once
// The framework's placeholder localization group; a project reads its texts
// from its own localization table instead.
#include <string>
#include <string_view>

#include "framework/data/DataGroupTemplate.h"
#include "platform/device/SystemLanguage.h"

namespace Brindle::FrameWork {

class Localize_C : public DataGroupTemplate {
    BRINDLE_DATA_ASSET(Localize_C, DataGroupTemplate)
public:
    static constexpr std::string_view Str = "Localize";

    std::string GetTypeNameStr() const override { return std::string(Str); }
    std::string GetLcz_Func(std::string_view _id, engine::SystemLanguage _language) const;
};

}  // namespace Brindle::FrameWork
