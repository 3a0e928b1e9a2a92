/*
 * Holds three interval settings with their defaults and lists them by name for a visitor.
 */
#pragma once
// Play-time logging intervals.
#include <string>
#include <string_view>

#include "framework/data/DataGroupTemplate.h"

namespace Brindle::FrameWork {

class Log_C : public DataGroupTemplate {
    BRINDLE_DATA_ASSET(Log_C, DataGroupTemplate)
public:
    static constexpr std::string_view KrStr = "로그";
    static constexpr std::string_view Str = "Log";

    // A new instance holds 10, 120 and 5 in these three members until something such as a reading
    // visitor overwrites them; only this one can take a fraction.
    float playTimeSecInterval = 10;
    int playTimeMinMax = 120;
    int playTimeMinInterval = 5;

    std::string GetTypeNameStr() const override { return std::string(Str); }

    template <class V>
    void Reflect(V& v) {
        v.Field("playTimeSecInterval", playTimeSecInterval);
        v.Field("playTimeMinMax", playTimeMinMax);
        v.Field("playTimeMinInterval", playTimeMinInterval);
    }
};

}  // namespace Brindle::FrameWork
