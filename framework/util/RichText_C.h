#pragma once
// Rich-text tags: bold, size and colour.
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace Brindle {

class RichText_C {
public:
    static std::string SetBold_Func(std::string_view text);
    static std::string SetSize_Func(std::string_view text, int size);
    // "<color=#RRGGBBAA>text</color>".
    static std::string SetColor_Func(std::string_view text, engine::Color color);
};

}  // namespace Brindle
