/*
 * Forwards each conversion unchanged to Infinite: the text overloads to its static ToInfinite with
 * the same arguments, the vast one to its explicit constructor, so parsing rules are changed
 * there, not here.
 */
#include "framework/numbers/InfiniteExtensionMethod.h"

using Brindle::Infinite::Infinite;

Infinite InfiniteExtensionMethod::ToInfinite(std::string_view text) { return Infinite::ToInfinite(text); }

Infinite InfiniteExtensionMethod::ToInfinite(std::string_view text, bool isCommaHave) {
    return Infinite::ToInfinite(text, isCommaHave);
}

Infinite InfiniteExtensionMethod::ToInfinite(std::string_view text, bool isCommaHave, bool isPointValueHave) {
    return Infinite::ToInfinite(text, isCommaHave, isPointValueHave);
}

Infinite InfiniteExtensionMethod::ToInfinite(const Brindle::Vast::Vast& value) { return Infinite(value); }
