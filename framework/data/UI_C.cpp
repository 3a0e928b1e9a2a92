#include "framework/data/UI_C.h"

#include "platform/core/Component.h"

namespace Brindle::FrameWork {

const std::string* UI_C::GetBtnSprite_Func(BtnType _btnType) const {
    switch (_btnType) {
        case BtnType::None:
        case BtnType::Neutral: return &btnSprite_Neutral;
        case BtnType::Positive: return &btnSprite_Positive;
        case BtnType::Negetive: return &btnSprite_Negetive;
    }
    return nullptr;
}

BRINDLE_REGISTER(UI_C)

}  // namespace Brindle::FrameWork
