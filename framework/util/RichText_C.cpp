/*
 * Wraps text in an opening and a closing tag; the text goes in unchanged, so calls can be nested,
 * for example bold around an already coloured text.
 */
#include "framework/util/RichText_C.h"

namespace Brindle {

std::string RichText_C::SetBold_Func(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }

std::string RichText_C::SetSize_Func(std::string_view text, int size) {
    return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

std::string RichText_C::SetColor_Func(std::string_view text, engine::Color color) {
    // ToHex gives "#RRGGBBAA".
    return "<color=" + color.ToHex() + ">" + std::string(text) + "</color>";
}

}  // namespace Brindle
