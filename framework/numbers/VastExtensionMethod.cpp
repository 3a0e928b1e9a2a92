/*
 * Forwards text conversion to Vast, fills a pooled number for a float, and packs a number's
 * magnitude into one int for analytics.
 */
#include "framework/numbers/VastExtensionMethod.h"

#include "framework/numbers/VastSystemManager.h"

using Brindle::Vast::Vast;
using Brindle::Vast::VastSystemManager;

Vast VastExtensionMethod::ToVast(float value, bool isQuickCalculating) {
    Vast v = VastSystemManager::Spawn();
    v.SetValue(value, isQuickCalculating);
    return v;
}

Vast VastExtensionMethod::ToVast(std::string_view text) { return Vast::ToVast(text); }

Vast VastExtensionMethod::ToVast(std::string_view text, bool isCommaHave) { return Vast::ToVast(text, isCommaHave); }

Vast VastExtensionMethod::ToVast(std::string_view text, bool isCommaHave, bool isPointValueHave) {
    return Vast::ToVast(text, isCommaHave, isPointValueHave);
}

int VastExtensionMethod::GetEventLogValue(const Vast& value) {
    if (value.IsNull()) return 0;
    const int t = value.CurrentDigit();
    if (t <= 0) return 0;
    const int e = value.GetValue(t);
    // Group 1 holds the units, so t full groups have 3t digits, less one or two when the top one
    // is short. For 45,678, t = 2 and e = 45 give n = 5 and the result 5,045,678.
    const int n = e < 10 ? 3 * t - 2 : e < 100 ? 3 * t - 1 : 3 * t;
    if (t == 1) return n * 1000000 + e;
    return n * 1000000 + e * 1000 + value.GetValue(t - 1);
}
