/*
 * Maps button kinds to sprite paths and passes this asset's tween settings on as Tween_C's
 * defaults.
 */
#include "framework/data/UI_C.h"

#include "framework/util/Tween_C.h"
#include "platform/core/Component.h"

namespace Brindle::FrameWork {

const std::string* UI_C::GetBtnSprite_Func(BtnType _btnType) const {
    switch (_btnType) {
        // None shares the neutral sprite. The string pointed to may be empty, which means no
        // sprite and differs from nullptr.
        case BtnType::None:
        case BtnType::Neutral: return &btnSprite_Neutral;
        case BtnType::Positive: return &btnSprite_Positive;
        case BtnType::Negetive: return &btnSprite_Negetive;
    }
    return nullptr;
}

void UI_C::Init_Func() { Brindle::Tween_C::SetDefault_Func(twn_Power, twn_Duraion); }

BRINDLE_REGISTER(UI_C)

}  // namespace Brindle::FrameWork
