/*
 * Picks the text column for a language and returns it as it is, even when it is empty.
 */
#include "game/services/LocalizeData.h"

using engine::SystemLanguage;

std::optional<std::string> LocalizeData::GetLczStr_Func(SystemLanguage _language) const {
    switch (_language) {
        case SystemLanguage::Arabic: return ar;
        case SystemLanguage::English: return en;
        case SystemLanguage::French: return fr;
        case SystemLanguage::German: return de;
        case SystemLanguage::Japanese: return ja;
        case SystemLanguage::Portuguese: return pt;
        case SystemLanguage::Russian: return ru;
        case SystemLanguage::Spanish: return es;
        case SystemLanguage::ChineseTraditional: return tw;
        // Unknown gives no text at all, while a language without a case, Korean included, gets ko.
        case SystemLanguage::Unknown: return std::nullopt;
        default: return ko;
    }
}
