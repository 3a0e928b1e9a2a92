/*
 * Answers an id with a fixed notice followed by that id, whatever the language: "Title" gives
 * "재정의를 해주세요) Title".
 */
#include "framework/data/Localize_C.h"

#include "platform/core/Component.h"

namespace Brindle::FrameWork {

std::string Localize_C::GetLcz_Func(std::string_view _id, engine::SystemLanguage) const {
    return "재정의를 해주세요) " + std::string(_id);
}

BRINDLE_REGISTER(Localize_C)

}  // namespace Brindle::FrameWork
