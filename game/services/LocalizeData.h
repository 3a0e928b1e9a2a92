#pragma once
// A record of the localization table: one text per supported language.
#include <optional>
#include <string>

#include "framework/data/Data_C.h"
#include "framework/data/ILczData.h"

class LocalizeData : public Brindle::DB::TableImporter::Data_C, public Brindle::FrameWork::ILczData {
public:
    std::string Key;
    std::string ko;  // Korean, and every language without a column of its own
    std::string en;
    std::string ja;
    std::string tw;
    std::string de;
    std::string fr;
    std::string pt;
    std::string es;
    std::string ru;
    std::string ar;

    std::optional<std::string> GetLczStr_Func(engine::SystemLanguage _language) const override;

    template <class V>
    void Reflect(V& v) {
        v.Field("Key", Key);
        v.Field("ko", ko);
        v.Field("en", en);
        v.Field("ja", ja);
        v.Field("tw", tw);
        v.Field("de", de);
        v.Field("fr", fr);
        v.Field("pt", pt);
        v.Field("es", es);
        v.Field("ru", ru);
        v.Field("ar", ar);
    }
};
