/*
 * Declares static wrappers that hold no state and return an Infinite by value; the text overloads
 * differ only in how many parsing flags the caller passes on.
 */
#pragma once
// Conversions to infinite numbers from texts and vast numbers.
#include <string_view>

#include "framework/numbers/Infinite.h"
#include "framework/numbers/Vast.h"

class InfiniteExtensionMethod {
public:
    static Brindle::Infinite::Infinite ToInfinite(std::string_view text);
    static Brindle::Infinite::Infinite ToInfinite(std::string_view text, bool isCommaHave);
    static Brindle::Infinite::Infinite ToInfinite(std::string_view text, bool isCommaHave, bool isPointValueHave);
    static Brindle::Infinite::Infinite ToInfinite(const Brindle::Vast::Vast& value);
};
