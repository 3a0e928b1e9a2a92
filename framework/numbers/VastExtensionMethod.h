#pragma once
// Conversions to vast numbers from floats and texts, and the analytics value
// of a vast number. Every result comes from the pool.
#include <string_view>

#include "framework/numbers/Vast.h"

class VastExtensionMethod {
public:
    static Brindle::Vast::Vast ToVast(float value, bool isQuickCalculating);
    static Brindle::Vast::Vast ToVast(std::string_view text);
    static Brindle::Vast::Vast ToVast(std::string_view text, bool isCommaHave);
    static Brindle::Vast::Vast ToVast(std::string_view text, bool isCommaHave, bool isPointValueHave);
    // An int that orders numbers: the digit count of the whole part times a
    // million, plus the top group and the one below (1,234,567 gives 7,001,234);
    // 0 below 1 and for a missing number.
    static int GetEventLogValue(const Brindle::Vast::Vast& value);
};
